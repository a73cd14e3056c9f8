/*
 * Turns sound files or generated samples into clips that own their PCM data. For files,
 * DecodeAsset runs Decode and packs the samples into a closure; calling that closure goes through
 * FromDecoded and yields the clip. Create takes ready samples instead and hands the clip to the
 * asset store. Either way, the clip's destructor reports to the audio system.
 */
#include "engine/audio/AudioClip.hpp"

#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/VorbisDecoder.hpp"
#include "engine/audio/WavDecoder.hpp"
#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/io/FileIO.hpp"
#include "engine/resources/AssetStore.hpp"

namespace Engine {
namespace {

// Decoding leaves the main thread when the sound is prefetched with its scene (a minute of music takes tens
// of milliseconds); the clip is made, and a truncation told, on the main thread.
Result<AssetStore::Finish> DecodeAsset(const std::filesystem::path& file, const std::string& path) {
    Result<PcmData> pcm = AudioClip::Decode(file, path);
    if (!pcm) {
        return Fail(pcm.error());
    }
    // The closure holds the samples through a shared pointer, so copying it copies no PCM. Running
    // it moves them out, so it can deliver the sound once.
    return AssetStore::Finish([pcm = std::make_shared<PcmData>(std::move(*pcm)), name = file.stem().string(),
                               path]() -> Result<std::unique_ptr<Object>> {
        return std::unique_ptr<Object>(AudioClip::FromDecoded(std::move(*pcm), name, path));
    });
}

} // namespace

AudioClip::AudioClip(PcmData pcm) : pcm_(std::move(pcm)) {
    SetTypeInfo(TypeOf<AudioClip>());
}

AudioClip::~AudioClip() {
    // Members outlive the destructor's body, so pcm_ is still intact while the audio system lets
    // go of the clip.
    AudioSystem::ForgetClip(*this);
}

Result<PcmData> AudioClip::Decode(const std::filesystem::path& file, const std::string& displayName) {
    Result<std::vector<std::uint8_t>> bytes = ReadAllBytes(file);
    if (!bytes) {
        return Fail("cannot read the sound " + displayName + ": " + bytes.error());
    }
    // The match is exact and case-sensitive: ".OGG" ends as an unknown format.
    const std::string extension = file.extension().string();
    Result<PcmData> pcm = extension == ".ogg" ? DecodeVorbis(*bytes)
                          : extension == ".wav"
                              ? DecodeWav(*bytes)
                              : Result<PcmData>(Fail("unknown sound format '" + extension + "'"));
    if (!pcm) {
        return Fail("cannot decode the sound " + displayName + ": " + pcm.error());
    }
    return pcm;
}

std::unique_ptr<AudioClip> AudioClip::FromDecoded(PcmData pcm, std::string name,
                                                  const std::string& displayName) {
    if (pcm.truncated) {
        Log::Warning("The sound " + displayName + " is truncated; the samples that are there are kept");
    }
    auto clip = std::make_unique<AudioClip>(std::move(pcm));
    clip->SetName(std::move(name));
    return clip;
}

AudioClip* AudioClip::Create(std::string name, PcmData pcm) {
    auto clip = std::make_unique<AudioClip>(std::move(pcm));
    clip->SetName(std::move(name));
    return static_cast<AudioClip*>(AssetStore::Current().Adopt(std::move(clip)));
}

// 88200 stereo values at 44100 Hz are 44100 frames, so 1 second. A frequency of 0 gives 0 instead
// of a division by zero.
float AudioClip::length() const {
    return pcm_.frequency > 0 ? static_cast<float>(samples()) / static_cast<float>(pcm_.frequency) : 0.0f;
}

int AudioClip::samples() const {
    return pcm_.channels > 0 ? static_cast<int>(pcm_.samples.size()) / pcm_.channels : 0;
}

void RegisterAudioClip() {
    Reflect<AudioClip>("AudioClip");
    AssetStore::RegisterDecoder(".wav", DecodeAsset);
    AssetStore::RegisterDecoder(".ogg", DecodeAsset);
}

} // namespace Engine
