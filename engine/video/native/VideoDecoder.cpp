/*
 * Opens a video twice through FFmpeg: one opening decodes the whole sound before Open returns, the
 * other stays with the decoder for its worker thread. From then on Decode pushes converted frames
 * into ring_ and FrameDue takes them out, with lock_ guarding what both touch and changed_
 * signalling both ways. Pixel buffers circle from ring_ through shown_ to spare_ and back to the
 * worker. Failures before the worker starts come back as a Result, later ones through TakeProblem.
 */
#include "engine/video/VideoDecoder.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string_view>
#include <utility>

namespace Engine {
namespace {

constexpr int kSoundFrequency = 44100;
constexpr auto kFrameWait = std::chrono::milliseconds(250);

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// The bytes of a video in memory, read by FFmpeg through its callbacks.
struct MemoryInput {
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    // Stays within 0..bytes->size(), which the subtraction in ReadMemory relies on: beyond it the
    // unsigned result would wrap.
    std::size_t position = 0;
};

// Copies what is left, up to size, and reports the end as AVERROR_EOF. With 100000 bytes, reads of
// 65536 give 65536 and then 34464; a third gives the end.
int ReadMemory(void* opaque, std::uint8_t* into, int size) {
    auto& input = *static_cast<MemoryInput*>(opaque);
    const std::size_t count =
        std::min(static_cast<std::size_t>(std::max(size, 0)), input.bytes->size() - input.position);
    if (count == 0) {
        return AVERROR_EOF;
    }
    std::memcpy(into, input.bytes->data() + input.position, count);
    input.position += count;
    return static_cast<int>(count);
}

// AVSEEK_SIZE asks for the total size and must not move the position. A target equal to the size
// is allowed, and the next read then reports the end; one outside is refused with the position
// unchanged. In 1000 bytes, SEEK_END with -8 lands on 992.
std::int64_t SeekMemory(void* opaque, std::int64_t offset, int whence) {
    auto& input = *static_cast<MemoryInput*>(opaque);
    const auto size = static_cast<std::int64_t>(input.bytes->size());
    if ((whence & AVSEEK_SIZE) != 0) {
        return size;
    }
    const std::int64_t base = whence == SEEK_CUR   ? static_cast<std::int64_t>(input.position)
                              : whence == SEEK_END ? size
                                                   : 0;
    const std::int64_t target = base + offset;
    if (target < 0 || target > size) {
        return AVERROR(EINVAL);
    }
    input.position = static_cast<std::size_t>(target);
    return target;
}

// Frees a reader of memory made for a format context, with what it reads.
void FreeMemoryReader(AVIOContext* reader) {
    if (reader != nullptr) {
        delete static_cast<MemoryInput*>(reader->opaque);
        // Freed through the reader, as FFmpeg may have replaced the buffer given to
        // avio_alloc_context.
        av_freep(&reader->buffer);
        avio_context_free(&reader);
    }
}

struct FormatCloser {
    void operator()(AVFormatContext* format) const {
        // The reader is picked up before avformat_close_input frees the context, and freed after
        // it, since closing leaves a custom reader to its owner.
        AVIOContext* reader = (format->flags & AVFMT_FLAG_CUSTOM_IO) != 0 ? format->pb : nullptr;
        avformat_close_input(&format);
        FreeMemoryReader(reader);
    }
};
struct CodecCloser {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecCloser>;

// The container and codecs a promotion's video is made of; nothing else of FFmpeg's is let near what a
// server sends.
constexpr const char* kFormats = "mov,mp4,m4a,3gp,3g2,mj2";
constexpr const char* kCodecs = "h264,aac";

// Compares whole names, so a longer name that merely begins with an allowed one fails. For
// "h264,aac" the spans are 0..4 and 5..8: find gives npos for the last, min turns it into 8, and
// start becomes 9, which ends the loop.
bool IsAllowedCodec(std::string_view name) {
    const std::string_view allowed = kCodecs;
    for (std::size_t start = 0; start <= allowed.size();) {
        const std::size_t end = std::min(allowed.find(',', start), allowed.size());
        if (allowed.substr(start, end - start) == name) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

// FFmpeg's own log would print a line for every damaged packet; its errors reach us as return codes.
void QuietLibraries() {
    [[maybe_unused]] static const bool quiet = [] {
        av_log_set_level(AV_LOG_QUIET);
        return true;
    }();
}

} // namespace

// Where a video's bytes come from: a file, or memory (shared by the two openings, sound and picture).
struct VideoDecoder::Input {
    std::filesystem::path file;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    std::string name;
};

namespace {

Result<FormatPtr> OpenFormat(const VideoDecoder::Input& input) {
    QuietLibraries();
    AVFormatContext* format = avformat_alloc_context();
    if (format == nullptr) {
        return Fail("cannot open the video " + input.name + ": no memory");
    }
    // The whitelists must be set before avformat_open_input, which already probes the format. They
    // are av_strdup copies because the context frees them with itself.
    format->format_whitelist = av_strdup(kFormats);
    format->codec_whitelist = av_strdup(kCodecs);
    format->protocol_whitelist = av_strdup("file");
    AVIOContext* reader = nullptr;
    if (input.bytes != nullptr) {
        constexpr int kBuffer = 64 * 1024;
        auto* buffer = static_cast<unsigned char*>(av_malloc(kBuffer));
        reader = avio_alloc_context(buffer, kBuffer, 0, new MemoryInput{input.bytes}, ReadMemory, nullptr,
                                    SeekMemory);
        format->pb = reader;
        format->flags |= AVFMT_FLAG_CUSTOM_IO;
    }
    // On failure avformat_open_input frees the context, though not a reader of ours.
    const std::string file = input.file.string();
    if (const int code =
            avformat_open_input(&format, input.bytes != nullptr ? nullptr : file.c_str(), nullptr, nullptr);
        code < 0) {
        FreeMemoryReader(reader);
        return Fail("cannot open the video " + input.name + ": " + AvError(code));
    }
    FormatPtr owned(format);
    if (const int code = avformat_find_stream_info(format, nullptr); code < 0) {
        return Fail("cannot read the video " + input.name + ": " + AvError(code));
    }
    return owned;
}

// The decoder of the best stream of that kind; a null codec when the file has no such stream.
Result<std::pair<int, CodecPtr>> OpenStream(AVFormatContext& format, AVMediaType kind,
                                            const std::string& name) {
    const AVCodec* decoder = nullptr;
    const int index = av_find_best_stream(&format, kind, -1, -1, &decoder, 0);
    // Not an error here, as the caller decides: a video without sound opens, one without pictures
    // is refused.
    if (index < 0) {
        return std::pair<int, CodecPtr>{-1, nullptr};
    }
    if (!IsAllowedCodec(decoder->name)) {
        return Fail("cannot decode the video " + name + ": it is coded as " + decoder->name +
                    ", not one of " + kCodecs);
    }
    CodecPtr codec(avcodec_alloc_context3(decoder));
    avcodec_parameters_to_context(codec.get(), format.streams[index]->codecpar);
    if (const int code = avcodec_open2(codec.get(), decoder, nullptr); code < 0) {
        return Fail("cannot decode the video " + name + ": " + AvError(code));
    }
    return std::pair<int, CodecPtr>{index, std::move(codec)};
}

// Every packet of one stream through its decoder, then the decoder's last frames, until `onFrame` says
// enough. Returns why the stream stopped short (damaged data), or nothing.
template <typename OnFrame>
std::string DecodeStream(AVFormatContext& format, AVCodecContext& codec, int index, OnFrame onFrame) {
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    std::string problem;
    // Keeps the first real error. EAGAIN (the decoder wants another packet) and EOF (it is
    // drained) are how a receive loop normally ends.
    const auto note = [&problem](int code) {
        if (problem.empty() && code < 0 && code != AVERROR(EAGAIN) && code != AVERROR_EOF) {
            problem = AvError(code);
        }
    };
    bool more = true;
    while (more) {
        const int read = av_read_frame(&format, packet);
        if (read < 0) {
            note(read);
            // A null packet tells the decoder that no more will come; the loop below then draws
            // out the frames it still held back.
            avcodec_send_packet(&codec, nullptr);
            more = false;
        } else if (packet->stream_index == index) {
            note(avcodec_send_packet(&codec, packet));
        }
        av_packet_unref(packet);
        int received = 0;
        // Emptied after each packet, so the decoder has room for the next; one packet may yield no
        // frame or several.
        while ((received = avcodec_receive_frame(&codec, frame)) == 0) {
            if (!onFrame(*frame)) {
                more = false;
                break;
            }
        }
        note(received);
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    return problem;
}

// Opens the input on its own, so reading the sound does not move the picture's reader. A video
// with no sound gives empty samples, for which VideoPlayer makes no clip.
Result<PcmData> DecodeSound(const VideoDecoder::Input& input, const VideoLimits& limits) {
    Result<FormatPtr> format = OpenFormat(input);
    if (!format) {
        return Fail(format.error());
    }
    Result<std::pair<int, CodecPtr>> stream = OpenStream(**format, AVMEDIA_TYPE_AUDIO, input.name);
    if (!stream) {
        return Fail(stream.error());
    }
    PcmData pcm;
    pcm.channels = 2;
    pcm.frequency = kSoundFrequency;
    auto& [index, codec] = *stream;
    if (codec == nullptr) {
        return pcm;
    }
    SwrContext* resampler = nullptr;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    if (swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_S16, kSoundFrequency, &codec->ch_layout,
                            codec->sample_fmt, codec->sample_rate, 0, nullptr) < 0 ||
        swr_init(resampler) < 0) {
        swr_free(&resampler);
        return Fail("cannot convert the sound of the video " + input.name);
    }
    // Appends converted sound to pcm. swr_get_out_samples gives an upper bound, so samples grows
    // to it and shrinks to what was made: a bound of 960 with 941 made grows it by 1920 and leaves
    // 1882, two for each stereo moment.
    const auto convert = [&](const std::uint8_t** input, int count) {
        const int room = swr_get_out_samples(resampler, count);
        if (room <= 0) {
            return;
        }
        const std::size_t start = pcm.samples.size();
        pcm.samples.resize(start + static_cast<std::size_t>(room) * 2);
        auto* out = reinterpret_cast<std::uint8_t*>(pcm.samples.data() + start);
        const int made = swr_convert(resampler, &out, room, input, count);
        pcm.samples.resize(start + static_cast<std::size_t>(std::max(made, 0)) * 2);
    };
    // A sound longer than the video may be is cut there, whatever its file said.
    const auto most = static_cast<std::size_t>(limits.maxSeconds * kSoundFrequency) * 2;
    DecodeStream(**format, *codec, index, [&](AVFrame& frame) {
        convert(const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples);
        // Tested after a frame is added, so samples may run past most; the resize at the end trims
        // that. For 180 s most is 7938000 x 2 = 15876000 samples.
        return pcm.samples.size() < most;
    });
    // Null input flushes what the resampler still holds back.
    convert(nullptr, 0);
    swr_free(&resampler);
    pcm.samples.resize(std::min(pcm.samples.size(), most));
    return pcm;
}

// Checked before a frame is decoded.
Result<void> CheckLimits(const AVFormatContext& format, const AVStream& video, const AVCodecContext& codec,
                         double frameRate, const VideoLimits& limits, const std::string& name) {
    const auto refuse = [&name](const std::string& why) {
        return Fail("cannot play the video " + name + ": " + why);
    };
    if (format.nb_streams > limits.maxStreams) {
        return refuse("it has " + std::to_string(format.nb_streams) + " streams, more than the " +
                      std::to_string(limits.maxStreams) + " allowed");
    }
    // Multiplied in 64 bits, as the product of two int sides could overflow. By the default caps
    // 1920 x 1080 is 2073600 pixels and passes, while 1920 x 1920 keeps to the side but is refused
    // for its 3686400 pixels.
    const std::int64_t pixels = static_cast<std::int64_t>(codec.width) * codec.height;
    if (codec.width <= 0 || codec.height <= 0 || codec.width > limits.maxSide ||
        codec.height > limits.maxSide || pixels > limits.maxPixels) {
        return refuse("its pictures are " + std::to_string(codec.width) + " x " +
                      std::to_string(codec.height) + ", outside the " + std::to_string(limits.maxSide) +
                      " a side and " + std::to_string(limits.maxPixels) + " pixels allowed");
    }
    // An unknown duration counts as 0 and passes here; DecodeSound and Decode apply the cap again
    // to what they decode.
    const double seconds =
        format.duration != AV_NOPTS_VALUE ? static_cast<double>(format.duration) / AV_TIME_BASE : 0;
    if (seconds > limits.maxSeconds) {
        return refuse("it lasts " + std::to_string(static_cast<long long>(seconds)) + " s, more than the " +
                      std::to_string(static_cast<long long>(limits.maxSeconds)) + " allowed");
    }
    // nb_frames is 0 when the file does not tell, so the larger count is taken: 100 s at 120
    // frames a second makes 12000, over the default 10800.
    const double frames = std::max(static_cast<double>(video.nb_frames), seconds * frameRate);
    if (frames > static_cast<double>(limits.maxFrames)) {
        return refuse("it has " + std::to_string(static_cast<long long>(frames)) + " frames, more than the " +
                      std::to_string(limits.maxFrames) + " allowed");
    }
    return {};
}

} // namespace

struct VideoDecoder::Codec {
    FormatPtr format;
    CodecPtr codec;
    std::string name;
    VideoLimits limits;
    int stream = -1;
    double timeBase = 0;
    std::int64_t start = 0;
    SwsContext* scaler = nullptr;

    // The scaler is still null when Open fails before making one, which sws_freeContext accepts.
    ~Codec() { sws_freeContext(scaler); }
};

Result<std::unique_ptr<VideoDecoder>> VideoDecoder::Open(const std::filesystem::path& file,
                                                         const VideoLimits& limits) {
    return Open(Input{file, nullptr, file.string()}, limits);
}

Result<std::unique_ptr<VideoDecoder>> VideoDecoder::Open(std::vector<std::uint8_t> bytes,
                                                         const std::string& name, const VideoLimits& limits) {
    if (bytes.size() > limits.maxBytes) {
        return Fail("cannot play the video " + name + ": its " + std::to_string(bytes.size()) +
                    " bytes are more than the " + std::to_string(limits.maxBytes) + " allowed");
    }
    // One copy of the bytes serves both openings, each with its own position, and the picture's
    // reader keeps it alive as long as the decoder lives.
    return Open(Input{{}, std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)), name}, limits);
}

Result<std::unique_ptr<VideoDecoder>> VideoDecoder::Open(const Input& input, const VideoLimits& limits) {
    Result<FormatPtr> format = OpenFormat(input);
    if (!format) {
        return Fail(format.error());
    }
    Result<std::pair<int, CodecPtr>> stream = OpenStream(**format, AVMEDIA_TYPE_VIDEO, input.name);
    if (!stream) {
        return Fail(stream.error());
    }
    if (stream->second == nullptr) {
        return Fail("the file " + input.name + " holds no video");
    }
    // Refers into the format context, which stays where it is when its owner is moved into codec
    // below, so video remains usable after that.
    AVStream& video = *(*format)->streams[stream->first];
    const AVRational rate = av_guess_frame_rate(format->get(), &video, nullptr);
    const double frameRate = rate.den != 0 ? av_q2d(rate) : 0;
    if (Result<void> within = CheckLimits(**format, video, *stream->second, frameRate, limits, input.name);
        !within) {
        return Fail(within.error());
    }
    Result<PcmData> sound = DecodeSound(input, limits);
    if (!sound) {
        return Fail(sound.error());
    }
    std::unique_ptr<VideoDecoder> decoder(new VideoDecoder());
    auto codec = std::make_unique<Codec>();
    codec->format = std::move(*format);
    codec->stream = stream->first;
    codec->codec = std::move(stream->second);
    codec->name = input.name;
    codec->limits = limits;
    // Decode turns stamps into seconds with this and start: for a time base of 1/12800 and a start
    // of 1024, stamp 1536 is 512 / 12800 = 0.04 s.
    codec->timeBase = av_q2d(video.time_base);
    codec->start = video.start_time != AV_NOPTS_VALUE ? video.start_time : 0;
    decoder->width_ = codec->codec->width;
    decoder->height_ = codec->codec->height;
    decoder->frameRate_ = frameRate;
    decoder->duration_ = codec->format->duration != AV_NOPTS_VALUE
                             ? static_cast<double>(codec->format->duration) / AV_TIME_BASE
                             : 0;
    // A layout the converter does not read would stop it on an assertion, not with an error.
    if (codec->codec->pix_fmt == AV_PIX_FMT_NONE || sws_isSupportedInput(codec->codec->pix_fmt) == 0) {
        return Fail("cannot convert the pictures of the video " + input.name +
                    ": their layout is not one it reads");
    }
    codec->scaler =
        sws_getContext(decoder->width_, decoder->height_, codec->codec->pix_fmt, decoder->width_,
                       decoder->height_, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (codec->scaler == nullptr) {
        return Fail("cannot convert the pictures of the video " + input.name);
    }
    decoder->codec_ = std::move(codec);
    decoder->sound_ = std::move(*sound);
    // Started last, because Decode reads codec_, width_ and height_ without the lock. The raw
    // pointer holds: moving the unique_ptr does not move the object, and the destructor joins the
    // thread.
    decoder->worker_ = std::thread([raw = decoder.get()] { raw->Decode(); });
    return decoder;
}

// The worker may be asleep on a full ring, so it is woken and joined before the members it uses
// go. Setting stopping_ under the lock keeps the wake-up from falling between its check and its
// sleep. There is no thread to join when Open failed before starting one.
VideoDecoder::~VideoDecoder() {
    {
        const std::lock_guard guard(lock_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) {
        worker_.join();
    }
}

// Runs on the worker: takes the picture stream through DecodeStream, then records how it ended.
// Decoding and conversion happen without the lock, so FrameDue is kept from it only for short
// exchanges.
void VideoDecoder::Decode() {
    Codec& codec = *codec_;
    const std::size_t bytes = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
    std::int64_t frames = 0;
    double last = 0;
    std::string beyond;
    const std::string damage = DecodeStream(*codec.format, *codec.codec, codec.stream, [&](AVFrame& frame) {
        // The caps again, against what the file holds rather than what it said.
        if (++frames > codec.limits.maxFrames || last > codec.limits.maxSeconds) {
            beyond = "it holds more frames than the caps allow";
            return false;
        }
        // The converter and the frame buffers are made for the size and layout the video began with.
        if (frame.width != width_ || frame.height != height_ || frame.format != codec.codec->pix_fmt) {
            beyond = "its pictures change size or layout part-way";
            return false;
        }
        Frame out;
        {
            const std::lock_guard guard(lock_);
            if (!spare_.empty()) {
                out.rgba = std::move(spare_.back());
                spare_.pop_back();
            }
        }
        // Allocates for a new buffer, or for the empty one shown_ starts with; a reused one
        // already has this size.
        out.rgba.resize(bytes);
        const std::int64_t stamp =
            frame.best_effort_timestamp != AV_NOPTS_VALUE ? frame.best_effort_timestamp : 0;
        out.time = static_cast<double>(stamp - codec.start) * codec.timeBase;
        // Compared with maxSeconds when the next frame comes, so the frame that crosses the cap is
        // still queued and the one after it ends the decoding.
        last = out.time;
        std::uint8_t* planes[1] = {out.rgba.data()};
        const int strides[1] = {width_ * 4};
        sws_scale(codec.scaler, frame.data, frame.linesize, 0, height_, planes, strides);
        std::unique_lock guard(lock_);
        // Holds the worker at kRingSize waiting frames, with one more converted in hand, until
        // FrameDue takes or drops one. While the player is paused it sleeps here.
        changed_.wait(guard, [this] { return stopping_ || ring_.size() < kRingSize; });
        if (stopping_) {
            return false;
        }
        ring_.push_back(std::move(out));
        changed_.notify_all();
        return true;
    });
    const std::lock_guard guard(lock_);
    // An untold count of 0 never exceeds frames, so it raises no message. With 300 told and 250
    // decoded the text is "the file ends after 250 of its 300 frames". A stop by the destructor
    // also leaves frames undecoded, which is no problem to report.
    const std::int64_t expected = codec.format->streams[codec.stream]->nb_frames;
    const std::string cut = expected > frames && !stopping_
                                ? "the file ends after " + std::to_string(frames) + " of its " +
                                      std::to_string(expected) + " frames"
                                : std::string();
    // The most direct cause wins: what made the callback end the loop, then a decoding error, then
    // the mere shortfall, which can follow from either.
    const std::string why = !beyond.empty() ? beyond : !damage.empty() ? damage : cut;
    if (!why.empty() && !stopping_) {
        problem_ = "the video " + codec.name + " stops after " + std::to_string(frames) + " frames: " + why;
    }
    // Set under the same lock as problem_, so whoever sees the end finds its reason already there,
    // as VideoPlayer::Update needs. The wake-up frees a FrameDue waiting for frames that will not
    // come.
    finished_ = true;
    changed_.notify_all();
}

std::string VideoDecoder::TakeProblem() {
    const std::lock_guard guard(lock_);
    return std::exchange(problem_, {});
}

// With 0.00, 0.04, 0.08 and 0.12 in the ring and time 0.09, the first two are dropped, 0.12 proves
// that 0.08 is the latest due, and 0.08 is returned. The wait of kFrameWait starts anew after each
// wake-up; when it runs out, the frame at hand is used if due. The pointer stays good until the
// next frame is handed out or the decoder goes.
const VideoDecoder::Frame* VideoDecoder::FrameDue(double time) {
    std::unique_lock guard(lock_);
    while (true) {
        // Frames that are already late give way to the latest due one.
        while (ring_.size() >= 2 && ring_[1].time <= time) {
            spare_.push_back(std::move(ring_.front().rgba));
            ring_.pop_front();
            changed_.notify_all();
        }
        // Known once a frame after `time` (or the end) has been decoded.
        if (finished_ || (!ring_.empty() && ring_.back().time > time) ||
            changed_.wait_for(guard, kFrameWait) == std::cv_status::timeout) {
            break;
        }
    }
    if (ring_.empty() || ring_.front().time > time) {
        return nullptr;
    }
    // The frame shown until now gives up its buffer only here, so the worker cannot overwrite
    // pixels the caller may still read. The new one sits outside the ring in shown_, which the
    // worker does not touch, so it is read without the lock.
    spare_.push_back(std::move(shown_.rgba));
    shown_ = std::move(ring_.front());
    ring_.pop_front();
    changed_.notify_all();
    return &shown_;
}

// Does not wait for frames. An empty ring alone is no end, as the worker may just be behind; only
// with finished_ does it mean that nothing is left.
bool VideoDecoder::EndedAt(double time) {
    const std::lock_guard guard(lock_);
    return finished_ && (ring_.empty() || ring_.back().time <= time);
}

} // namespace Engine
