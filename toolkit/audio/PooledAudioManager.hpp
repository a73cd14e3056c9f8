#pragma once
// The one way sounds are played: idle emitters wait in per-kind stacks under the manager (EmitterPool), a
// play takes one (or makes one), plays the clip on it and puts it back when the sound is over. A named
// speaker lets a new sound cut off the previous one on the same channel.
//
// The player family (`PlaySound` with a clip selector) wraps each sound in an AudioPlayer that counts the
// clip's length down; the flow-control family (`PlaySound` with a clip, `PlaySoundFlowControl`) watches
// the sound with a routine and reports its end through a callback.

#include "toolkit/audio/AudioPlayer.hpp"
#include "toolkit/audio/DataEnum_AudioClipBank.hpp"
#include "toolkit/audio/DataEnum_AudioSourceBank.hpp"
#include "toolkit/audio/EmitterPool.hpp"
#include "toolkit/core/player/PlayerPool.hpp"
#include "toolkit/core/singleton/MonoSingleton.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/GameObject.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Brambleton::Tools {

class PooledAudioManager : public MonoSingleton<PooledAudioManager>, public EmitterPool {
public:
    PooledAudioManager();

    // Resource path of the default emitter template.
    static inline const std::string RESOURCE_PATH = "AudioPool";
    // Resource folder whose templates become named emitter kinds.
    static inline const std::string RESOURCE_PATH_FOLDER = "/AudioPools/";
    static inline Engine::Ref<Engine::GameObject> defaultSource;
    // Pool key of the default emitters.
    static inline std::string defaultSourceName;

    // The player on each speaker; a released speaker keeps its key with none.
    std::unordered_map<std::string, AudioPlayer*> _speakers;
    // The speaker of each player on one. A player that leaves its speaker keeps its entry with an empty
    // id (no speaker), so that the next play on a speaker re-uses the entry instead of making one.
    std::unordered_map<const AudioPlayer*, std::string> _speakerReverseLookup;

    // Player family: plays the selected clip on the `with` kind (else the clip bank's default kind, else
    // the default kind), at `position` (local to `parent` when given) and returns its player, or none
    // when nothing could be played. The player is the manager's: valid until it is released.
    static AudioPlayer* PlaySound(const DataEnum_AudioClipBank* play,
                                  const DataEnum_AudioSourceBank* with = nullptr,
                                  Engine::Vector3 position = {}, float pitch = 1, bool loop = false,
                                  Engine::GameObject* parent = nullptr, const std::string& speaker = {});
    // The same, driving a player that the caller owns (controllers lend theirs); false when nothing was
    // played.
    static bool PlaySound(AudioPlayer& player, const DataEnum_AudioClipBank* play,
                          const DataEnum_AudioSourceBank* with = nullptr, Engine::Vector3 position = {},
                          float pitch = 1, bool loop = false, Engine::GameObject* parent = nullptr,
                          const std::string& speaker = {});

    // Flow-control family; each returns the emitter's audio source, or none.
    static Engine::AudioSource* PlaySound(Engine::AudioClip* clip, const DataEnum_AudioSourceBank* with,
                                          Engine::Vector3 position = {}, float pitch = 1,
                                          ReleaseCondition releaseCondition = {}, bool loop = false,
                                          WhenSoundStop whenSoundStop = {},
                                          Engine::GameObject* parent = nullptr);
    // On a given emitter; `speaker` is ignored.
    static Engine::AudioSource* PlaySound(Engine::AudioClip* clip, Engine::AudioSource* source,
                                          Engine::Vector3 position, float pitch,
                                          ReleaseCondition releaseCondition, bool loop,
                                          WhenSoundStop whenSoundStop, Engine::GameObject* parent,
                                          const std::string& speaker = {});
    // With selectors; a missing `with` does not fall back to the bank's default. `speaker` is ignored.
    static Engine::AudioSource* PlaySoundFlowControl(const DataEnum_AudioClipBank* play,
                                                     const DataEnum_AudioSourceBank* with,
                                                     Engine::Vector3 position = {}, float pitch = 1,
                                                     ReleaseCondition releaseCondition = {},
                                                     bool loop = false, WhenSoundStop whenSoundStop = {},
                                                     Engine::GameObject* parent = nullptr,
                                                     const std::string& speaker = {});
    // On the folder kind named `audioSource`, else the default kind.
    static Engine::AudioSource* PlaySoundFlowControl(Engine::AudioClip* clip, Engine::Vector3 position = {},
                                                     float pitch = 1, ReleaseCondition releaseCondition = {},
                                                     bool loop = false, WhenSoundStop whenSoundStop = {},
                                                     Engine::GameObject* parent = nullptr,
                                                     const std::string& audioSource = {});

    // Loads the default and folder templates and makes one idle emitter of each kind; keeps the manager
    // across scene loads.
    void Init() override;

    using EmitterPool::GetAudioSource;
    // An idle emitter of the selected kind, activated, or a new one.
    Engine::AudioSource* GetAudioSource(const DataEnum_AudioSourceBank& with);
    // An emitter chosen as the player family does, neither played nor watched: the caller owns it.
    Engine::AudioSource* GetAudioSource_SelfManaged(const DataEnum_AudioClipBank* play,
                                                    const DataEnum_AudioSourceBank* with);

    // Release handlers of the player family.
    void ReleaseSound(Player<>* item);
    void ReleaseSpeaker(Player<>* item);
    // Takes a player off its speaker without returning its emitter (for emitters that do not go back).
    void LeaveSpeaker(const AudioPlayer& item);

protected:
    Engine::Component& Home() override { return *this; }

private:
    Engine::AudioSource* ChooseEmitter(const DataEnum_AudioClipBank& play,
                                       const DataEnum_AudioSourceBank* with);
    void PutOnSpeaker(AudioPlayer& player, const std::string& speaker);
    // A release handler that reaches this manager only while it exists.
    Player<>::PlayerEvent Handler(const void* identity, void (PooledAudioManager::*operation)(Player<>*));

    PlayerPool<AudioPlayer> players_;
    Player<>::PlayerEvent releaseSoundCached_;
    Player<>::PlayerEvent releaseSpeakerCached_;
};

} // namespace Brambleton::Tools
