#pragma once
// A sound asset: a WAV or Ogg Vorbis file decoded once to 16-bit PCM and shared by every source that plays
// it. Loaded through the asset store (".wav", ".ogg"; decoded on a worker when prefetched with its scene) or
// made at run time.

#include "engine/audio/PcmData.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Result.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace Engine {

class AudioClip : public Object {
public:
    explicit AudioClip(PcmData pcm);
    ~AudioClip() override;

    // A file in two halves: the decoding by its extension (errors name `displayName`), which touches
    // nothing shared and may run on a worker, and the clip made of what it decoded (on the main thread: it
    // logs a truncation).
    static Result<PcmData> Decode(const std::filesystem::path& file, const std::string& displayName);
    static std::unique_ptr<AudioClip> FromDecoded(PcmData pcm, std::string name,
                                                  const std::string& displayName);
    // A clip made at run time (generated tones); the asset store keeps it.
    static AudioClip* Create(std::string name, PcmData pcm);

    // Seconds at pitch 1.
    float length() const;
    int frequency() const { return pcm_.frequency; }
    int channels() const { return pcm_.channels; }
    // Frames: samples per channel.
    int samples() const;
    std::span<const std::int16_t> data() const { return pcm_.samples; }

private:
    PcmData pcm_;
};

} // namespace Engine
