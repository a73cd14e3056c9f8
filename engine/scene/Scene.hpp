#pragma once
// A loaded scene: it owns its root objects (and through them every object in it).

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, std::string path, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    int buildIndex() const { return buildIndex_; }
    // Loaded scenes run their objects' lifecycle; a scene still being built or unloaded does not.
    bool isLoaded() const { return loaded_; }
    void SetLoaded(bool loaded);

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }

    GameObject* AddRoot(std::unique_ptr<GameObject> object, int index = -1);
    std::unique_ptr<GameObject> DetachRoot(const GameObject* object);
    int IndexOfRoot(const GameObject* object) const;

private:
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::string name_;
    std::string path_;
    int buildIndex_;
    bool loaded_ = false;
};

} // namespace Engine
