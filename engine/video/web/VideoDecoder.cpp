#include "engine/video/VideoDecoder.hpp"

#include "engine/core/Log.hpp"

namespace Engine {

// The browser build has no FFmpeg: a promotion's video does not open, said once, and the promotion
// goes on without it.
struct VideoDecoder::Codec {};

Result<std::unique_ptr<VideoDecoder>> VideoDecoder::Open(std::vector<std::uint8_t>, const std::string& name,
                                                         const VideoLimits&) {
    static bool told = false;
    if (!std::exchange(told, true)) {
        Log::Info("videos do not play in the browser build (it has no video decoder)");
    }
    return Fail("cannot play " + name + " in the browser build");
}

Result<std::unique_ptr<VideoDecoder>> VideoDecoder::Open(const std::filesystem::path& file,
                                                         const VideoLimits& limits) {
    return Open({}, file.string(), limits);
}

std::string VideoDecoder::TakeProblem() {
    return {};
}

VideoDecoder::~VideoDecoder() = default;

const VideoDecoder::Frame* VideoDecoder::FrameDue(double) {
    return nullptr;
}

bool VideoDecoder::EndedAt(double) {
    return true;
}

} // namespace Engine
