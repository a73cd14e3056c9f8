#pragma once
// The animator triggers a selectable sets as it changes state.

#include <string>

namespace Engine {

struct AnimationTriggers {
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string selectedTrigger = "Selected";
    std::string disabledTrigger = "Disabled";
};

} // namespace Engine
