#pragma once
// One video opened with FFmpeg (libavformat, libavcodec, libswscale, libswresample), from a file or from
// bytes in memory. The picture is decoded on a worker thread into a small ring of RGBA frames, a few ahead
// of the one shown; the sound is decoded whole when the video opens, to 16-bit stereo at 44.1 kHz, for an
// audio clip. Videos come from servers and packages: only MP4 with H.264 and AAC is read, within caps on
// size, streams, duration and frames checked before decoding, and a video damaged part-way ends there with
// one message (Problem) instead of FFmpeg's own lines.

#include "engine/audio/PcmData.hpp"
#include "engine/core/Result.hpp"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Engine {

// What a video may ask for, checked when it opens (and the frames and seconds again while it decodes, as
// a file may say less than it holds): a promotion's video is well inside each.
struct VideoLimits {
    int maxSide = 1920;
    std::int64_t maxPixels = 1920 * 1080;
    unsigned maxStreams = 4;
    double maxSeconds = 180;
    std::int64_t maxFrames = 180 * 60;
    std::size_t maxBytes = 64u << 20;
};

class VideoDecoder {
public:
    static constexpr int kRingSize = 4;

    struct Frame {
        double time = 0; // seconds from the start
        std::vector<std::uint8_t> rgba;
    };

    // Where a video's bytes come from: a file, or memory.
    struct Input;

    static Result<std::unique_ptr<VideoDecoder>> Open(const std::filesystem::path& file,
                                                      const VideoLimits& limits = {});
    // `name` is used in messages.
    static Result<std::unique_ptr<VideoDecoder>>
    Open(std::vector<std::uint8_t> bytes, const std::string& name, const VideoLimits& limits = {});
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    double frameRate() const { return frameRate_; }
    double duration() const { return duration_; }
    PcmData& sound() { return sound_; }

    // The latest frame due at `time` (the last one whose time is not after it) when one is due that was
    // not handed out yet, else null; waits briefly for the worker when it has not decoded that far.
    const Frame* FrameDue(double time);
    // Every frame was decoded and none is left after `time`.
    bool EndedAt(double time);
    // Why the decoding ended before the end of the video (damaged data, a cap reached), once; else empty.
    std::string TakeProblem();

private:
    struct Codec;
    VideoDecoder() = default;
    static Result<std::unique_ptr<VideoDecoder>> Open(const Input& input, const VideoLimits& limits);
    void Decode();

    std::unique_ptr<Codec> codec_;
    int width_ = 0;
    int height_ = 0;
    double frameRate_ = 0;
    double duration_ = 0;
    PcmData sound_;

    std::mutex lock_;
    std::condition_variable changed_;
    std::deque<Frame> ring_;
    Frame shown_;
    // Pixel buffers of frames shown or dropped, for the worker to decode into again.
    std::vector<std::vector<std::uint8_t>> spare_;
    std::string problem_;
    bool finished_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace Engine
