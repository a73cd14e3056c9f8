#pragma once
// A component through which events authored in animation clips fire selectors.

#include "toolkit/interaction/Selector.hpp"

#include "engine/scene/Component.hpp"

#include <vector>

namespace Brambleton::Tools {

class AnimationEvent : public Engine::Component {
public:
    std::vector<Selector> onAnimationEvent;

    void FireAll();
    // Fires the selector at `index` clamped into the list; nothing when the list is empty.
    void FireEvent(int index);
};

} // namespace Brambleton::Tools
