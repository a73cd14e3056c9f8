#pragma once
// What the game asks of the platform beyond its window: opening an address (store pages, web links,
// "mailto:"), the clipboard and quitting. Addresses open through SDL_OpenURL unless an opener is installed,
// which is how tests and headless runs see what would have opened without starting a browser.

#include "engine/core/Result.hpp"

#include <functional>
#include <string>

namespace Engine {

class Application {
public:
    using UrlOpener = std::function<Result<void>(const std::string& url)>;
    using ClipboardWriter = std::function<Result<void>(const std::string& text)>;

    // Hands the address to the platform. An empty address opens nothing and fails.
    static Result<void> OpenURL(const std::string& url);
    // Replaces the platform's opener until it is set back to an empty one.
    static void SetUrlOpener(UrlOpener opener);

    // The identifier the application is published under ("com.example.game"), as the program's runtime
    // options name it.
    static const std::string& identifier();

    // Puts a text on the system clipboard through SDL unless a writer is installed (tests, headless runs).
    static Result<void> SetClipboardText(const std::string& text);
    static void SetClipboardWriter(ClipboardWriter writer);

    // The platform's name as SDL gives it ("Linux", "Windows", "Android", ...).
    static std::string platformName();

    // Asks the running engine to stop after the current frame; nothing without one.
    static void Quit();
    // Keeps Android's back button from leaving the application by itself: the game answers it.
    static void TrapBackButton();
};

} // namespace Engine
