/*
 * Keeps a scene's root objects in order and switches their lifecycle on or off as the scene is
 * loaded or unloaded. Roots enter through AddRoot and leave through DetachRoot, which pass
 * ownership as unique pointers.
 */
#include "engine/scene/Scene.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Lifecycle.hpp"

#include <algorithm>

namespace Engine {

Scene::Scene(std::string name, std::string path, int buildIndex)
    : name_(std::move(name)), path_(std::move(path)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

void Scene::SetLoaded(bool loaded) {
    if (loaded_ == loaded) {
        return;
    }
    // Stored before the refresh, so hooks that ask isLoaded() get the new state.
    loaded_ = loaded;
    for (std::size_t index = 0; index < roots_.size(); ++index) {
        Lifecycle::Refresh(*roots_[index]);
    }
}

GameObject* Scene::AddRoot(std::unique_ptr<GameObject> object, int index) {
    GameObject* added = object.get();
    added->parent_ = nullptr;
    // With three roots, index 1 inserts before the second, while -1 or 3 appends.
    const auto position = index < 0 || index >= rootCount() ? roots_.end() : roots_.begin() + index;
    roots_.insert(position, std::move(object));
    // Every object of the subtree now belongs to this scene.
    std::vector<GameObject*> pending{added};
    while (!pending.empty()) {
        GameObject* object = pending.back();
        pending.pop_back();
        object->scene_ = this;
        for (const auto& child : object->children_) {
            pending.push_back(child.get());
        }
    }
    Lifecycle::Refresh(*added);
    return added;
}

// Returns null if the object is not a root here. The detached object still points to this scene
// until the caller places it elsewhere.
std::unique_ptr<GameObject> Scene::DetachRoot(const GameObject* object) {
    const int index = IndexOfRoot(object);
    if (index < 0) {
        return nullptr;
    }
    std::unique_ptr<GameObject> detached = std::move(roots_[index]);
    roots_.erase(roots_.begin() + index);
    return detached;
}

int Scene::IndexOfRoot(const GameObject* object) const {
    const auto found = std::find_if(roots_.begin(), roots_.end(),
                                    [object](const auto& root) { return root.get() == object; });
    return found == roots_.end() ? -1 : static_cast<int>(found - roots_.begin());
}

} // namespace Engine
