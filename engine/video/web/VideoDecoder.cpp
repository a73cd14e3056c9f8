#include "engine/video/VideoDecoder.hpp"

#include "engine/core/Log.hpp"

namespace Engine {

// The browser build has no FFmpeg: a promotion's video does not open, said once, and the promotion
// goes on without it.
struct VideoDecoder::Codec {};

Result<std::unique_ptr<VideoDecoder>> VideoDecoder::Open(const std::filesystem::path& file) {
    static bool told = false;
    if (!std::exchange(told, true)) {
        Log::Info("videos do not play in the browser build (it has no video decoder)");
    }
    return Fail("cannot play " + file.string() + " in the browser build");
}

VideoDecoder::~VideoDecoder() = default;

const VideoDecoder::Frame* VideoDecoder::FrameDue(double) {
    return nullptr;
}

bool VideoDecoder::EndedAt(double) {
    return true;
}

} // namespace Engine
