/*
 * Builds the engine from its options and runs it frame by frame. Construction settles the content
 * folder, registers the engine's types, reads the list of scenes and gives the scene manager
 * callbacks that read scene files below that folder. Step advances the clock before anything else,
 * so the later phases share one frame time, and then passes control through the subsystems in
 * turn. A file-level pointer makes the live runtime reachable for code that holds no reference to
 * it.
 */
#include "engine/runtime/Runtime.hpp"

#include "engine/RegisterEngine.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/data/JsonText.hpp"
#include "engine/data/ObjectReader.hpp"
#include "engine/data/TypeRegistry.hpp"
#include "engine/io/FileIO.hpp"
#include "engine/io/Paths.hpp"
#include "engine/net/Http.hpp"

#include <nlohmann/json.hpp>

#include <cassert>

namespace Engine {
namespace {

Runtime* current = nullptr;

// The program says who it is before its content folder is looked up (the lookup's variable and the
// source tree's folder are the program's own).
std::filesystem::path ContentFolder(const RuntimeOptions& options) {
    if (!options.identity.application.empty()) {
        Paths::SetIdentity(options.identity);
    }
    Result<std::filesystem::path> found =
        options.content.empty() ? Paths::FindContent() : Paths::CheckContentFolder(options.content);
    // A failed lookup is logged but not fatal: construction goes on with the path that was asked
    // for, or the default one.
    if (!found) {
        Log::Error(found.error());
        return options.content.empty() ? Paths::ContentPath() : options.content;
    }
    return *found;
}

// The build list names the scenes by build index: {"scenes": ["Scenes/Start.json", ...]}.
std::vector<std::string> ReadBuildList(const std::filesystem::path& content) {
    const std::filesystem::path file = content / "BuildList.json";
    if (!FileExists(file)) {
        return {};
    }
    Result<std::string> text = ReadAllText(file);
    // A read error is carried over into parsed, so the one check below reports both kinds of
    // failure.
    Result<nlohmann::json> parsed = text ? ParseJson(*text) : Result<nlohmann::json>(Fail(text.error()));
    std::vector<std::string> scenes;
    if (!parsed) {
        Log::Error(file.string() + ": " + parsed.error());
        return scenes;
    }
    const nlohmann::json& data = *parsed;
    if (!data.is_object() || !data.contains("scenes") || !data["scenes"].is_array()) {
        Log::Error(file.string() + ": a build list is {\"scenes\": [\"Scenes/Name.json\", ...]}");
        return scenes;
    }
    for (const auto& entry : data["scenes"]) {
        if (entry.is_string()) {
            scenes.push_back(entry.get<std::string>());
        } else {
            // A rejected entry takes up no index: ["A.json", 5, "B.json"] gives B.json index 1.
            Log::Error(file.string() + ": scene entries are paths, got " + JsonExcerpt(entry));
        }
    }
    return scenes;
}

} // namespace

// Members initialise in declaration order, so options_ is filled before ContentFolder reads it;
// the parameter has been moved from by then.
Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)), routines_(clock_), assets_(ContentFolder(options_)) {
    assert(current == nullptr && "only one engine runs at a time");
    current = this;
    Random::InitState(options_.seed);
    RegisterEngine(); // the layers above registered theirs before they made the runtime
    for (const std::string& conflict : TypeRegistry::Instance().Conflicts()) {
        Log::Error(conflict);
    }
    scenes_.SetBuildList(ReadBuildList(assets_.root()));
    scenes_.SetSceneSource([this](Scene& scene, const std::string& path) {
        return ReadSceneFile(scene, assets_.root() / path, path);
    });
    scenes_.SetScenePrefetch(
        [this](const std::string& path) { PrefetchSceneFile(assets_.root() / path, path); });
    // A scene that replaces the others lets go of the pictures only they used.
    scenes_.sceneLoaded.push_back([this](Scene&, LoadSceneMode mode) {
        if (mode == LoadSceneMode::Single) {
            assets_.ReleaseUnusedPictures();
        }
    });
}

// Hooks and scene unloading run while current is still set, so the code they call can reach
// Runtime::Current().
Runtime::~Runtime() {
    for (auto& hook : onShutdown) {
        hook();
    }
    scenes_.UnloadAll();
    current = nullptr;
}

Runtime& Runtime::Current() {
    assert(current != nullptr && "no engine is running");
    return *current;
}

bool Runtime::HasCurrent() {
    return current != nullptr;
}

void Runtime::Step() {
    Step(options_.fixedStep);
}

void Runtime::Step(float realSeconds) {
    clock_.Advance(realSeconds);
    scenes_.SetInFrame(true);
    Http::DeliverCompletions();
    input_.BeginFrame();
    lifecycle_.RunStart();
    lifecycle_.RunUpdate();
    routines_.RunRoutinePhase();
    lifecycle_.RunLateUpdate();
    // Audio gets the unscaled time, so timeScale does not slow it.
    AudioSystem::Update(clock_.unscaledDeltaTime);
    // Calling an empty std::function would throw, and a headless run may have no renderer.
    if (render) {
        render();
    }
    // Queued destruction waits until the end-of-frame routines have run.
    routines_.RunEndOfFrame();
    lifecycle_.FlushDestroyQueue();
    scenes_.SetInFrame(false);
    scenes_.ProcessPendingLoads();
}

} // namespace Engine
