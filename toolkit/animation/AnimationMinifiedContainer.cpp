/*
 * Checks a clip entry and, when it can run, copies its settings into the player and starts it with
 * Hold. A refused entry logs an error and leaves the player's fields as they were.
 */
#include "toolkit/animation/AnimationMinifiedContainer.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {

bool AnimationMinifiedContainer::Play(Engine::GameObject*, AnimationMinifiedPlayer& player) {
    const AnimationClipMinified* played = clip.get();
    if (played == nullptr || target.IsNull()) {
        Engine::Log::Error("AnimationMinifiedContainer '" + Name() + "': no " +
                           (played == nullptr ? "clip" : "target") + " to play");
        return false;
    }
    // A pass of no length would divide the clock by zero.
    if (!(played->duration * timeScale > 0)) {
        // The negated comparison also catches NaN, which a `<= 0` test would let through. An
        // unauthored timeScale ends here too: 1 * 0 is not above 0.
        Engine::Log::Error("AnimationMinifiedContainer '" + Name() + "': clip '" + played->name() +
                           "' lasts " + std::to_string(played->duration) + " s at time scale " +
                           std::to_string(timeScale) + "; both must be positive");
        return false;
    }
    // All fields are set before Hold, so the player starts from this entry and not from an earlier
    // one.
    player.elements = clip;
    player.target = target;
    player.scale = timeScale;
    player.Hold();
    return true;
}

void RegisterAnimationMinifiedContainer() {
    Engine::Reflect<AnimationMinifiedContainer>("AnimationMinifiedContainer")
        .Base<Container<>>()
        .Field("clip", &AnimationMinifiedContainer::clip)
        .Field("target", &AnimationMinifiedContainer::target)
        .Field("timeScale", &AnimationMinifiedContainer::timeScale);
}

} // namespace Brambleton::Tools
