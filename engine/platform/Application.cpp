/*
 * Routes requests to open an address or fill the clipboard to a handler installed at run time or,
 * when none is set, to SDL. Each handler sits in one process-wide slot that its setter overwrites
 * and the request reads afresh, so a change takes effect from the next call. Failures, with SDL's
 * error text where SDL refused, come back as a Result.
 */
#include "engine/platform/Application.hpp"

#include "engine/io/Paths.hpp"
#include "engine/runtime/Runtime.hpp"

#include <SDL_clipboard.h>
#include <SDL_error.h>
#include <SDL_hints.h>
#include <SDL_misc.h>
#include <SDL_platform.h>

namespace Engine {
namespace {

// Being local to the function, the slot is built on first use, so start-up code in another file
// can already install an opener.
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

Application::ClipboardWriter& InstalledClipboard() {
    static Application::ClipboardWriter writer;
    return writer;
}

} // namespace

Result<void> Application::SetClipboardText(const std::string& text) {
    if (const ClipboardWriter& writer = InstalledClipboard()) {
        return writer(text);
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        return Fail(std::string("cannot put the text on the clipboard: ") + SDL_GetError());
    }
    return {};
}

void Application::SetClipboardWriter(ClipboardWriter writer) {
    InstalledClipboard() = std::move(writer);
}

std::string Application::platformName() {
    return SDL_GetPlatform();
}

Result<void> Application::OpenURL(const std::string& url) {
    if (url.empty()) {
        return Fail("no address to open");
    }
    // The empty check comes first, so an installed opener is never handed an empty address.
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
