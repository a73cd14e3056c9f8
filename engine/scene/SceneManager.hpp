#pragma once
// The loaded scenes: loading by name or build index, replacing or adding, at once or at the end of the
// frame, the active scene, objects kept across loads, and finding components in everything loaded.

#include "engine/core/Result.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class LoadSceneMode { Single, Additive };

// Progress of a scene load that finishes at the end of a frame.
struct AsyncOperation {
    bool isDone = false;
    float progress = 0;
    bool failed = false;
};

class SceneManager {
public:
    // Fills a new scene from its file; the scene goes live once this returns successfully.
    using SceneSource = std::function<Result<void>(Scene& scene, const std::string& path)>;

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    static SceneManager& Current();
    static bool HasCurrent();

    // The build list: scene paths by build index; a scene's name is its file name without extension.
    void SetBuildList(std::vector<std::string> scenePaths);
    const std::vector<std::string>& buildList() const { return buildList_; }
    int BuildIndexOf(const std::string& sceneName) const;
    void SetSceneSource(SceneSource source) { source_ = std::move(source); }
    // Starts what can be made ready for a scene off the main thread, from its file; set by the runtime.
    using ScenePrefetch = std::function<void(const std::string& path)>;
    void SetScenePrefetch(ScenePrefetch prefetch) { prefetch_ = std::move(prefetch); }

    // Gets a scene that will load soon ready (a transition is about to cover the screen and load it):
    // its pictures start decoding at once. A name not in the build list is left for the load to report.
    void PrefetchScene(const std::string& sceneName);

    // Read at once. Inside a frame a single-scene load takes effect at the frame's end (the scenes it
    // replaces hold whatever asked for it, a routine say, which runs on); the scene returned is then not
    // yet loaded.
    Result<Scene*> LoadScene(const std::string& sceneName, LoadSceneMode mode = LoadSceneMode::Single);
    Result<Scene*> LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& sceneName,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    void UnloadScene(Scene* scene);
    // Scene loads requested for this frame happen here, at its end.
    void ProcessPendingLoads();
    // Set by the frame loop while a frame runs its updates and routines.
    void SetInFrame(bool inFrame) { inFrame_ = inFrame; }

    // An empty scene, made when nothing was loaded, so objects always have somewhere to live.
    Scene* GetActiveScene();
    void SetActiveScene(Scene* scene) { active_ = scene; }
    const std::vector<std::unique_ptr<Scene>>& loadedScenes() const { return scenes_; }
    Scene* GetSceneByName(const std::string& name) const;
    int sceneCount() const { return static_cast<int>(scenes_.size()); }

    // Moves the root of this object into the scene that outlives every load.
    void DontDestroyOnLoad(GameObject* object);
    Scene& persistentScene() { return *persistent_; }

    // Listeners, called after a scene went live and after one was unloaded. A listener may add or remove
    // listeners (itself too) while it is called; the change applies from the next notification.
    std::vector<std::function<void(Scene&, LoadSceneMode)>> sceneLoaded;
    std::vector<std::function<void(const std::string& sceneName)>> sceneUnloaded;

    // Every scene's objects, depth first, loaded scenes in order and the persistent one last.
    void ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive) const;
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const;

    void UnloadAll();

private:
    struct PendingLoad {
        std::string path;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> operation;
    };

    Result<Scene*> LoadPath(const std::string& path, LoadSceneMode mode);
    Scene* Commit(std::unique_ptr<Scene> scene, LoadSceneMode mode);
    Result<std::string> PathOf(const std::string& sceneName) const;
    void Unload(std::unique_ptr<Scene> scene);

    std::vector<std::string> buildList_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    std::vector<PendingLoad> pending_;
    std::vector<std::unique_ptr<Scene>> staged_; // read inside a frame, replacing the others at its end
    SceneSource source_;
    ScenePrefetch prefetch_;
    bool inFrame_ = false;
    Scene* active_ = nullptr;
};

template <typename T>
std::vector<T*> SceneManager::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    ForEachObject([&found](GameObject& object) { object.GetComponents(found); }, includeInactive);
    if (!includeInactive) {
        std::erase_if(found, [](T* component) { return !component->enabled(); });
    }
    return found;
}

template <typename T>
T* SceneManager::FindObjectOfType(bool includeInactive) const {
    const std::vector<T*> found = FindObjectsOfType<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
}

} // namespace Engine
