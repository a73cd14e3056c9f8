/*
 * Shows a decoder's timed frames in a texture and keeps an audio source beside them. Prepare opens
 * the decoder, fits the texture to it and takes its sound; Update moves time_ on by unscaled time,
 * copies the due frame and handles the end. A null decoder_ means unprepared, and Play goes
 * through Prepare for that reason. Pause keeps the decoder and the place, while Stop drops the
 * decoder, so playing after it opens the file anew.
 */
#include "engine/video/VideoPlayer.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/video/VideoDecoder.hpp"

#include <SDL.h>

#include <cstring>

namespace Engine {

// Defined here, where VideoDecoder is a complete type: a unique_ptr to it cannot be destroyed with
// the header's forward declaration alone.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

// Runs on the calling thread, decoding of the whole sound included. On failure decoder_ stays
// null, and a later Play tries and logs again.
void VideoPlayer::Prepare() {
    if (decoder_ != nullptr) {
        return;
    }
    Result<std::unique_ptr<VideoDecoder>> opened = VideoDecoder::Open(url);
    if (!opened) {
        Log::Error("VideoPlayer: " + opened.error());
        return;
    }
    decoder_ = std::move(*opened);
    // A texture of the right size is kept, so a pointer from texture() stays valid over Stop and a
    // loop; another size replaces it.
    if (texture_ == nullptr || texture_->width() != decoder_->width() ||
        texture_->height() != decoder_->height()) {
        texture_ = Texture::Blank(decoder_->width(), decoder_->height());
        texture_->SetName(gameObject()->name() + " video");
    }
    sound_.reset();
    if (!decoder_->sound().samples.empty()) {
        sound_ = std::make_unique<AudioClip>(std::move(decoder_->sound()));
    }
    time_ = 0;
    ShowDueFrame();
}

bool VideoPlayer::isPrepared() const {
    return decoder_ != nullptr;
}

void VideoPlayer::Play() {
    Prepare();
    if (decoder_ == nullptr || playing_) {
        return;
    }
    playing_ = true;
    AudioSource* source = audioTarget.get();
    if (source == nullptr || sound_ == nullptr) {
        return;
    }
    // This clip, halted part-way, means that Pause came before: the source goes on from there
    // instead of being set up again.
    if (source->clip.get() == sound_.get() && !source->isPlaying() && source->time() > 0) {
        source->UnPause();
        return;
    }
    source->clip = sound_.get();
    source->volume = audioVolume;
    source->loop = false;
    source->Play();
}

void VideoPlayer::Pause() {
    if (!playing_) {
        return;
    }
    playing_ = false;
    if (AudioSource* source = audioTarget.get(); source != nullptr && source->clip.get() == sound_.get()) {
        source->Pause();
    }
}

void VideoPlayer::Stop() {
    playing_ = false;
    if (AudioSource* source = audioTarget.get();
        source != nullptr && sound_ != nullptr && source->clip.get() == sound_.get()) {
        // The source lets go of the clip here, before the next Prepare destroys sound_.
        source->Stop();
        source->clip = nullptr;
    }
    decoder_.reset();
    time_ = 0;
}

void VideoPlayer::SetTime(double seconds) {
    if (seconds != time_) {
        // The decoder runs forward only: going back starts it again.
        const bool wasPlaying = playing_;
        Stop();
        Prepare();
        time_ = 0;
        if (wasPlaying) {
            Play();
        }
    }
    ShowDueFrame();
}

int VideoPlayer::width() const {
    return decoder_ != nullptr ? decoder_->width() : 0;
}

int VideoPlayer::height() const {
    return decoder_ != nullptr ? decoder_->height() : 0;
}

double VideoPlayer::frameRate() const {
    return decoder_ != nullptr ? decoder_->frameRate() : 0;
}

double VideoPlayer::length() const {
    return decoder_ != nullptr ? decoder_->duration() : 0;
}

void VideoPlayer::Update() {
    if (!playing_ || decoder_ == nullptr) {
        return;
    }
    time_ += Time::unscaledDeltaTime();
    ShowDueFrame();
    // Asked first: the decoder tells why it stopped short before it says it ended.
    const bool ended = decoder_->EndedAt(time_);
    // A video damaged part-way has shown what it could; the last picture stays.
    if (const std::string problem = decoder_->TakeProblem(); !problem.empty()) {
        Log::Error("VideoPlayer: " + problem);
    }
    // Stop drops the decoder, so each loop opens the file and decodes its sound again.
    if (ended) {
        const bool loop = isLooping;
        Stop();
        if (loop) {
            Play();
        }
    }
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::ShowDueFrame() {
    if (decoder_ == nullptr || texture_ == nullptr) {
        return;
    }
    const VideoDecoder::Frame* frame = decoder_->FrameDue(time_);
    if (frame == nullptr) {
        return;
    }
    SDL_Surface* surface = texture_->surface();
    // Frames are packed at width x 4 bytes a row, but a surface's pitch may be wider, hence a copy
    // per row.
    const auto row = static_cast<std::size_t>(texture_->width()) * 4;
    for (int y = 0; y < texture_->height(); ++y) {
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) +
                        static_cast<std::size_t>(y) * surface->pitch,
                    frame->rgba.data() + static_cast<std::size_t>(y) * row, row);
    }
    texture_->MarkChanged();
}

void RegisterVideoPlayer() {
    Reflect<VideoPlayer>("VideoPlayer")
        .Base<Component>()
        .Field("url", &VideoPlayer::url)
        .Field("audioTarget", &VideoPlayer::audioTarget)
        .Field("audioVolume", &VideoPlayer::audioVolume)
        .Field("isLooping", &VideoPlayer::isLooping)
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Method("Stop", &VideoPlayer::Stop);
}

} // namespace Engine
