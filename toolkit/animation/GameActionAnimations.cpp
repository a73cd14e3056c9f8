/*
 * Gives callers one set of overloads for starting animations and sounds. The animation overloads
 * end in a selector's own Play or in the static apply step of DataEnum_Animation; the sound
 * overloads end in the one that takes a single clip. Lists are walked in order, and nothing here
 * waits for one entry to finish before the next starts.
 */
#include "toolkit/animation/GameActionAnimations.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Random.hpp"
#include "engine/scene/GameObject.hpp"

namespace Brambleton::Tools {

void GameActionAnimations::PlayAnimations(std::vector<AnimationTrigger>* toPlay) {
    if (toPlay == nullptr) {
        return;
    }
    for (AnimationTrigger& trigger : *toPlay) {
        PlayAnimations(trigger);
    }
}

void GameActionAnimations::PlayAnimations(AnimationTrigger& toPlay) {
    // The casts pick the overload. Without one, the call would match this same overload exactly
    // and recurse without end.
    switch (toPlay.typeClass) {
    case AnimationTrigger::TypeTrigger::MinMax:
        PlayAnimations(static_cast<DataEnum_Animation_RandomDelayed&>(toPlay));
        break;
    case AnimationTrigger::TypeTrigger::Delayed:
        PlayAnimations(static_cast<DataEnum_Animation_Delayed&>(toPlay));
        break;
    // Any tag other than MinMax and Delayed lands here and plays as the plain selector, so the
    // delay fields have no part in it.
    default:
        PlayAnimations(static_cast<DataEnum_Animation&>(toPlay));
        break;
    }
}

void GameActionAnimations::PlayAnimations(DataEnum_Animation& toPlay) {
    toPlay.Play();
}

void GameActionAnimations::PlayAnimations(DataEnum_Animation_Delayed& toPlay) {
    toPlay.Play();
}

void GameActionAnimations::PlayAnimations(DataEnum_Animation_RandomDelayed& toPlay) {
    toPlay.Play();
}

void GameActionAnimations::PlayAnimations(std::vector<DataEnum_Animation>* toPlay) {
    if (toPlay == nullptr) {
        return;
    }
    // The entries are stored as plain selectors, so there is no tag to dispatch on.
    for (DataEnum_Animation& animation : *toPlay) {
        animation.Play();
    }
}

void GameActionAnimations::PlayAnimations(Engine::Animator* a, const std::string& trigger) {
    // A null state machine is passed on together with a null object, so the apply step receives
    // both as null.
    DataEnum_Animation::Play(a != nullptr ? a->gameObject() : nullptr, a, trigger, true);
}

void GameActionAnimations::PlayAnimations(Engine::GameObject* gm, const std::string& trigger) {
    DataEnum_Animation::Play(gm, gm != nullptr ? gm->GetComponent<Engine::Animator>() : nullptr, trigger,
                             true);
}

void GameActionAnimations::PlayAnimations(Engine::GameObject* gm, Engine::Animator* an,
                                          const std::string& trigger, bool forceEnabled, ParameterType type,
                                          float value) {
    DataEnum_Animation::Play(gm, an, trigger, forceEnabled, type, value);
}

void GameActionAnimations::PlaySound(Engine::AudioSource* s,
                                     const std::vector<Engine::Ref<Engine::AudioClip>>* clip, bool random) {
    if (clip == nullptr) {
        return;
    }
    if (random) {
        // An empty list has no valid index to draw, so it is left before the draw. With three
        // clips the call is Range(0, 3), and the index must come out as 0, 1 or 2.
        if (!clip->empty()) {
            PlaySound(
                s, (*clip)[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(clip->size())))]
                       .get());
        }
        return;
    }
    for (const Engine::Ref<Engine::AudioClip>& each : *clip) {
        PlaySound(s, each.get());
    }
}

void GameActionAnimations::PlaySound(Engine::AudioSource* s,
                                     const std::vector<Engine::Ref<Engine::AudioClip>>* clip) {
    PlaySound(s, clip, false);
}

void GameActionAnimations::PlaySound(Engine::AudioSource* s, Engine::AudioClip* clip) {
    // Both list forms end here, so an empty entry in a list is skipped and the rest still play.
    if (s == nullptr || clip == nullptr) {
        return;
    }
    // The clip is assigned before the start because Play takes no clip and uses the one set on the
    // source.
    s->clip = clip;
    s->Play();
}

} // namespace Brambleton::Tools
