#pragma once
// The one way sounds are played: idle emitters wait in per-kind stacks under the manager, a play takes
// one (or makes one), plays the clip on it and puts it back when the sound is over. A named speaker lets
// a new sound cut off the previous one on the same channel.
//
// The player family (`PlaySound` with a clip selector) wraps each sound in an AudioPlayer that counts the
// clip's length down; the flow-control family (`PlaySound` with a clip, `PlaySoundFlowControl`) watches
// the sound with a routine and reports its end through a callback.
//
// An emitter is the scene object that carries the audio source of an instance; instances are named after
// their template, which is their pool key. The manager owns every emitter it makes and never destroys one.

#include "toolkit/audio/AudioPlayer.hpp"
#include "toolkit/audio/DataEnum_AudioClipBank.hpp"
#include "toolkit/audio/DataEnum_AudioSourceBank.hpp"
#include "toolkit/core/singleton/MonoSingleton.hpp"
#include "toolkit/interaction/PlayerPool.hpp"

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

class PooledAudioManager : public MonoSingleton<PooledAudioManager> {
public:
    // Whether a watched sound is over, asked once a frame.
    using ReleaseCondition = std::function<bool(Engine::AudioSource*)>;
    // Told the engine's instance identifier of the clip when a watched sound has stopped.
    using WhenSoundStop = std::function<void(std::uint64_t)>;

    // Resource path of the default emitter template.
    static inline const std::string RESOURCE_PATH = "AudioPool";
    // Resource folder whose templates become named emitter kinds.
    static inline const std::string RESOURCE_PATH_FOLDER = "/AudioPools/";
    static inline Engine::Ref<Engine::GameObject> defaultSource;
    // Pool key of the default emitters.
    static inline std::string defaultSourceName;

    // Idle emitters by pool key; the top of a stack is its back. Each sits in one stack, inactive, under
    // the manager.
    std::unordered_map<std::string, std::vector<Engine::Ref<Engine::AudioSource>>> _pool;
    // Folder templates by name.
    std::unordered_map<std::string, Engine::Ref<Engine::GameObject>> _poolSource;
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
    void LoadAllAudioSources();

    // An idle emitter of a kind, activated, or a new one (which joins its stack when it is released).
    Engine::AudioSource* GetAudioSource();
    Engine::AudioSource* GetAudioSource(const DataEnum_AudioSourceBank& with);
    // By folder template name; callers test IsSourceExisting first.
    Engine::AudioSource* GetAudioSource(const std::string& with);
    // An emitter chosen as the player family does, neither played nor watched: the caller owns it.
    Engine::AudioSource* GetAudioSource_SelfManaged(const DataEnum_AudioClipBank* play,
                                                    const DataEnum_AudioSourceBank* with);
    bool IsSourceExisting(const std::string& audioSourceLookingFor) const;

    // Release handlers of the player family.
    void ReleaseSound(Player<>* item);
    void ReleaseSpeaker(Player<>* item);
    // Takes a player off its speaker without returning its emitter (for emitters that do not go back).
    void LeaveSpeaker(const AudioPlayer& item);

    // Plays the emitter's clip and waits for its end (or the condition), then returns the emitter and calls
    // `whenSoundStop`. Runs on the routine holder.
    Engine::Routine AutoRelease(Engine::AudioSource* source, bool loop, ReleaseCondition updateCondition,
                                WhenSoundStop whenSoundStop);

private:
    static Engine::Routine Watch(Engine::Ref<PooledAudioManager> manager,
                                 Engine::Ref<Engine::AudioSource> source, bool loop,
                                 ReleaseCondition updateCondition, WhenSoundStop whenSoundStop);

    Engine::AudioSource* ChooseEmitter(const DataEnum_AudioClipBank& play,
                                       const DataEnum_AudioSourceBank* with);
    // An instance of the template under the manager, named `name`, and its audio source.
    Engine::AudioSource* MakeEmitter(const Engine::GameObject& source, const std::string& name);
    // Makes the kind's first idle emitter.
    void Warm(const Engine::GameObject& source, const std::string& name);
    Engine::AudioSource* PopIdle(const std::string& key);
    void Shelve(Engine::AudioSource& source, const std::string& key);
    void PutOnSpeaker(AudioPlayer& player, const std::string& speaker);
    static void Place(Engine::AudioSource& source, Engine::Vector3 position, Engine::GameObject* parent);
    // A release handler that reaches this manager only while it exists.
    Player<>::PlayerEvent Handler(const void* identity, void (PooledAudioManager::*operation)(Player<>*));

    PlayerPool<AudioPlayer> players_;
    Player<>::PlayerEvent releaseSoundCached_;
    Player<>::PlayerEvent releaseSpeakerCached_;
};

} // namespace Brambleton::Tools
