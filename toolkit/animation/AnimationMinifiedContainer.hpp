#pragma once
// A clip entry of an AnimationMinifiedController: which clip, on which object, at which time scale.

#include "toolkit/animation/AnimationClipMinified.hpp"
#include "toolkit/animation/AnimationMinifiedPlayer.hpp"
#include "toolkit/interaction/Container.hpp"

#include "engine/core/Ref.hpp"
#include "engine/scene/GameObject.hpp"

namespace Brambleton::Tools {

class AnimationMinifiedContainer : public Container<AnimationMinifiedPlayer> {
public:
    Engine::Ref<AnimationClipMinified> clip;
    Engine::Ref<Engine::GameObject> target;
    // Must be authored: a pass lasts the clip's duration times this.
    float timeScale = 0;

    // Plays the clip on the entry's own target (`obj` is not used); false, with an error, when the clip
    // or the target is missing or a pass would not last a positive time.
    bool Play(Engine::GameObject* obj, AnimationMinifiedPlayer& player) override;
};

} // namespace Brambleton::Tools
