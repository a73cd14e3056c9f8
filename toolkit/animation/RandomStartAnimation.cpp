/*
 * Moves an object's animation to a random point, on enable or when called by name through
 * reflection. A state machine takes precedence; the legacy animation is tried only without one.
 */
#include "toolkit/animation/RandomStartAnimation.hpp"

#include "engine/animation/Animation.hpp"
#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {

void RandomStartAnimation::OnEnable() {
    if (PlayOnWake) {
        PlayCurrentAnimationAtRandomTime();
    }
}

void RandomStartAnimation::PlayCurrentAnimationAtRandomTime() {
    if (auto* animator = GetComponent<Engine::Animator>()) {
        const Engine::AnimatorStateInfo current = animator->GetCurrentAnimatorStateInfo(0);
        // The current state's own hash is passed back, so the same state plays on and only its
        // time changes: a draw of 0.5 starts it halfway.
        animator->Play(current.fullPathHash, -1, Engine::Random::Range(0.1f, 1.f));
        return;
    }
    auto* animation = GetComponent<Engine::Animation>();
    if (animation == nullptr || animation->clip.get() == nullptr) {
        return;
    }
    // The lookup may find no state, and then nothing moves. Time here runs to the clip's length,
    // not to 1: a length of 4 draws from 0 to 4.
    if (Engine::AnimationState* state = (*animation)[animation->clip->name()]) {
        state->time = Engine::Random::Range(0.f, state->length());
    }
}

void RegisterRandomStartAnimation() {
    Engine::Reflect<RandomStartAnimation>("RandomStartAnimation")
        .Base<Engine::Component>()
        .Field("PlayOnWake", &RandomStartAnimation::PlayOnWake)
        .Method("PlayCurrentAnimationAtRandomTime", &RandomStartAnimation::PlayCurrentAnimationAtRandomTime);
}

} // namespace Brambleton::Tools
