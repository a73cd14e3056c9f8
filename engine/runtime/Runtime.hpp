#pragma once
// The running engine: clock, lifecycle, routines, input, assets and scenes, and the frame loop that
// drives them in a fixed order:
//   network completions -> input events -> Start -> Update -> routine phase -> LateUpdate -> audio -> render
//   -> end-of-frame routines -> deferred destruction -> scene loads.
// One runtime exists at a time; tests make a fresh one each.

#include "engine/input/Input.hpp"
#include "engine/io/Paths.hpp"
#include "engine/platform/SystemLanguage.hpp"
#include "engine/resources/AssetStore.hpp"
#include "engine/routine/RoutineScheduler.hpp"
#include "engine/runtime/Clock.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/scene/SceneManager.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace Engine {

struct RuntimeOptions {
    AppIdentity identity;           // empty: the one the data folder and content lookup already use
    std::filesystem::path content;  // empty: the default content folder
    float fixedStep = 1.0f / 60.0f; // seconds per headless frame
    std::uint64_t seed = 1;
    // Stands in for the device's language (Device::systemLanguage) when set.
    std::optional<SystemLanguage> systemLanguage;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    const RuntimeOptions& options() const { return options_; }
    Clock& clock() { return clock_; }
    Lifecycle& lifecycle() { return lifecycle_; }
    RoutineScheduler& routines() { return routines_; }
    InputState& input() { return input_; }
    AssetStore& assets() { return assets_; }
    SceneManager& scenes() { return scenes_; }

    // One frame of the fixed step (headless), or of the given real duration (window).
    void Step();
    void Step(float realSeconds);

    // Drawing, between LateUpdate and the end of the frame; set by the renderer.
    std::function<void()> render;
    // Called once when the runtime shuts down, before scenes unload (services drop their statics).
    std::vector<std::function<void()>> onShutdown;

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    RuntimeOptions options_;
    Clock clock_;
    Lifecycle lifecycle_;
    RoutineScheduler routines_;
    InputState input_;
    AssetStore assets_;
    SceneManager scenes_;
    bool quitRequested_ = false;
};

} // namespace Engine
