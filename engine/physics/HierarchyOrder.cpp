/*
 * Decides which of two objects comes first in scene order without walking the scenes. Objects in
 * different scenes compare by scene position; within one scene, both are lifted to equal depth and
 * then climbed together until they are siblings.
 */
#include "engine/physics/HierarchyOrder.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"

namespace Engine {
namespace {

int SceneIndexOf(const Scene* scene) {
    const auto& loaded = SceneManager::Current().loadedScenes();
    for (std::size_t index = 0; index < loaded.size(); ++index) {
        if (loaded[index].get() == scene) {
            return static_cast<int>(index);
        }
    }
    // A scene that isn't in the loaded list sorts after all that are.
    return static_cast<int>(loaded.size());
}

// Roots have depth 0.
int DepthOf(const GameObject* object) {
    int depth = 0;
    for (; object->parent() != nullptr; object = object->parent()) {
        ++depth;
    }
    return depth;
}

} // namespace

bool ComesBeforeInScenes(const GameObject& a, const GameObject& b) {
    if (a.scene() != b.scene()) {
        return SceneIndexOf(a.scene()) < SceneIndexOf(b.scene());
    }
    const GameObject* left = &a;
    const GameObject* right = &b;
    int leftDepth = DepthOf(left);
    int rightDepth = DepthOf(right);
    // Bring both to the same depth; meeting the other on the way means it is an ancestor, which comes first.
    for (; leftDepth > rightDepth; --leftDepth) {
        left = left->parent();
        if (left == right) {
            return false;
        }
    }
    for (; rightDepth > leftDepth; --rightDepth) {
        right = right->parent();
        if (right == left) {
            return true;
        }
    }
    if (left == right) {
        return false;
    }
    // Equal depths make both climbs reach the roots together, where both parents are null and the
    // loop ends; sibling indices then compare under a common parent or among the scene's roots.
    while (left->parent() != right->parent()) {
        left = left->parent();
        right = right->parent();
    }
    return left->transform()->GetSiblingIndex() < right->transform()->GetSiblingIndex();
}

} // namespace Engine
