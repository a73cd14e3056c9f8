#pragma once
// One video file opened with FFmpeg (libavformat, libavcodec, libswscale, libswresample). The picture is
// decoded on a worker thread into a small ring of RGBA frames, a few ahead of the one shown; the sound is
// decoded whole when the file opens, to 16-bit stereo at 44.1 kHz, for an audio clip.

#include "engine/audio/PcmData.hpp"
#include "engine/core/Result.hpp"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

class VideoDecoder {
public:
    static constexpr int kRingSize = 4;

    struct Frame {
        double time = 0; // seconds from the start
        std::vector<std::uint8_t> rgba;
    };

    static Result<std::unique_ptr<VideoDecoder>> Open(const std::filesystem::path& file);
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

private:
    struct Codec;
    VideoDecoder() = default;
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
    bool finished_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace Engine
