#pragma once
// Fades, disables or makes click-through a whole user-interface subtree at once.

#include "engine/scene/Component.hpp"

namespace Engine {

class GameObject;

class CanvasGroup : public Component {
public:
    // Multiplies the alpha of every graphic below.
    float alpha = 1.0f;
    // False makes every selectable below non-interactable.
    bool interactable = true;
    // False lets pointers pass through every graphic below.
    bool blocksRaycasts = true;

    // Whether the enabled groups on the object and above it leave its selectables interactable.
    static bool AllowsInteraction(const GameObject& object);
};

} // namespace Engine
