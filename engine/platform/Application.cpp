#include "engine/platform/Application.hpp"

#include "engine/io/Paths.hpp"
#include "engine/runtime/Runtime.hpp"

#include <SDL_error.h>
#include <SDL_hints.h>
#include <SDL_misc.h>

namespace Engine {
namespace {

Application::UrlOpener& InstalledOpener() {
    static Application::UrlOpener opener;
    return opener;
}

Result<void> OpenWithSdl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        return Fail("cannot open '" + url + "': " + SDL_GetError());
    }
    return {};
}

} // namespace

Result<void> Application::OpenURL(const std::string& url) {
    if (url.empty()) {
        return Fail("no address to open");
    }
    const UrlOpener& opener = InstalledOpener();
    return opener ? opener(url) : OpenWithSdl(url);
}

void Application::SetUrlOpener(UrlOpener opener) {
    InstalledOpener() = std::move(opener);
}

const std::string& Application::identifier() {
    return Paths::Identity().identifier;
}

void Application::Quit() {
    if (Runtime::HasCurrent()) {
        Runtime::Current().Quit();
    }
}

void Application::TrapBackButton() {
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

} // namespace Engine
