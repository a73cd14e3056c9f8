#pragma once
// The program's command line: subcommand and options, parsed into values or a message for the user.

#include "engine/core/Result.hpp"
#include "engine/platform/SystemLanguage.hpp"
#include "engine/runtime/Runtime.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Brambleton::Nookfinder::App {

struct CommandLine {
    std::string command = "play"; // play, run, progress, check-content, autoplay, --version, --help
    bool headless = false;
    bool fullscreen = false; // play: the window covers the display
    bool dev = false;        // the development tools (the menu's unlock and delete buttons)
    std::string scene;
    int frames = 0;
    std::string content;
    std::string dataDir;
    std::string screenshot; // a PNG of the last frame, for headless runs
    int maxTexture = 0;     // run: the largest texture side, as on a small GPU (0: the renderer's own)
    int width = 1280;       // play, run, autoplay: the size of the screen the pictures are drawn for
    int height = 720;
    std::string screenshots;   // autoplay: a folder for a PNG at each find and at each victory
    std::string until = "act"; // autoplay from the menu: act, story or all
    int story = 0;             // autoplay from the menu: 1-5, or 0 for each story in turn
    bool reset = false;        // progress: erase the progress first
    bool unlockAll = false;    // progress: open every locked act as won
    bool fix = false;          // check-content: write the corrections into the scene files
    // check-content: build-list names or content-relative paths
    std::vector<std::string> scenes;
    // The random seed; a window without one draws the hiding places afresh from the clock.
    std::optional<std::uint64_t> seed;
    int events = 1000; // monkey: toddler events
    // run, autoplay, play: the language the device reports (en, fr, es, de, ar, he, zh), else the device's
    std::optional<Engine::SystemLanguage> language;

    bool operator==(const CommandLine&) const = default;
};

Engine::Result<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments);
// The engine settings of the program (who it is) and of its command line (content folder, random seed).
Engine::RuntimeOptions RuntimeOptionsOf(const CommandLine& line);
std::string Usage();

} // namespace Brambleton::Nookfinder::App
