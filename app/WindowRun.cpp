/*
 * Helpers around a windowed run, some of them shared with the headless commands. RunWindow relies
 * on WindowSession::Open for the setup and hands the session to RunFrames, which paces it.
 */
#include "app/WindowRun.hpp"

#include "app/WindowSession.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/SdlEvents.hpp"
#include "engine/render/SortingLayerSettings.hpp"
#include "engine/runtime/Runtime.hpp"

#include <SDL.h>

#include <cstring>

namespace Brambleton::Nookfinder::App {

bool LoadContentSettings(Engine::Runtime& runtime) {
    if (Engine::Result<void> layers = Engine::LoadSortingLayerSettings(runtime.assets().root()); !layers) {
        Engine::Log::Error(layers.error());
        return false;
    }
    return true;
}

std::filesystem::path NextScreenshotFile(const std::filesystem::path& folder) {
    // Gaps are filled: with 1 and 3 present, the result is 2. A folder that cannot be examined
    // makes exists return false, which ends the search with a name instead of an exception.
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
    // Only a refusal undoes the start above; on success the video subsystem stays up for the
    // window that follows.
    if (!shows) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    return shows;
}

int RunWindow(const CommandLine& line) {
    Engine::Result<std::unique_ptr<WindowSession>> session = WindowSession::Open(line);
    if (!session) {
        Engine::Log::Error(session.error());
        return 1;
    }
    // RunFrames takes ownership, since in the browser the session outlives this call.
    RunFrames(std::move(*session));
    return 0;
}

} // namespace Brambleton::Nookfinder::App
