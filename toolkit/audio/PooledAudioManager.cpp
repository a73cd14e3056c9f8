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
namespace {
const auto registration = Engine::Reflect<PooledAudioManager>("PooledAudioManager").Base<MonoSingletonBase>();
} // namespace

AudioPlayer* PooledAudioManager::PlaySound(const DataEnum_AudioClipBank* play,
                                           const DataEnum_AudioSourceBank* with, Engine::Vector3 position,
                                           float pitch, bool loop, Engine::GameObject* parent,
                                           const std::string& speaker) {
    PooledAudioManager* manager = Instance();
    if (manager == nullptr) {
        return nullptr;
    }
    AudioPlayer& player = manager->players_.Take();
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
    if (with == nullptr) {
        with = &play->Item()->defaultPrefab;
    }
    PooledAudioManager* manager = Instance();
    if (manager == nullptr) {
        return false;
    }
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
    source->clip = clip;
    source->pitch = pitch;
    source->loop = loop;
    Place(*source, position, parent);

    player.elements = source;
    player.audioId = source->gameObject()->name();
    player.loop = loop;
    if (speaker.empty()) {
        player.onRelease.push_back(manager->releaseSoundCached_);
    } else {
        manager->PutOnSpeaker(player, speaker);
    }
    player.Hold();
    return true;
}

Engine::AudioSource* PooledAudioManager::PlaySound(Engine::AudioClip* clip,
                                                   const DataEnum_AudioSourceBank* with,
                                                   Engine::Vector3 position, float pitch,
                                                   ReleaseCondition releaseCondition, bool loop,
                                                   WhenSoundStop whenSoundStop, Engine::GameObject* parent) {
    PooledAudioManager* manager = Instance();
    if (manager == nullptr || with == nullptr || clip == nullptr) {
        return nullptr;
    }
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
    if (manager == nullptr || source == nullptr) {
        return nullptr;
    }
    source->clip = clip;
    source->pitch = pitch;
    source->loop = loop;
    Place(*source, position, parent);
    CoroutineHolder::HoldCoroutine(
        manager->AutoRelease(source, loop, std::move(releaseCondition), std::move(whenSoundStop)));
    return source;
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
    Engine::AudioSource* source = audioSource.empty() || !manager->IsSourceExisting(audioSource)
                                      ? manager->GetAudioSource()
                                      : manager->GetAudioSource(audioSource);
    return PlaySound(clip, source, position, pitch, std::move(releaseCondition), loop,
                     std::move(whenSoundStop), parent);
}

void PooledAudioManager::Init() {
    Engine::SceneManager::Current().DontDestroyOnLoad(gameObject());
    _pool.clear();
    _speakers.clear();
    _speakerReverseLookup.clear();
    releaseSoundCached_ = Handler(&releaseSoundCached_, &PooledAudioManager::ReleaseSound);
    releaseSpeakerCached_ = Handler(&releaseSpeakerCached_, &PooledAudioManager::ReleaseSpeaker);

    defaultSource = Engine::Resources::Load<Engine::GameObject>(RESOURCE_PATH);
    if (const Engine::GameObject* source = defaultSource.get()) {
        defaultSourceName = source->name();
    } else {
        Engine::Log::Error("PooledAudioManager: no emitter template at resource '" + RESOURCE_PATH + "'");
    }
    LoadAllAudioSources();
}

void PooledAudioManager::LoadAllAudioSources() {
    if (const Engine::GameObject* source = defaultSource.get()) {
        Warm(*source, defaultSourceName);
    }
    _poolSource.clear();
    for (Engine::GameObject* source : Engine::Resources::LoadAll<Engine::GameObject>(RESOURCE_PATH_FOLDER)) {
        if (source->GetComponent<Engine::AudioSource>() == nullptr) {
            continue;
        }
        _poolSource[source->name()] = source;
        Warm(*source, source->name());
    }
}

Engine::AudioSource* PooledAudioManager::GetAudioSource() {
    if (Engine::AudioSource* idle = PopIdle(defaultSourceName)) {
        return idle;
    }
    const Engine::GameObject* source = defaultSource.get();
    if (source == nullptr) {
        Engine::Log::Error("PooledAudioManager: no default emitter template to play on");
        return nullptr;
    }
    return MakeEmitter(*source, defaultSourceName);
}

Engine::AudioSource* PooledAudioManager::GetAudioSource(const DataEnum_AudioSourceBank& with) {
    if (Engine::AudioSource* idle = PopIdle(with.PoolKey())) {
        return idle;
    }
    const Engine::GameObject* source = with.Template();
    if (source == nullptr) {
        Engine::Log::Error("PooledAudioManager: source bank '" + with.Item()->name() + "' has no template " +
                           std::to_string(with.Index()));
        return nullptr;
    }
    _pool.try_emplace(source->name());
    return MakeEmitter(*source, source->name());
}

Engine::AudioSource* PooledAudioManager::GetAudioSource(const std::string& with) {
    if (Engine::AudioSource* idle = PopIdle(with)) {
        return idle;
    }
    const auto found = _poolSource.find(with);
    const Engine::GameObject* source = found != _poolSource.end() ? found->second.get() : nullptr;
    if (source == nullptr) {
        Engine::Log::Error("PooledAudioManager: no emitter kind '" + with + "'");
        return nullptr;
    }
    return MakeEmitter(*source, with);
}

Engine::AudioSource* PooledAudioManager::GetAudioSource_SelfManaged(const DataEnum_AudioClipBank* play,
                                                                    const DataEnum_AudioSourceBank* with) {
    if (play == nullptr || play->Item() == nullptr) {
        return nullptr;
    }
    return ChooseEmitter(*play, with);
}

bool PooledAudioManager::IsSourceExisting(const std::string& audioSourceLookingFor) const {
    return _poolSource.contains(audioSourceLookingFor);
}

void PooledAudioManager::ReleaseSound(Player<>* item) {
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
    ReleaseSound(item);
}

void PooledAudioManager::LeaveSpeaker(const AudioPlayer& item) {
    // A player already replaced on its speaker has left it, so it never clears its successor.
    const auto found = _speakerReverseLookup.find(&item);
    if (found == _speakerReverseLookup.end() || found->second.empty()) {
        return;
    }
    _speakers[found->second] = nullptr;
    found->second.clear();
}

Engine::Routine PooledAudioManager::AutoRelease(Engine::AudioSource* source, bool loop,
                                                ReleaseCondition updateCondition,
                                                WhenSoundStop whenSoundStop) {
    return Watch(this, source, loop, std::move(updateCondition), std::move(whenSoundStop));
}

Engine::Routine PooledAudioManager::Watch(Engine::Ref<PooledAudioManager> manager,
                                          Engine::Ref<Engine::AudioSource> source, bool loop,
                                          ReleaseCondition updateCondition, WhenSoundStop whenSoundStop) {
    Engine::AudioSource* playing = source.get();
    const Engine::AudioClip* clip = playing != nullptr ? playing->clip.get() : nullptr;
    if (clip == nullptr) {
        co_return;
    }
    const std::uint64_t clipId = clip->GetInstanceID();
    playing->Play();
    // A non-looping sound ends with its clip or, when given a condition, as soon as that holds.
    float remaining = clip->length();
    while (true) {
        co_await Engine::NextFrame{};
        playing = source.get();
        if (playing == nullptr) {
            co_return;
        }
        if (updateCondition && updateCondition(playing)) {
            break;
        }
        if (!loop && (remaining -= Engine::Time::deltaTime()) <= 0) {
            break;
        }
    }
    PooledAudioManager* owner = manager.get();
    if (owner == nullptr) {
        co_return;
    }
    owner->Shelve(*playing, playing->gameObject()->name());
    if (whenSoundStop) {
        whenSoundStop(clipId);
    }
}

Engine::AudioSource* PooledAudioManager::ChooseEmitter(const DataEnum_AudioClipBank& play,
                                                       const DataEnum_AudioSourceBank* with) {
    if (with != nullptr && with->Item() != nullptr) {
        return GetAudioSource(*with);
    }
    const DataEnum_AudioSourceBank& fallback = play.Item()->defaultPrefab;
    return fallback.Item() != nullptr ? GetAudioSource(fallback) : GetAudioSource();
}

Engine::AudioSource* PooledAudioManager::MakeEmitter(const Engine::GameObject& source,
                                                     const std::string& name) {
    Engine::GameObject* instance = Engine::Instantiate(source, transform());
    instance->SetName(name);
    auto* emitter = instance->GetComponentInChildren<Engine::AudioSource>(true);
    if (emitter == nullptr) {
        Engine::Log::Error("PooledAudioManager: emitter template '" + source.name() + "' has no AudioSource");
        return nullptr;
    }
    // The emitter's name is its pool key, also when the source sits below the instance's root.
    emitter->gameObject()->SetName(name);
    return emitter;
}

void PooledAudioManager::Warm(const Engine::GameObject& source, const std::string& name) {
    std::vector<Engine::Ref<Engine::AudioSource>>& stack = _pool[name];
    stack.clear();
    if (Engine::AudioSource* emitter = MakeEmitter(source, name)) {
        emitter->gameObject()->SetActive(false);
        stack.emplace_back(emitter);
    }
}

Engine::AudioSource* PooledAudioManager::PopIdle(const std::string& key) {
    const auto found = _pool.find(key);
    if (found == _pool.end()) {
        return nullptr;
    }
    std::vector<Engine::Ref<Engine::AudioSource>>& stack = found->second;
    while (!stack.empty()) {
        Engine::AudioSource* idle = stack.back().get();
        stack.pop_back();
        if (idle != nullptr) {
            idle->gameObject()->SetActive(true);
            return idle;
        }
    }
    return nullptr;
}

void PooledAudioManager::Shelve(Engine::AudioSource& source, const std::string& key) {
    Engine::GameObject* emitter = source.gameObject();
    emitter->SetActive(false);
    emitter->transform()->SetParent(transform(), true);
    const auto found = _pool.find(key);
    if (found != _pool.end()) {
        found->second.emplace_back(&source);
    }
}

void PooledAudioManager::PutOnSpeaker(AudioPlayer& player, const std::string& speaker) {
    player.onRelease.push_back(releaseSpeakerCached_);
    AudioPlayer*& current = _speakers[speaker];
    if (current != nullptr) {
        current->Abort();
        _speakerReverseLookup[current].clear();
    }
    current = &player;
    _speakerReverseLookup[&player] = speaker;
}

void PooledAudioManager::Place(Engine::AudioSource& source, Engine::Vector3 position,
                               Engine::GameObject* parent) {
    Engine::Transform* placed = source.transform();
    if (parent != nullptr) {
        placed->SetParent(parent->transform(), true);
        placed->SetLocalPosition(position);
    } else {
        placed->SetPosition(position);
    }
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

} // namespace Brambleton::Tools
