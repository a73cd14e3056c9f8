#include "app/WindowSession.hpp"

#include "app/ActOnItsOwn.hpp"
#include "app/WindowRun.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/io/Paths.hpp"
#include "engine/render/PictureDecoder.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

namespace Brambleton::Nookfinder::App {
namespace {

// The window's size: the one asked for, made smaller with its proportions kept where the display's usable
// area is smaller, so that a phone's shape can be tried on a desktop.
std::pair<int, int> WindowSize(const CommandLine& line) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return {line.width, line.height};
    }
    const double shrink = std::min(
        {1.0, static_cast<double>(usable.w) / line.width, static_cast<double>(usable.h) / line.height});
    if (shrink < 1.0) {
        Engine::Log::Info("the window of " + std::to_string(line.width) + "x" + std::to_string(line.height) +
                          " is shown at " + std::to_string(static_cast<int>(shrink * 100)) +
                          " % to fit the display");
    }
    return {static_cast<int>(line.width * shrink), static_cast<int>(line.height * shrink)};
}

constexpr int kFallbackRefreshRate = 60;

int RefreshRateOf(SDL_Window* window) {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) {
        return kFallbackRefreshRate;
    }
    return mode.refresh_rate;
}

// A frame drawn by the processor takes about a whole display frame of a core (more with Mesa's
// threads): at half the display's rate the game leaves the machine room to breathe.
int FrameRateFor(Engine::RenderSystem& graphics) {
    const int refreshRate = RefreshRateOf(graphics.target().window());
    return graphics.target().processorDrawn() ? std::max(1, refreshRate / 2) : refreshRate;
}

void SaveWindowPicture(Engine::RenderSystem& graphics) {
    const std::filesystem::path file = NextScreenshotFile(Engine::Paths::PersistentDataPath());
    if (Engine::Result<void> saved = graphics.SaveScreenshot(file); !saved) {
        Engine::Log::Error(saved.error());
        return;
    }
    Engine::Log::Info("saved " + file.string());
}

// The window's own icon, for window managers that do not find it through the menu entry. The game
// plays on without it.
void ShowIcon(Engine::RenderSystem& graphics, const std::filesystem::path& content) {
    Engine::Result<Engine::DecodedPicture> icon = Engine::DecodePictureFile(
        content / "Pictures" / "Icons" / "Nookfinder64.png", Engine::PictureLimits::Content());
    if (!icon) {
        Engine::Log::Warning(icon.error());
        return;
    }
    SDL_SetWindowIcon(graphics.target().window(), icon->pixels.get());
}

} // namespace

FrameClock::FrameClock(int refreshRate)
    : last_(SDL_GetPerformanceCounter()),
      frameTicks_(SDL_GetPerformanceFrequency() / static_cast<Uint64>(refreshRate)) {}

float FrameClock::Lap() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const float seconds = static_cast<float>(now - last_) / static_cast<float>(SDL_GetPerformanceFrequency());
    last_ = now;
    return seconds;
}

void FrameClock::WaitOutFrame() const {
    const Uint64 spent = SDL_GetPerformanceCounter() - last_;
    if (spent < frameTicks_) {
        SDL_Delay(static_cast<Uint32>((frameTicks_ - spent) * 1000 / SDL_GetPerformanceFrequency()));
    }
}

Engine::Result<std::unique_ptr<WindowSession>> WindowSession::Open(const CommandLine& line) {
    Engine::RuntimeOptions options = RuntimeOptionsOf(line);
    // A child plays the acts again and again: each launch hides the things in new places.
    options.seed = line.seed.value_or(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    auto runtime = std::make_unique<Engine::Runtime>(options);
    if (!LoadContentSettings(*runtime)) {
        return Engine::Fail("the content's settings cannot be read");
    }
    const auto [width, height] = WindowSize(line);
    Engine::Result<std::unique_ptr<Engine::RenderSystem>> graphics =
        Engine::RenderSystem::CreateWindowed("Nookfinder", width, height, line.fullscreen);
    if (!graphics) {
        return Engine::Fail(graphics.error());
    }
    (*graphics)->Attach(*runtime);
    ShowIcon(**graphics, runtime->assets().root());
    // Real speakers when there are any; otherwise one warning and silence with the same timing.
    Engine::AudioSystem::Open(Engine::AudioSystem::Mode::Auto);
    std::unique_ptr<WindowSession> session(new WindowSession(std::move(runtime), std::move(*graphics)));
    Engine::SceneManager& scenes = session->runtime_->scenes();
    if (!line.scene.empty()) {
        StartActOnItsOwn(line.scene, scenes);
    }
    Engine::Result<Engine::Scene*> first =
        line.scene.empty() ? scenes.LoadScene(0) : scenes.LoadScene(line.scene);
    if (!first) {
        return Engine::Fail(first.error());
    }
    scenes.sceneLoaded.push_back([](Engine::Scene& scene, Engine::LoadSceneMode) {
        Engine::Log::Info("scene " + scene.name() + " loaded");
    });
    return session;
}

WindowSession::WindowSession(std::unique_ptr<Engine::Runtime> runtime,
                             std::unique_ptr<Engine::RenderSystem> graphics)
    : runtime_(std::move(runtime)), graphics_(std::move(graphics)), clock_(FrameRateFor(*graphics_)) {}

WindowSession::~WindowSession() {
    Engine::AudioSystem::Close();
}

WindowSession::Outcome WindowSession::Step() {
    if (runtime_->quitRequested()) {
        return Outcome::Ended;
    }
    const Engine::SdlEventResult happened = events_.Pump(runtime_->input(), graphics_->target().window());
    if (happened.quit) {
        return Outcome::Ended;
    }
    if (happened.renderReset) {
        graphics_->target().ForgetGpuTextures();
    }
    if (happened.renderReset || happened.exposed) {
        graphics_->Redraw();
    }
    const bool wasBackground = background_;
    background_ = (background_ || happened.enteredBackground) && !happened.enteredForeground;
    if (background_ != wasBackground) {
        Engine::AudioSystem::SetPaused(background_);
        clock_.Lap(); // the time away is no game time
    }
    if (background_) {
        return Outcome::Background;
    }
    runtime_->Step(clock_.Lap());
    // F12 keeps a picture of the window in the data folder (for bug reports and the README).
    if (Engine::Input::GetKeyDown(Engine::KeyCode::F12)) {
        SaveWindowPicture(*graphics_);
    }
    return Outcome::Drew;
}

} // namespace Brambleton::Nookfinder::App
