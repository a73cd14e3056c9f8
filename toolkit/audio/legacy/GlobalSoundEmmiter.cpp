/*
 * Plays clips on emitters through the one manager instance, in two ways. The container overload
 * wraps the sound in a reusable SoundContainer whose release handler shelves the emitter again;
 * the other overloads hand clip and emitter to PlayWatched and return the audio source. Without an
 * instance they all return none. `_speakers` points at containers owned by `containers_`, and
 * ReleaseSpeaker empties a speaker's slot when its sound is released.
 */
#include "toolkit/audio/legacy/GlobalSoundEmmiter.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/scene/SceneManager.hpp"

namespace Brambleton::Tools {

GlobalSoundEmmiter::GlobalSoundEmmiter()
    : EmitterPool("GlobalSoundEmmiter", RESOURCE_PATH, RESOURCE_PATH_FOLDER, defaultSource,
                  defaultSourceName) {}

void GlobalSoundEmmiter::Init() {
    Engine::SceneManager::Current().DontDestroyOnLoad(gameObject());
    // Emptied before loading, because the loads below put an idle emitter of each kind into the
    // pool; clearing afterwards would drop them.
    _pool.clear();
    _speakers.clear();
    LoadDefaultSource();
    LoadAllAudioSources();
}

SoundContainer* GlobalSoundEmmiter::PlaySound(const DataEnum_ClipBank* play, const DataEnum_SourceBank* with,
                                              Engine::Vector3 position, float pitch, bool loop,
                                              Engine::GameObject* parent, const std::string& speaker) {
    // Unlike the pooled audio, a missing `with` does not fall back to the bank's default kind.
    if (play == nullptr || with == nullptr || play->Item() == nullptr) {
        return nullptr;
    }
    GlobalSoundEmmiter* manager = Instance();
    if (manager == nullptr) {
        return nullptr;
    }
    // The clip is resolved before an emitter is chosen, so a bad index takes nothing from the
    // pool: index 5 in a bank of 3 clips is logged and ends here.
    Engine::AudioClip* clip = play->Clip();
    if (clip == nullptr) {
        Engine::Log::Error("GlobalSoundEmmiter: clip bank '" + play->Item()->name() + "' has no clip " +
                           std::to_string(play->Index()));
        return nullptr;
    }
    // `with` must be given but may select no bank; ChooseEmitter then falls back.
    Engine::AudioSource* source = manager->ChooseEmitter(*play, *with);
    if (source == nullptr) {
        return nullptr;
    }
    Prepare(*source, clip, position, pitch, loop, parent);

    SoundContainer& container = manager->TakeContainer();
    container.elements = source;
    container.id = source->gameObject()->name();
    container.loop = loop;
    // The container gets one release handler, never both: ReleaseSpeaker ends by calling
    // ReleaseSound, so adding the two would shelve the emitter twice.
    if (speaker.empty()) {
        container.onRelease.push_back(
            SoundContainer::ContainerEvent::Of<&GlobalSoundEmmiter::ReleaseSound>(manager));
    } else {
        manager->PutOnSpeaker(container, speaker);
    }
    container.Hold();
    return &container;
}

Engine::AudioSource* GlobalSoundEmmiter::PlaySound(Engine::AudioClip* clip, const DataEnum_SourceBank* with,
                                                   Engine::Vector3 position, float pitch,
                                                   ReleaseCondition releaseCondition, bool loop,
                                                   WhenSoundStop whenSoundStop, Engine::GameObject* parent) {
    GlobalSoundEmmiter* manager = Instance();
    if (manager == nullptr || with == nullptr || clip == nullptr) {
        return nullptr;
    }
    // A bare clip brings no clip bank and so no `defaultPrefab` to try: an empty selection goes
    // straight to the default kind.
    Engine::AudioSource* source =
        with->Item() != nullptr ? manager->GetAudioSource(*with) : manager->GetAudioSource();
    return manager->PlayWatched(clip, source, position, pitch, std::move(releaseCondition), loop,
                                std::move(whenSoundStop), parent);
}

Engine::AudioSource* GlobalSoundEmmiter::PlaySound(const DataEnum_ClipBank* play,
                                                   const DataEnum_SourceBank* with, Engine::Vector3 position,
                                                   float pitch, ReleaseCondition releaseCondition, bool loop,
                                                   WhenSoundStop whenSoundStop, Engine::GameObject* parent) {
    GlobalSoundEmmiter* manager = Instance();
    if (manager == nullptr || play == nullptr || with == nullptr || play->Item() == nullptr) {
        return nullptr;
    }
    return manager->PlayWatched(play->Clip(), manager->ChooseEmitter(*play, *with), position, pitch,
                                std::move(releaseCondition), loop, std::move(whenSoundStop), parent);
}

Engine::AudioSource* GlobalSoundEmmiter::PlaySound(Engine::AudioClip* clip, Engine::Vector3 position,
                                                   float pitch, ReleaseCondition releaseCondition, bool loop,
                                                   WhenSoundStop whenSoundStop, Engine::GameObject* parent,
                                                   const std::string& audioSource) {
    GlobalSoundEmmiter* manager = Instance();
    if (manager == nullptr) {
        return nullptr;
    }
    return manager->PlayWatched(clip, manager->KindOrDefault(audioSource), position, pitch,
                                std::move(releaseCondition), loop, std::move(whenSoundStop), parent);
}

Engine::AudioSource* GlobalSoundEmmiter::PlaySound(Engine::AudioClip* clip, Engine::AudioSource* source,
                                                   Engine::Vector3 position, float pitch,
                                                   ReleaseCondition releaseCondition, bool loop,
                                                   WhenSoundStop whenSoundStop, Engine::GameObject* parent) {
    GlobalSoundEmmiter* manager = Instance();
    if (manager == nullptr) {
        return nullptr;
    }
    return manager->PlayWatched(clip, source, position, pitch, std::move(releaseCondition), loop,
                                std::move(whenSoundStop), parent);
}

Engine::AudioSource* GlobalSoundEmmiter::GetAudioSource(const DataEnum_SourceBank& with) {
    // The stored name, read without a copy.
    return TakeSelected(with.trigger, with);
}

void GlobalSoundEmmiter::ReleaseSound(const std::string& id, Engine::Ref<Engine::AudioSource>& source) {
    if (Engine::AudioSource* emitter = source.get()) {
        Shelve(*emitter, id);
    }
}

void GlobalSoundEmmiter::ReleaseSpeaker(const std::string& id, Engine::Ref<Engine::AudioSource>& source) {
    // There is no reverse map: the speaker is found by its container's emitter.
    for (auto& [speaker, container] : _speakers) {
        if (container != nullptr && container->elements == source) {
            // The slot is set to none rather than erased, so the speaker's key stays for its next
            // sound.
            container = nullptr;
            break;
        }
    }
    ReleaseSound(id, source);
}

Engine::AudioSource* GlobalSoundEmmiter::ChooseEmitter(const DataEnum_ClipBank& play,
                                                       const DataEnum_SourceBank& with) {
    if (with.Item() != nullptr) {
        return GetAudioSource(with);
    }
    // `play` must have a bank here; both callers have returned already when `play->Item()` is
    // null. The order is the kind in `with`, then the bank's own default, then the manager's
    // default.
    const DataEnum_SourceBank& fallback = play.Item()->defaultPrefab;
    return fallback.Item() != nullptr ? GetAudioSource(fallback) : GetAudioSource();
}

SoundContainer& GlobalSoundEmmiter::TakeContainer() {
    for (const std::unique_ptr<SoundContainer>& made : containers_) {
        if (!made->IsRunning()) {
            // Handlers left from the last sound would run again for the new one, so they go first.
            // The emitter, id and loop flag are not reset here because PlaySound overwrites them.
            made->onRelease.clear();
            made->abort = false;
            made->pause = false;
            made->lifetime = 0;
            return *made;
        }
    }
    // Containers are held by unique_ptr so that their addresses survive growth of the vector;
    // callers and `_speakers` keep plain pointers to them.
    containers_.push_back(std::make_unique<SoundContainer>());
    return *containers_.back();
}

void GlobalSoundEmmiter::PutOnSpeaker(SoundContainer& container, const std::string& speaker) {
    container.onRelease.push_back(
        SoundContainer::ContainerEvent::Of<&GlobalSoundEmmiter::ReleaseSpeaker>(this));
    // A speaker used for the first time gets a null entry here, which then reads the same as a
    // released one.
    SoundContainer*& current = _speakers[speaker];
    if (current != nullptr) {
        current->Abort();
    }
    // Set only after the old sound is aborted. If A plays on a speaker and B arrives, A is aborted
    // and the slot then holds B; a release of A that comes later matches no slot by emitter, so B
    // keeps the speaker.
    current = &container;
}

void RegisterGlobalSoundEmmiter() {
    Engine::Reflect<GlobalSoundEmmiter>("GlobalSoundEmmiter").Base<MonoSingletonBase>();
}

} // namespace Brambleton::Tools
