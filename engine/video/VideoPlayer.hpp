#pragma once
// Plays a local video file (H.264 .mp4 and whatever else FFmpeg reads) into a texture at the video's own
// rate, with its sound through an audio source. A worker decodes ahead into a small ring of frames; the
// main thread shows the frame due at each update. Playback time is real (unscaled) time.
//
//   player->url = path; player->Prepare();      // opens the file, decodes the sound, starts the worker
//   ... once isPrepared(): raw->texture = player->texture(); player->Play();

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Component.hpp"

#include <memory>
#include <string>

namespace Engine {

class VideoDecoder;

class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    std::string url;
    // Where the sound plays; none plays it silent.
    Ref<AudioSource> audioTarget;
    float audioVolume = 1.0f;
    bool isLooping = false;

    // Opens `url` on a worker; isPrepared() once the first frame is ready. An unreadable file logs an
    // error and never prepares.
    void Prepare();
    bool isPrepared() const;
    // Prepares when needed, then plays from where it stands.
    void Play();
    void Pause();
    // Back to the start, unprepared; the texture keeps its last picture.
    void Stop();
    bool isPlaying() const { return playing_; }
    // Seconds into the video.
    double time() const { return time_; }
    void SetTime(double seconds);

    // The picture of the current frame; null until prepared.
    Texture* texture() const { return texture_.get(); }
    int width() const;
    int height() const;
    double frameRate() const;
    double length() const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void ShowDueFrame();

    std::unique_ptr<VideoDecoder> decoder_;
    std::unique_ptr<Texture> texture_;
    std::unique_ptr<AudioClip> sound_;
    double time_ = 0;
    bool playing_ = false;
};

} // namespace Engine
