/*
 * Plays clips on pooled emitters and gets each emitter back through a release handler or a
 * watching routine. The player family picks clip and emitter, prepares the source, attaches
 * release handlers to the player and then holds it; its release shelves the emitter under the
 * recorded name. The flow-control family passes the emitter to PlayWatched instead. Two maps,
 * speaker to player and player to speaker, let a new sound cut off the old one and must be changed
 * together. Init has to run before the first play, since it builds the handlers and loads the
 * templates.
 */
#include "toolkit/audio/PooledAudioManager.hpp"

#include "toolkit/core/routine/CoroutineHolder.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Log.hpp"
#include "engine/data/Instantiate.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"

namespace Brambleton::Tools {

// What the base receives here is static, so it exists already although the base is constructed
// before this class's own members.
PooledAudioManager::PooledAudioManager()
    : EmitterPool("PooledAudioManager", RESOURCE_PATH, RESOURCE_PATH_FOLDER, defaultSource,
                  defaultSourceName) {}

AudioPlayer* PooledAudioManager::PlaySound(const DataEnum_AudioClipBank* play,
                                           const DataEnum_AudioSourceBank* with, Engine::Vector3 position,
                                           float pitch, bool loop, Engine::GameObject* parent,
                                           const std::string& speaker) {
    PooledAudioManager* manager = Instance();
    if (manager == nullptr) {
        return nullptr;
    }
    AudioPlayer& player = manager->players_.Take();
    // A play that fails returns before any handler is added or the player is held, so the player
    // can go straight back unused.
    if (!PlaySound(player, play, with, position, pitch, loop, parent, speaker)) {
        manager->players_.Return(&player);
        return nullptr;
    }
    player.onRelease.push_back(manager->players_.Returner());
    return &player;
}

bool PooledAudioManager::PlaySound(AudioPlayer& player, const DataEnum_AudioClipBank* play,
                                   const DataEnum_AudioSourceBank* with, Engine::Vector3 position,
                                   float pitch, bool loop, Engine::GameObject* parent,
                                   const std::string& speaker) {
    if (play == nullptr || play->Item() == nullptr) {
        return false;
    }
    // Covers only a null selector; one that is given but has no bank reaches the same default
    // later, in ChooseEmitter.
    if (with == nullptr) {
        with = &play->Item()->defaultPrefab;
    }
    PooledAudioManager* manager = Instance();
    if (manager == nullptr) {
        return false;
    }
    // The clip is resolved before an emitter is taken, so a bad index leaves the stacks untouched.
    Engine::AudioClip* clip = play->Clip();
    if (clip == nullptr) {
        Engine::Log::Error("PooledAudioManager: clip bank '" + play->Item()->name() + "' has no clip " +
                           std::to_string(play->Index()));
        return false;
    }
    Engine::AudioSource* source = manager->ChooseEmitter(*play, with);
    if (source == nullptr) {
        return false;
    }
    Prepare(*source, clip, position, pitch, loop, parent);

    player.elements = source;
    player.audioId = source->gameObject()->name();
    player.loop = loop;
    // Exactly one of the two handlers is added. ReleaseSpeaker also calls ReleaseSound, so adding
    // both would shelve the same emitter twice.
    if (speaker.empty()) {
        player.onRelease.push_back(manager->releaseSoundCached_);
    } else {
        manager->PutOnSpeaker(player, speaker);
    }
    // Hold comes last: it reads the clip's length from the player's emitter, and the handlers must
    // be in place before the countdown starts.
    player.Hold();
    return true;
}

Engine::AudioSource* PooledAudioManager::PlaySound(Engine::AudioClip* clip,
                                                   const DataEnum_AudioSourceBank* with,
                                                   Engine::Vector3 position, float pitch,
                                                   ReleaseCondition releaseCondition, bool loop,
                                                   WhenSoundStop whenSoundStop, Engine::GameObject* parent) {
    PooledAudioManager* manager = Instance();
    // All three are tested before an emitter is taken, so a null clip costs no idle emitter.
    if (manager == nullptr || with == nullptr || clip == nullptr) {
        return nullptr;
    }
    // A selector without a bank means the manager's default kind here; there is no clip bank whose
    // default could be asked.
    Engine::AudioSource* source =
        with->Item() != nullptr ? manager->GetAudioSource(*with) : manager->GetAudioSource();
    return PlaySound(clip, source, position, pitch, std::move(releaseCondition), loop,
                     std::move(whenSoundStop), parent);
}

Engine::AudioSource* PooledAudioManager::PlaySound(Engine::AudioClip* clip, Engine::AudioSource* source,
                                                   Engine::Vector3 position, float pitch,
                                                   ReleaseCondition releaseCondition, bool loop,
                                                   WhenSoundStop whenSoundStop, Engine::GameObject* parent,
                                                   const std::string&) {
    PooledAudioManager* manager = Instance();
    if (manager == nullptr) {
        return nullptr;
    }
    return manager->PlayWatched(clip, source, position, pitch, std::move(releaseCondition), loop,
                                std::move(whenSoundStop), parent);
}

Engine::AudioSource* PooledAudioManager::PlaySoundFlowControl(
    const DataEnum_AudioClipBank* play, const DataEnum_AudioSourceBank* with, Engine::Vector3 position,
    float pitch, ReleaseCondition releaseCondition, bool loop, WhenSoundStop whenSoundStop,
    Engine::GameObject* parent, const std::string&) {
    PooledAudioManager* manager = Instance();
    if (manager == nullptr || play == nullptr || with == nullptr || play->Item() == nullptr) {
        return nullptr;
    }
    Engine::AudioSource* source = manager->ChooseEmitter(*play, with);
    return PlaySound(play->Clip(), source, position, pitch, std::move(releaseCondition), loop,
                     std::move(whenSoundStop), parent);
}

Engine::AudioSource* PooledAudioManager::PlaySoundFlowControl(
    Engine::AudioClip* clip, Engine::Vector3 position, float pitch, ReleaseCondition releaseCondition,
    bool loop, WhenSoundStop whenSoundStop, Engine::GameObject* parent, const std::string& audioSource) {
    PooledAudioManager* manager = Instance();
    if (manager == nullptr) {
        return nullptr;
    }
    return PlaySound(clip, manager->KindOrDefault(audioSource), position, pitch, std::move(releaseCondition),
                     loop, std::move(whenSoundStop), parent);
}

void PooledAudioManager::Init() {
    Engine::SceneManager::Current().DontDestroyOnLoad(gameObject());
    // The maps are emptied before loading, because LoadAllAudioSources puts the first idle
    // emitters into `_pool`. The default template is loaded ahead of it, since one of those
    // emitters is made from it.
    _pool.clear();
    _speakers.clear();
    _speakerReverseLookup.clear();
    // Each handler's identity is the address of the member that stores it, which keeps the two
    // distinct.
    releaseSoundCached_ = Handler(&releaseSoundCached_, &PooledAudioManager::ReleaseSound);
    releaseSpeakerCached_ = Handler(&releaseSpeakerCached_, &PooledAudioManager::ReleaseSpeaker);
    LoadDefaultSource();
    LoadAllAudioSources();
}

Engine::AudioSource* PooledAudioManager::GetAudioSource(const DataEnum_AudioSourceBank& with) {
    // Key and template come from one selector, so a new instance is named after the stack it will
    // later join.
    return TakeSelected(with.PoolKey(), with);
}

Engine::AudioSource* PooledAudioManager::GetAudioSource_SelfManaged(const DataEnum_AudioClipBank* play,
                                                                    const DataEnum_AudioSourceBank* with) {
    if (play == nullptr || play->Item() == nullptr) {
        return nullptr;
    }
    return ChooseEmitter(*play, with);
}

void PooledAudioManager::ReleaseSound(Player<>* item) {
    // A null item, a player of another type and a player without an emitter all end up as a null
    // source and are ignored.
    const auto* player = dynamic_cast<AudioPlayer*>(item);
    Engine::AudioSource* source = player != nullptr ? player->elements.get() : nullptr;
    if (source != nullptr) {
        Shelve(*source, player->audioId);
    }
}

void PooledAudioManager::ReleaseSpeaker(Player<>* item) {
    if (const auto* player = dynamic_cast<AudioPlayer*>(item)) {
        LeaveSpeaker(*player);
    }
    // The speaker is left first, so the channel no longer points at this player when its emitter
    // is shelved.
    ReleaseSound(item);
}

void PooledAudioManager::LeaveSpeaker(const AudioPlayer& item) {
    // A player already replaced on its speaker has left it, so it never clears its successor.
    const auto found = _speakerReverseLookup.find(&item);
    if (found == _speakerReverseLookup.end() || found->second.empty()) {
        return;
    }
    // The slot is emptied before the id is cleared, because the id is the key to the slot.
    _speakers[found->second] = nullptr;
    found->second.clear();
}

// The clip bank is dereferenced here without a test, so each caller checks `play.Item()` first.
Engine::AudioSource* PooledAudioManager::ChooseEmitter(const DataEnum_AudioClipBank& play,
                                                       const DataEnum_AudioSourceBank* with) {
    if (with != nullptr && with->Item() != nullptr) {
        return GetAudioSource(*with);
    }
    const DataEnum_AudioSourceBank& fallback = play.Item()->defaultPrefab;
    return fallback.Item() != nullptr ? GetAudioSource(fallback) : GetAudioSource();
}

void PooledAudioManager::PutOnSpeaker(AudioPlayer& player, const std::string& speaker) {
    player.onRelease.push_back(releaseSpeakerCached_);
    // A reference into an unordered_map survives rehashing, so `current` stays valid even if
    // handlers run by the abort touch the map.
    AudioPlayer*& current = _speakers[speaker];
    if (current != nullptr) {
        // The old player is aborted before the slot is overwritten: a release during the abort
        // then empties the old player's slot and cannot remove the new one.
        current->Abort();
        _speakerReverseLookup[current].clear();
    }
    current = &player;
    // Both directions are written together; LeaveSpeaker finds the slot to empty only through this
    // entry.
    _speakerReverseLookup[&player] = speaker;
}

Player<>::PlayerEvent PooledAudioManager::Handler(const void* identity,
                                                  void (PooledAudioManager::*operation)(Player<>*)) {
    return Player<>::PlayerEvent::Wrap(
        identity, [manager = Engine::Ref<PooledAudioManager>(this), operation](Player<>* item) {
            if (PooledAudioManager* live = manager.get()) {
                (live->*operation)(item);
            }
        });
}

void RegisterPooledAudioManager() {
    // No fields are registered: the stacks and speaker maps are runtime state that Init sets up.
    Engine::Reflect<PooledAudioManager>("PooledAudioManager").Base<MonoSingletonBase>();
}

} // namespace Brambleton::Tools
