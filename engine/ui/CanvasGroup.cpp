/*
 * Decides whether a selectable may respond, by walking from its object up to the top of the
 * hierarchy. One enabled group with interactable off is enough to refuse; a group nearer the
 * object cannot allow it again.
 */
#include "engine/ui/CanvasGroup.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/GameObject.hpp"

namespace Engine {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* step = &object; step != nullptr; step = step->parent()) {
        for (const auto& component : step->components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group != nullptr && group->enabled() && !group->interactable) {
                return false;
            }
        }
    }
    return true;
}

void RegisterCanvasGroup() {
    Reflect<CanvasGroup>("CanvasGroup")
        .Base<Component>()
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

} // namespace Engine
