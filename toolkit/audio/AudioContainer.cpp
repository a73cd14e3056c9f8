/*
 * Plays an authored sound entry through the pooled audio manager and can then take its source out
 * of the pool. Play settles pitch, parent, position and speaker channel before asking the manager
 * for the sound. For a detached entry, ManageSource then makes AutoDelete the release handler,
 * which destroys the source's object when the player is released.
 */
#include "toolkit/audio/AudioContainer.hpp"

#include "toolkit/audio/PooledAudioManager.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/scene/Transform.hpp"

namespace Brambleton::Tools {

bool AudioContainer::Play(Engine::GameObject* obj, AudioPlayer& player) {
    return Play(obj, player, useRandomPitch ? slider.Random() : pitch_);
}

bool AudioContainer::Play(Engine::GameObject* obj, AudioPlayer& player, float pitch) {
    if (play.Clip() == nullptr) {
        return false;
    }
    // The position is taken from the object even when the sound is not attached, so it starts
    // where the object is but does not get it as parent.
    Engine::GameObject* parent = attachToObject ? obj : nullptr;
    const Engine::Vector3 position = obj != nullptr ? obj->transform()->position() : Engine::Vector3{};
    static const std::string noSpeaker;
    const std::string& channel = useSpeaker ? speaker.value : noSpeaker;
    if (!PooledAudioManager::PlaySound(player, &play, &with, position, pitch, loop, parent, channel)) {
        return false;
    }
    if (detachFromPool) {
        ManageSource(player);
    }
    return true;
}

void AudioContainer::ManageSource(AudioPlayer& audio) {
    // Handlers already on the player are dropped, so this has to run after PlaySound and before a
    // caller adds its own.
    audio.onRelease.clear();
    audio.onRelease.push_back(Player<>::PlayerEvent::Of<&AudioContainer::AutoDelete>());
    Engine::AudioSource* source = audio.elements.get();
    // A source that is not attached leaves its present parent, so it no longer moves or is
    // destroyed with it.
    if (!attachToObject && source != nullptr) {
        source->transform()->SetParent(nullptr, true);
    }
}

void AudioContainer::AutoDelete(Player<>* audioPlayer) {
    // Release handlers receive the base player type; null or another kind of player gives null
    // here and is left alone.
    const auto* player = dynamic_cast<AudioPlayer*>(audioPlayer);
    if (player == nullptr) {
        return;
    }
    // The controller plays its players again, so a detached one must not stay on its speaker.
    if (PooledAudioManager* manager = PooledAudioManager::Instance()) {
        manager->LeaveSpeaker(*player);
    }
    // The source is destroyed even when no manager exists, and skipped when it is already gone.
    if (Engine::AudioSource* source = player->elements.get()) {
        Engine::Destroy(source->gameObject());
    }
}

void RegisterAudioContainer() {
    Engine::Reflect<AudioContainer>("AudioContainer")
        .Base<Container<>>()
        .Field("speaker", &AudioContainer::speaker)
        .Field("useSpeaker", &AudioContainer::useSpeaker)
        .Field("play", &AudioContainer::play)
        .Field("with", &AudioContainer::with)
        .Field("useRandomPitch", &AudioContainer::useRandomPitch)
        .Field("detachFromPool", &AudioContainer::detachFromPool)
        .Field("slider", &AudioContainer::slider)
        .Field("attachToObject", &AudioContainer::attachToObject)
        .Field("loop", &AudioContainer::loop)
        .Property("Pitch", &AudioContainer::Pitch, &AudioContainer::SetPitch);
}

} // namespace Brambleton::Tools
