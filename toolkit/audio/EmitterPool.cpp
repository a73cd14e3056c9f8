/*
 * Keeps idle audio emitters in stacks keyed by name and lends them out for sounds. An emitter is
 * popped from its stack or instantiated, set up by Prepare, watched by a routine until its sound
 * ends, then switched off, parented back home and pushed onto the stack of its object's name. That
 * name is therefore the way back and must not change while the emitter is out. LoadDefaultSource
 * has to come before LoadAllAudioSources for the default kind to be warmed with the freshly loaded
 * template.
 */
#include "toolkit/audio/EmitterPool.hpp"

#include "toolkit/core/routine/CoroutineHolder.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Log.hpp"
#include "engine/data/Instantiate.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/Transform.hpp"

namespace Brambleton::Tools {

// The default template and its name stay with the caller and are held by pointer, so both must
// outlive the pool, and a change on either side is seen by the other.
EmitterPool::EmitterPool(std::string owner, std::string resourcePath, std::string folder,
                         Engine::Ref<Engine::GameObject>& defaultSource, std::string& defaultSourceName)
    : owner_(std::move(owner)), resourcePath_(std::move(resourcePath)), folder_(std::move(folder)),
      defaultSource_(&defaultSource), defaultSourceName_(&defaultSourceName) {}

void EmitterPool::LoadDefaultSource() {
    *defaultSource_ = Engine::Resources::Load<Engine::GameObject>(resourcePath_);
    // The name is replaced only when the load succeeds; after a failure the previous name stays
    // beside an empty template.
    if (const Engine::GameObject* source = defaultSource_->get()) {
        *defaultSourceName_ = source->name();
    } else {
        Engine::Log::Error(owner_ + ": no emitter template at resource '" + resourcePath_ + "'");
    }
}

void EmitterPool::LoadAllAudioSources() {
    if (const Engine::GameObject* source = defaultSource_->get()) {
        Warm(*source, *defaultSourceName_);
    }
    // Only the templates are forgotten here. Stacks for kinds outside the folder, such as those
    // TakeOrMake opened, are kept.
    _poolSource.clear();
    for (Engine::GameObject* source : Engine::Resources::LoadAll<Engine::GameObject>(folder_)) {
        // Objects in the folder without an audio source are not emitter kinds and get no entry.
        if (source->GetComponent<Engine::AudioSource>() == nullptr) {
            continue;
        }
        _poolSource[source->name()] = source;
        Warm(*source, source->name());
    }
}

Engine::AudioSource* EmitterPool::GetAudioSource() {
    // The stack is tried before the template, so an idle emitter can still be lent when the
    // template is gone.
    if (Engine::AudioSource* idle = PopIdle(*defaultSourceName_)) {
        return idle;
    }
    const Engine::GameObject* source = defaultSource_->get();
    if (source == nullptr) {
        Engine::Log::Error(owner_ + ": no default emitter template to play on");
        return nullptr;
    }
    return MakeEmitter(*source, *defaultSourceName_);
}

Engine::AudioSource* EmitterPool::GetAudioSource(const std::string& with) {
    if (Engine::AudioSource* idle = PopIdle(with)) {
        return idle;
    }
    const auto found = _poolSource.find(with);
    // A kind that was never loaded and one whose template is gone both give null, and end in the
    // same error.
    const Engine::GameObject* source = found != _poolSource.end() ? found->second.get() : nullptr;
    if (source == nullptr) {
        Engine::Log::Error(owner_ + ": no emitter kind '" + with + "'");
        return nullptr;
    }
    return MakeEmitter(*source, with);
}

bool EmitterPool::IsSourceExisting(const std::string& audioSourceLookingFor) const {
    return _poolSource.contains(audioSourceLookingFor);
}

Engine::AudioSource* EmitterPool::KindOrDefault(const std::string& audioSource) {
    // An unknown kind falls back to the default here without an error, while GetAudioSource with
    // that name would log one. Only kinds loaded from the folder count as existing.
    return audioSource.empty() || !IsSourceExisting(audioSource) ? GetAudioSource()
                                                                 : GetAudioSource(audioSource);
}

Engine::AudioSource* EmitterPool::TakeOrMake(const std::string& key, const Engine::GameObject* source) {
    // An idle emitter under the key is enough, so the template may be null as long as the stack
    // has one left.
    if (Engine::AudioSource* idle = PopIdle(key)) {
        return idle;
    }
    if (source == nullptr) {
        return nullptr;
    }
    // Opens a stack for this kind if there is none and leaves an existing one as it is. Without it
    // Shelve would find no stack for the emitter later, and it could not be reused.
    _pool.try_emplace(source->name());
    return MakeEmitter(*source, source->name());
}

void EmitterPool::NoTemplate(const std::string& bank, int index) const {
    Engine::Log::Error(owner_ + ": source bank '" + bank + "' has no template " + std::to_string(index));
}

Engine::AudioSource* EmitterPool::PlayWatched(Engine::AudioClip* clip, Engine::AudioSource* source,
                                              Engine::Vector3 position, float pitch,
                                              ReleaseCondition releaseCondition, bool loop,
                                              WhenSoundStop whenSoundStop, Engine::GameObject* parent) {
    // Passes on a failed lookup, so callers can hand over the result of a getter unchecked.
    if (source == nullptr) {
        return nullptr;
    }
    // Has to come before the routine, which reads the clip from the source and starts playback
    // itself.
    Prepare(*source, clip, position, pitch, loop, parent);
    CoroutineHolder::HoldCoroutine(
        AutoRelease(source, loop, std::move(releaseCondition), std::move(whenSoundStop)), source);
    return source;
}

Engine::Routine EmitterPool::AutoRelease(Engine::AudioSource* source, bool loop,
                                         ReleaseCondition updateCondition, WhenSoundStop whenSoundStop) {
    // The home goes along as a reference that can be tested after the wait, since the pool may be
    // gone by the time the sound ends.
    return Watch(&Home(), *source, loop, std::move(updateCondition), std::move(whenSoundStop));
}

Engine::Routine EmitterPool::Watch(Engine::Ref<Engine::Component> home, Engine::AudioSource& source,
                                   bool loop, ReleaseCondition updateCondition, WhenSoundStop whenSoundStop) {
    const Engine::AudioClip* clip = source.clip.get();
    if (clip == nullptr) {
        co_return;
    }
    // The id is taken up front, so the callback still gets the clip that was started if the
    // source's clip is changed meanwhile.
    const std::uint64_t clipId = clip->GetInstanceID();
    source.Play();
    // A non-looping sound ends with its clip or, when given a condition, as soon as that holds.
    float remaining = clip->length();
    while (true) {
        co_await Engine::NextFrame{};
        // Tested before the countdown and for looping sounds too. A looping sound without a
        // condition does not leave this loop by itself.
        if (updateCondition && updateCondition(&source)) {
            break;
        }
        // Looping skips the subtraction altogether. A 0.05 second clip at 0.02 second frames
        // leaves 0.03, 0.01, then -0.01, and ends on the third frame.
        if (!loop && (remaining -= Engine::Time::deltaTime()) <= 0) {
            break;
        }
    }
    auto* owner = dynamic_cast<EmitterPool*>(home.get());
    // With its home gone there is no stack to return to, so the emitter is left alone and the
    // callback is not called.
    if (owner == nullptr) {
        co_return;
    }
    // Shelved before the callback, so a sound started from there can already reuse this emitter.
    owner->Shelve(source, source.gameObject()->name());
    if (whenSoundStop) {
        whenSoundStop(clipId);
    }
}

Engine::AudioSource* EmitterPool::MakeEmitter(const Engine::GameObject& source, const std::string& name) {
    // New emitters start under the home, the same parent Shelve returns them to.
    Engine::GameObject* instance = Engine::Instantiate(source, Home().transform());
    instance->SetName(name);
    auto* emitter = instance->GetComponentInChildren<Engine::AudioSource>(true);
    if (emitter == nullptr) {
        Engine::Log::Error(owner_ + ": emitter template '" + source.name() + "' has no AudioSource");
        return nullptr;
    }
    // The emitter's name is its pool key, also when the source sits below the instance's root.
    emitter->gameObject()->SetName(name);
    return emitter;
}

void EmitterPool::Warm(const Engine::GameObject& source, const std::string& name) {
    std::vector<Engine::Ref<Engine::AudioSource>>& stack = _pool[name];
    // Warming starts the stack over, so afterwards it holds one fresh emitter, or none if the
    // template has no audio source.
    stack.clear();
    if (Engine::AudioSource* emitter = MakeEmitter(source, name)) {
        // Idle emitters are kept inactive; PopIdle switches them on as it lends them.
        emitter->gameObject()->SetActive(false);
        stack.emplace_back(emitter);
    }
}

Engine::AudioSource* EmitterPool::PopIdle(const std::string& key) {
    const auto found = _pool.find(key);
    if (found == _pool.end()) {
        return nullptr;
    }
    std::vector<Engine::Ref<Engine::AudioSource>>& stack = found->second;
    while (!stack.empty()) {
        // The emitter shelved last is lent first. One that was destroyed while idle reads as null
        // and is dropped, and the search goes on to the next.
        Engine::AudioSource* idle = stack.back().get();
        stack.pop_back();
        if (idle != nullptr) {
            idle->gameObject()->SetActive(true);
            return idle;
        }
    }
    return nullptr;
}

void EmitterPool::Shelve(Engine::AudioSource& source, const std::string& key) {
    Engine::GameObject* emitter = source.gameObject();
    emitter->SetActive(false);
    // Brings an emitter that was attached to a playing object back home, so that it does not
    // perish with that object.
    emitter->transform()->SetParent(Home().transform(), true);
    const auto found = _pool.find(key);
    // No stack is opened here: the key must already be known from Warm or TakeOrMake.
    if (found != _pool.end()) {
        found->second.emplace_back(&source);
    }
}

void EmitterPool::Prepare(Engine::AudioSource& source, Engine::AudioClip* clip, Engine::Vector3 position,
                          float pitch, bool loop, Engine::GameObject* parent) {
    // A reused emitter still carries the settings of its last sound, so clip, pitch and loop are
    // all written for each play.
    source.clip = clip;
    source.pitch = pitch;
    source.loop = loop;
    Engine::Transform* placed = source.transform();
    // The position is local to a parent when one is given and a world position otherwise. Under an
    // unrotated, unscaled parent at (5, 0, 0), a position of (0, 1, 0) ends up at (5, 1, 0).
    if (parent != nullptr) {
        placed->SetParent(parent->transform(), true);
        placed->SetLocalPosition(position);
    } else {
        placed->SetPosition(position);
    }
}

} // namespace Brambleton::Tools
