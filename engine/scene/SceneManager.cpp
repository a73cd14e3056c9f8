/*
 * Loads, swaps and unloads scenes, and owns them from the moment they are read. A load by name or
 * build index resolves to a path, LoadPath has the scene source fill a new scene, and Commit makes
 * it live and tells the listeners. Inside a frame a Single load is parked in staged_, and
 * asynchronous requests wait in pending_; ProcessPendingLoads works through both, staged scenes
 * first. The persistent scene is held apart from scenes_, so replacing or unloading scenes does
 * not touch it.
 */
#include "engine/scene/SceneManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/resources/ContentPackages.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/scene/Transform.hpp"

#include <cassert>
#include <filesystem>

namespace Engine {
namespace {

SceneManager* current = nullptr;

std::string SceneNameOf(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

// Visits the object before its children. With includeInactive false, an inactive object hides its
// whole subtree, so starting from a root only objects whose ancestors are all active are reached.
// The size is read again on each pass, so children appended by the visitor are visited too.
void VisitTree(GameObject& object, const std::function<void(GameObject&)>& visit, bool includeInactive) {
    if (!includeInactive && !object.activeSelf()) {
        return;
    }
    visit(object);
    for (std::size_t index = 0; index < object.children().size(); ++index) {
        VisitTree(*object.children()[index], visit, includeInactive);
    }
}

} // namespace

// The persistent scene is live from the start and has build index -1, as it comes from no build
// list entry.
SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", "", -1)) {
    assert(current == nullptr && "only one engine runs at a time");
    current = this;
    persistent_->SetLoaded(true);
}

SceneManager::~SceneManager() {
    // Runs while current is still set, so hooks and listeners called during teardown can still
    // reach Current().
    UnloadAll();
    current = nullptr;
}

SceneManager& SceneManager::Current() {
    assert(current != nullptr && "no engine is running");
    return *current;
}

bool SceneManager::HasCurrent() {
    return current != nullptr;
}

void SceneManager::SetBuildList(std::vector<std::string> scenePaths) {
    buildList_ = std::move(scenePaths);
}

// Compares file names without folder or extension, so "Levels/Intro.scene" is found as "Intro".
// The first match wins; -1 means the name is not listed.
int SceneManager::BuildIndexOf(const std::string& sceneName) const {
    for (std::size_t index = 0; index < buildList_.size(); ++index) {
        if (SceneNameOf(buildList_[index]) == sceneName) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

Result<std::string> SceneManager::PathOf(const std::string& sceneName) const {
    const int index = BuildIndexOf(sceneName);
    if (index < 0) {
        return Fail("Scene '" + sceneName + "' is not in the build list");
    }
    return buildList_[index];
}

Result<Scene*> SceneManager::LoadScene(const std::string& sceneName, LoadSceneMode mode) {
    Result<std::string> path = PathOf(sceneName);
    if (!path) {
        return Fail(path.error());
    }
    return LoadPath(*path, mode);
}

Result<Scene*> SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        return Fail("No scene at build index " + std::to_string(buildIndex));
    }
    return LoadPath(buildList_[buildIndex], mode);
}

void SceneManager::PrefetchScene(const std::string& sceneName) {
    // Prefetching needs the scene's content to have arrived in full and a prefetch function to be
    // set; otherwise the call does nothing and the later load does all the work.
    if (Result<std::string> path = PathOf(sceneName);
        path && ContentPackages::Arrived(*path) >= 1 && prefetch_) {
        prefetch_(*path);
    }
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& sceneName,
                                                             LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    Result<std::string> path = PathOf(sceneName);
    if (!path) {
        Log::Error(path.error());
        // A name that cannot be resolved gives an operation that is already done and failed, so a
        // caller waiting on isDone does not wait forever.
        operation->failed = true;
        operation->isDone = true;
        return operation;
    }
    pending_.push_back({*path, mode, operation});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        auto operation = std::make_shared<AsyncOperation>();
        Log::Error("No scene at build index " + std::to_string(buildIndex));
        operation->failed = true;
        operation->isDone = true;
        return operation;
    }
    return LoadSceneAsync(SceneNameOf(buildList_[buildIndex]), mode);
}

void SceneManager::ProcessPendingLoads() {
    if (!staged_.empty()) {
        // Swapped out before committing, because Commit runs listeners that may stage further
        // scenes, which would invalidate a loop over staged_ itself. When several scenes were
        // staged, each replaces the one before, so the last one remains.
        std::vector<std::unique_ptr<Scene>> staged;
        staged.swap(staged_);
        for (std::unique_ptr<Scene>& scene : staged) {
            Commit(std::move(scene), LoadSceneMode::Single);
        }
    }
    if (pending_.empty()) {
        return;
    }
    std::vector<PendingLoad> loads;
    // Loads still waiting for content are put back into pending_ inside this loop, so it has to
    // run over a separate list. Requests made by listeners during a load also land in pending_ and
    // wait for the next call.
    loads.swap(pending_);
    for (PendingLoad& load : loads) {
        // A scene whose content is still on its way (a story's package in the browser) waits for it.
        if (const float arrived = ContentPackages::Arrived(load.path); arrived < 1) {
            // Waiting for content fills the first 0.9 of the progress: half arrived shows 0.45.
            // The step to 1 is taken once the load has been tried, whether it succeeded or failed.
            load.operation->progress = 0.9f * arrived;
            pending_.push_back(std::move(load));
            continue;
        }
        Result<Scene*> loaded = LoadPath(load.path, load.mode);
        if (!loaded) {
            Log::Error(loaded.error());
            load.operation->failed = true;
        }
        load.operation->progress = 1;
        load.operation->isDone = true;
    }
}

Result<Scene*> SceneManager::LoadPath(const std::string& path, LoadSceneMode mode) {
    if (!source_) {
        return Fail("No scene source is set up to load " + path);
    }
    // Looks for the exact path, not the scene name; a path outside the build list gives -1.
    const int buildIndex = [&] {
        for (std::size_t index = 0; index < buildList_.size(); ++index) {
            if (buildList_[index] == path) {
                return static_cast<int>(index);
            }
        }
        return -1;
    }();
    auto scene = std::make_unique<Scene>(SceneNameOf(path), path, buildIndex);
    // The scene is filled before anything is replaced, so a failing source only discards the new
    // scene and leaves the loaded ones as they were.
    if (Result<void> filled = source_(*scene, path); !filled) {
        return Fail(filled.error());
    }
    // Only Single loads are held back, since they would destroy the scenes whose code is still
    // running. An Additive load destroys nothing and is committed at once, even inside a frame.
    if (mode == LoadSceneMode::Single && inFrame_) {
        return staged_.emplace_back(std::move(scene)).get();
    }
    return Commit(std::move(scene), mode);
}

Scene* SceneManager::Commit(std::unique_ptr<Scene> scene, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // Each scene leaves scenes_ before it is torn down, and the list is checked again every
        // time, so a scene added by a listener during the teardown is removed too.
        while (!scenes_.empty()) {
            std::unique_ptr<Scene> old = std::move(scenes_.back());
            scenes_.pop_back();
            Unload(std::move(old));
        }
    }
    Scene* added = scenes_.emplace_back(std::move(scene)).get();
    if (mode == LoadSceneMode::Single || active_ == nullptr) {
        // The active scene is chosen before SetLoaded, so code that runs as the scene goes live
        // already sees it as active. An Additive scene becomes active only when there was none.
        active_ = added;
    }
    added->SetLoaded(true);
    // A copy: listeners may add or remove listeners while they are called.
    const auto loadedListeners = sceneLoaded;
    for (const auto& listener : loadedListeners) {
        listener(*added, mode);
    }
    return added;
}

// Only scenes in scenes_ are found, so null, the persistent scene or a staged one is ignored.
void SceneManager::UnloadScene(Scene* scene) {
    for (std::size_t index = 0; index < scenes_.size(); ++index) {
        if (scenes_[index].get() == scene) {
            std::unique_ptr<Scene> owned = std::move(scenes_[index]);
            scenes_.erase(scenes_.begin() + static_cast<std::ptrdiff_t>(index));
            Unload(std::move(owned));
            return;
        }
    }
}

void SceneManager::Unload(std::unique_ptr<Scene> scene) {
    // The caller has already taken the scene out of scenes_, so back() is always another scene and
    // active_ does not point at the one being freed.
    if (active_ == scene.get()) {
        active_ = scenes_.empty() ? nullptr : scenes_.back().get();
    }
    // Relies on DestroyNow taking the root out of the scene; without that the count would never
    // reach zero.
    while (scene->rootCount() > 0) {
        Lifecycle::DestroyNow(*scene->roots().back());
    }
    // Copied because the listeners are called after the scene is freed.
    const std::string name = scene->name();
    scene.reset();
    const auto unloadedListeners = sceneUnloaded;
    for (const auto& listener : unloadedListeners) {
        listener(name);
    }
}

// Queued requests are dropped first, then staged and loaded scenes go, and the persistent objects
// last, so they outlive the scenes that may use them. The persistent scene itself stays, only
// emptied.
void SceneManager::UnloadAll() {
    pending_.clear();
    while (!staged_.empty()) {
        std::unique_ptr<Scene> old = std::move(staged_.back());
        staged_.pop_back();
        Unload(std::move(old));
    }
    while (!scenes_.empty()) {
        std::unique_ptr<Scene> old = std::move(scenes_.back());
        scenes_.pop_back();
        Unload(std::move(old));
    }
    if (persistent_ != nullptr) {
        while (persistent_->rootCount() > 0) {
            Lifecycle::DestroyNow(*persistent_->roots().back());
        }
    }
}

// The scene made here joins scenes_ like a loaded one, so the next Single load replaces it, but
// sceneLoaded listeners are not called for it.
Scene* SceneManager::GetActiveScene() {
    if (active_ == nullptr) {
        Scene* empty = scenes_.emplace_back(std::make_unique<Scene>("Untitled", "", -1)).get();
        empty->SetLoaded(true);
        active_ = empty;
    }
    return active_;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& scene : scenes_) {
        if (scene->name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr || object->scene() == nullptr || object->scene() == persistent_.get()) {
        return;
    }
    // Only roots can change scene this way, so the whole tree the object belongs to moves with it,
    // not just the object.
    GameObject* root = object->transform()->root()->gameObject();
    std::unique_ptr<GameObject> owned = root->scene()->DetachRoot(root);
    persistent_->AddRoot(std::move(owned));
}

// The visitor may add objects, as roots are reached by index, but it must not load or unload
// scenes: that would change scenes_ under the outer loop.
void SceneManager::ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive) const {
    for (const auto& scene : scenes_) {
        for (std::size_t index = 0; index < scene->roots().size(); ++index) {
            VisitTree(*scene->roots()[index], visit, includeInactive);
        }
    }
    for (std::size_t index = 0; index < persistent_->roots().size(); ++index) {
        VisitTree(*persistent_->roots()[index], visit, includeInactive);
    }
}

} // namespace Engine
