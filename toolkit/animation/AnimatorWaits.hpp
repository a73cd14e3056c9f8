#pragma once
// Routines that wait for the end of the state an animation state machine plays when they start.

#include "engine/animation/Animator.hpp"
#include "engine/core/Ref.hpp"
#include "engine/routine/Routine.hpp"

#include <functional>

namespace Brambleton::Tools::Extensions {

// Waits the length in seconds (scaled time) of the layer's current state; at once without an animator.
Engine::Routine WaitAnimationEnd(Engine::Ref<Engine::Animator> a, int layerIndex = 0);
// Checks once a frame, from the start, and ends when the predicate holds or the current state's length
// has passed in game time.
Engine::Routine WaitUntilOrAnimationEnd(Engine::Ref<Engine::Animator> a, std::function<bool()> predicate,
                                        int layerIndex = 0);

} // namespace Brambleton::Tools::Extensions
