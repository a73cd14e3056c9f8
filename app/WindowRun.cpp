#include "app/WindowRun.hpp"

#include "app/ActOnItsOwn.hpp"

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/io/Paths.hpp"
#include "engine/platform/SdlEvents.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/SortingLayerSettings.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace Brambleton::Nookfinder::App {
namespace {

constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;

constexpr int kFallbackRefreshRate = 60;

// Real seconds between two laps. A frame done sooner than the display's frame time waits out the rest:
// presenting waits for the display only where it gives vsync, and elsewhere the loop would spin.
class FrameClock {
public:
    explicit FrameClock(int refreshRate)
        : last_(SDL_GetPerformanceCounter()),
          frameTicks_(SDL_GetPerformanceFrequency() / static_cast<Uint64>(refreshRate)) {}
    float Lap() {
        const Uint64 now = SDL_GetPerformanceCounter();
        const float seconds =
            static_cast<float>(now - last_) / static_cast<float>(SDL_GetPerformanceFrequency());
        last_ = now;
        return seconds;
    }
    void WaitOutFrame() const {
        const Uint64 spent = SDL_GetPerformanceCounter() - last_;
        if (spent < frameTicks_) {
            SDL_Delay(static_cast<Uint32>((frameTicks_ - spent) * 1000 / SDL_GetPerformanceFrequency()));
        }
    }

private:
    Uint64 last_;
    Uint64 frameTicks_;
};

int RefreshRateOf(SDL_Window* window) {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) {
        return kFallbackRefreshRate;
    }
    return mode.refresh_rate;
}

void SaveWindowPicture(Engine::RenderSystem& graphics) {
    const std::filesystem::path file = NextScreenshotFile(Engine::Paths::PersistentDataPath());
    if (Engine::Result<void> saved = graphics.SaveScreenshot(file); !saved) {
        Engine::Log::Error(saved.error());
        return;
    }
    Engine::Log::Info("saved " + file.string());
}

} // namespace

bool LoadContentSettings(Engine::Runtime& runtime) {
    if (Engine::Result<void> layers = Engine::LoadSortingLayerSettings(runtime.assets().root()); !layers) {
        Engine::Log::Error(layers.error());
        return false;
    }
    return true;
}

std::filesystem::path NextScreenshotFile(const std::filesystem::path& folder) {
    for (int number = 1;; ++number) {
        std::filesystem::path file = folder / ("screenshot-" + std::to_string(number) + ".png");
        std::error_code error;
        if (!std::filesystem::exists(file, error)) {
            return file;
        }
    }
}

bool DisplayAvailable() {
    Engine::SdlEvents::ConfigureHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    // SDL falls back to drivers that report a display but show nothing; only a real one counts.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool shows = driver != nullptr && std::strcmp(driver, "offscreen") != 0 &&
                       std::strcmp(driver, "dummy") != 0 && SDL_GetNumVideoDisplays() > 0;
    if (!shows) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    return shows;
}

int RunWindow(const CommandLine& line) {
    Engine::RuntimeOptions options = RuntimeOptionsOf(line);
    // A child plays the acts again and again: each launch hides the things in new places.
    options.seed = line.seed.value_or(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    Engine::Runtime runtime(options);
    if (!LoadContentSettings(runtime)) {
        return 1;
    }
    Engine::Result<std::unique_ptr<Engine::RenderSystem>> graphics =
        Engine::RenderSystem::CreateWindowed("Nookfinder", kWindowWidth, kWindowHeight, line.fullscreen);
    if (!graphics) {
        Engine::Log::Error(graphics.error());
        return 1;
    }
    (*graphics)->Attach(runtime);
    // Real speakers when there are any; otherwise one warning and silence with the same timing.
    Engine::AudioSystem::Open(Engine::AudioSystem::Mode::Auto);
    if (!line.scene.empty()) {
        StartActOnItsOwn(line.scene, runtime.scenes());
    }
    Engine::Result<Engine::Scene*> first =
        line.scene.empty() ? runtime.scenes().LoadScene(0) : runtime.scenes().LoadScene(line.scene);
    if (!first) {
        Engine::Log::Error(first.error());
        return 1;
    }

    runtime.scenes().sceneLoaded.push_back([](Engine::Scene& scene, Engine::LoadSceneMode) {
        Engine::Log::Info("scene " + scene.name() + " loaded");
    });
    Engine::SdlEvents events;
    // A frame drawn by the processor takes about a whole display frame of a core (more with Mesa's
    // threads): at half the display's rate the game leaves the machine room to breathe.
    const int refreshRate = RefreshRateOf((*graphics)->target().window());
    FrameClock clock((*graphics)->target().processorDrawn() ? std::max(1, refreshRate / 2) : refreshRate);
    bool background = false;
    while (!runtime.quitRequested()) {
        const Engine::SdlEventResult happened = events.Pump(runtime.input(), (*graphics)->target().window());
        if (happened.quit) {
            break;
        }
        if (happened.renderReset) {
            (*graphics)->target().ForgetGpuTextures();
        }
        if (happened.renderReset || happened.exposed) {
            (*graphics)->Redraw();
        }
        const bool wasBackground = background;
        background = (background || happened.enteredBackground) && !happened.enteredForeground;
        if (background != wasBackground) {
            Engine::AudioSystem::SetPaused(background);
        }
        if (background) {
            // Nothing runs in the background; wait for the next event instead of spinning.
            SDL_WaitEvent(nullptr);
            clock.Lap();
            continue;
        }
        runtime.Step(clock.Lap());
        // F12 keeps a picture of the window in the data folder (for bug reports and the README).
        if (Engine::Input::GetKeyDown(Engine::KeyCode::F12)) {
            SaveWindowPicture(**graphics);
        }
        clock.WaitOutFrame();
    }
    Engine::AudioSystem::Close();
    return 0;
}

} // namespace Brambleton::Nookfinder::App
