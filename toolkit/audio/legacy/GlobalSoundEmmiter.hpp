#pragma once
// The older audio manager, kept for scenes that still use the legacy emitters: the same pooling of
// emitters by template name as PooledAudioManager (EmitterPool), with sounds wrapped in SoundContainers
// and speakers found by their emitter.

#include "toolkit/audio/EmitterPool.hpp"
#include "toolkit/audio/legacy/DataEnum_ClipBank.hpp"
#include "toolkit/audio/legacy/DataEnum_SourceBank.hpp"
#include "toolkit/audio/legacy/SoundContainer.hpp"
#include "toolkit/core/singleton/MonoSingleton.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/scene/GameObject.hpp"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Brambleton::Tools {

class GlobalSoundEmmiter : public MonoSingleton<GlobalSoundEmmiter>, public EmitterPool {
public:
    GlobalSoundEmmiter();

    static inline const std::string RESOURCE_PATH = "AudioPool";
    static inline const std::string RESOURCE_PATH_FOLDER = "/AudioPools/";
    static inline Engine::Ref<Engine::GameObject> defaultSource;
    static inline std::string defaultSourceName;

    // The container on each speaker; a released speaker keeps its key with none.
    std::unordered_map<std::string, SoundContainer*> _speakers;

    // Player family: plays the selected clip on the `with` kind (else the clip bank's default kind, else
    // the default kind) and returns its container, or none when `play` or `with` is missing or nothing
    // could be played. The container is the manager's: valid until it is released.
    static SoundContainer* PlaySound(const DataEnum_ClipBank* play, const DataEnum_SourceBank* with,
                                     Engine::Vector3 position = {}, float pitch = 1, bool loop = false,
                                     Engine::GameObject* parent = nullptr, const std::string& speaker = {});

    // Flow-control family; each returns the emitter's audio source, or none.
    static Engine::AudioSource* PlaySound(Engine::AudioClip* clip, const DataEnum_SourceBank* with,
                                          Engine::Vector3 position = {}, float pitch = 1,
                                          ReleaseCondition releaseCondition = {}, bool loop = false,
                                          WhenSoundStop whenSoundStop = {},
                                          Engine::GameObject* parent = nullptr);
    static Engine::AudioSource* PlaySound(const DataEnum_ClipBank* play, const DataEnum_SourceBank* with,
                                          Engine::Vector3 position, float pitch,
                                          ReleaseCondition releaseCondition, bool loop = false,
                                          WhenSoundStop whenSoundStop = {},
                                          Engine::GameObject* parent = nullptr);
    // On the folder kind named `audioSource`, else the default kind.
    static Engine::AudioSource* PlaySound(Engine::AudioClip* clip, Engine::Vector3 position, float pitch,
                                          ReleaseCondition releaseCondition, bool loop,
                                          WhenSoundStop whenSoundStop, Engine::GameObject* parent,
                                          const std::string& audioSource);
    // On a given emitter.
    static Engine::AudioSource* PlaySound(Engine::AudioClip* clip, Engine::AudioSource* source,
                                          Engine::Vector3 position, float pitch,
                                          ReleaseCondition releaseCondition, bool loop,
                                          WhenSoundStop whenSoundStop, Engine::GameObject* parent);

    // Loads the default and folder templates and makes one idle emitter of each kind; keeps the manager
    // across scene loads.
    void Init() override;

    using EmitterPool::GetAudioSource;
    // An idle emitter of the selected kind (its stored name is the key), activated, or a new one.
    Engine::AudioSource* GetAudioSource(const DataEnum_SourceBank& with);

    // Release handlers of the player family.
    void ReleaseSound(const std::string& id, Engine::Ref<Engine::AudioSource>& source);
    void ReleaseSpeaker(const std::string& id, Engine::Ref<Engine::AudioSource>& source);

protected:
    Engine::Component& Home() override { return *this; }

private:
    Engine::AudioSource* ChooseEmitter(const DataEnum_ClipBank& play, const DataEnum_SourceBank& with);
    // A container that is not playing, or a new one.
    SoundContainer& TakeContainer();
    void PutOnSpeaker(SoundContainer& container, const std::string& speaker);

    // Every container ever made; the idle ones are used again.
    std::vector<std::unique_ptr<SoundContainer>> containers_;
};

} // namespace Brambleton::Tools
