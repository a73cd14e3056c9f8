// The video decoder from memory, as a server's or a package's MP4 reaches it: any bytes are refused with a
// message, or open within the caps and decode to their end (or to where they are damaged) with frames of
// the size the video said.

#include "engine/video/VideoDecoder.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Engine::VideoLimits limits;
    Engine::Result<std::unique_ptr<Engine::VideoDecoder>> decoder =
        Engine::VideoDecoder::Open(std::vector<std::uint8_t>(data, data + size), "fuzz.mp4", limits);
    if (!decoder) {
        return 0;
    }
    Engine::VideoDecoder& video = **decoder;
    if (video.width() <= 0 || video.width() > limits.maxSide || video.height() <= 0 ||
        video.height() > limits.maxSide) {
        __builtin_trap();
    }
    const std::size_t bytes =
        static_cast<std::size_t>(video.width()) * static_cast<std::size_t>(video.height()) * 4;
    // Far enough to take every frame the caps allow; FrameDue hands each out once.
    for (double time = 0; !video.EndedAt(time) && time <= limits.maxSeconds + 1; time += 0.25) {
        if (const Engine::VideoDecoder::Frame* frame = video.FrameDue(time);
            frame != nullptr && frame->rgba.size() != bytes) {
            __builtin_trap();
        }
    }
    (void)video.TakeProblem();
    return 0;
}
