#include "engine/video/VideoDecoder.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <chrono>

namespace Engine {
namespace {

constexpr int kSoundFrequency = 44100;
constexpr auto kFrameWait = std::chrono::milliseconds(250);

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

struct FormatCloser {
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
struct CodecCloser {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecCloser>;

Result<FormatPtr> OpenFormat(const std::filesystem::path& file) {
    AVFormatContext* format = nullptr;
    if (const int code = avformat_open_input(&format, file.string().c_str(), nullptr, nullptr); code < 0) {
        return Fail("cannot open the video " + file.string() + ": " + AvError(code));
    }
    FormatPtr owned(format);
    if (const int code = avformat_find_stream_info(format, nullptr); code < 0) {
        return Fail("cannot read the video " + file.string() + ": " + AvError(code));
    }
    return owned;
}

// The decoder of the best stream of that kind; a null codec when the file has no such stream.
Result<std::pair<int, CodecPtr>> OpenStream(AVFormatContext& format, AVMediaType kind,
                                            const std::string& name) {
    const AVCodec* decoder = nullptr;
    const int index = av_find_best_stream(&format, kind, -1, -1, &decoder, 0);
    if (index < 0) {
        return std::pair<int, CodecPtr>{-1, nullptr};
    }
    CodecPtr codec(avcodec_alloc_context3(decoder));
    avcodec_parameters_to_context(codec.get(), format.streams[index]->codecpar);
    if (const int code = avcodec_open2(codec.get(), decoder, nullptr); code < 0) {
        return Fail("cannot decode the video " + name + ": " + AvError(code));
    }
    return std::pair<int, CodecPtr>{index, std::move(codec)};
}

// Every packet of one stream through its decoder, then the decoder's last frames.
template <typename OnFrame>
void DecodeStream(AVFormatContext& format, AVCodecContext& codec, int index, OnFrame onFrame) {
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    bool more = true;
    while (more) {
        const int read = av_read_frame(&format, packet);
        if (read < 0) {
            avcodec_send_packet(&codec, nullptr);
            more = false;
        } else if (packet->stream_index == index) {
            avcodec_send_packet(&codec, packet);
        }
        av_packet_unref(packet);
        while (avcodec_receive_frame(&codec, frame) == 0) {
            if (!onFrame(*frame)) {
                more = false;
                break;
            }
        }
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
}

Result<PcmData> DecodeSound(const std::filesystem::path& file) {
    Result<FormatPtr> format = OpenFormat(file);
    if (!format) {
        return Fail(format.error());
    }
    Result<std::pair<int, CodecPtr>> stream = OpenStream(**format, AVMEDIA_TYPE_AUDIO, file.string());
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
        return Fail("cannot convert the sound of the video " + file.string());
    }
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
    DecodeStream(**format, *codec, index, [&](AVFrame& frame) {
        convert(const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples);
        return true;
    });
    convert(nullptr, 0);
    swr_free(&resampler);
    return pcm;
}

} // namespace

struct VideoDecoder::Codec {
    FormatPtr format;
    CodecPtr codec;
    int stream = -1;
    double timeBase = 0;
    std::int64_t start = 0;
    SwsContext* scaler = nullptr;

    ~Codec() { sws_freeContext(scaler); }
};

Result<std::unique_ptr<VideoDecoder>> VideoDecoder::Open(const std::filesystem::path& file) {
    Result<FormatPtr> format = OpenFormat(file);
    if (!format) {
        return Fail(format.error());
    }
    Result<std::pair<int, CodecPtr>> stream = OpenStream(**format, AVMEDIA_TYPE_VIDEO, file.string());
    if (!stream) {
        return Fail(stream.error());
    }
    if (stream->second == nullptr) {
        return Fail("the file " + file.string() + " holds no video");
    }
    Result<PcmData> sound = DecodeSound(file);
    if (!sound) {
        return Fail(sound.error());
    }
    std::unique_ptr<VideoDecoder> decoder(new VideoDecoder());
    auto codec = std::make_unique<Codec>();
    codec->format = std::move(*format);
    codec->stream = stream->first;
    codec->codec = std::move(stream->second);
    const AVStream& video = *codec->format->streams[codec->stream];
    codec->timeBase = av_q2d(video.time_base);
    codec->start = video.start_time != AV_NOPTS_VALUE ? video.start_time : 0;
    decoder->width_ = codec->codec->width;
    decoder->height_ = codec->codec->height;
    const AVRational rate = av_guess_frame_rate(codec->format.get(), const_cast<AVStream*>(&video), nullptr);
    decoder->frameRate_ = rate.den != 0 ? av_q2d(rate) : 0;
    decoder->duration_ = codec->format->duration != AV_NOPTS_VALUE
                             ? static_cast<double>(codec->format->duration) / AV_TIME_BASE
                             : 0;
    codec->scaler =
        sws_getContext(decoder->width_, decoder->height_, codec->codec->pix_fmt, decoder->width_,
                       decoder->height_, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (codec->scaler == nullptr || decoder->width_ <= 0 || decoder->height_ <= 0) {
        return Fail("cannot convert the pictures of the video " + file.string());
    }
    decoder->codec_ = std::move(codec);
    decoder->sound_ = std::move(*sound);
    decoder->worker_ = std::thread([raw = decoder.get()] { raw->Decode(); });
    return decoder;
}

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

void VideoDecoder::Decode() {
    Codec& codec = *codec_;
    const std::size_t bytes = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
    DecodeStream(*codec.format, *codec.codec, codec.stream, [&](AVFrame& frame) {
        Frame out;
        {
            const std::lock_guard guard(lock_);
            if (!spare_.empty()) {
                out.rgba = std::move(spare_.back());
                spare_.pop_back();
            }
        }
        out.rgba.resize(bytes);
        const std::int64_t stamp =
            frame.best_effort_timestamp != AV_NOPTS_VALUE ? frame.best_effort_timestamp : 0;
        out.time = static_cast<double>(stamp - codec.start) * codec.timeBase;
        std::uint8_t* planes[1] = {out.rgba.data()};
        const int strides[1] = {width_ * 4};
        sws_scale(codec.scaler, frame.data, frame.linesize, 0, height_, planes, strides);
        std::unique_lock guard(lock_);
        changed_.wait(guard, [this] { return stopping_ || ring_.size() < kRingSize; });
        if (stopping_) {
            return false;
        }
        ring_.push_back(std::move(out));
        changed_.notify_all();
        return true;
    });
    const std::lock_guard guard(lock_);
    finished_ = true;
    changed_.notify_all();
}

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
    spare_.push_back(std::move(shown_.rgba));
    shown_ = std::move(ring_.front());
    ring_.pop_front();
    changed_.notify_all();
    return &shown_;
}

bool VideoDecoder::EndedAt(double time) {
    const std::lock_guard guard(lock_);
    return finished_ && (ring_.empty() || ring_.back().time <= time);
}

} // namespace Engine
