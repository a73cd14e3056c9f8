#pragma once
// Playing in a real window until it closes (the frames themselves are WindowSession's).

#include "app/CommandLine.hpp"

#include <filesystem>

namespace Brambleton::Nookfinder::App {

// Reads the content's settings (sorting layers) into the engine; false, with the problem logged, when they
// cannot be read: the run stops rather than draw in a wrong order.
[[nodiscard]] bool LoadContentSettings(Engine::Runtime& runtime);

// Whether a real display can be used: a video driver that shows something (not SDL's offscreen or
// dummy ones) with at least one display.
bool DisplayAvailable();

// The first "screenshot-N.png" in the folder that does not exist yet, so that F12 never overwrites
// the picture of an earlier run.
std::filesystem::path NextScreenshotFile(const std::filesystem::path& folder);

// Runs the game in a window until it is closed; returns the exit code.
int RunWindow(const CommandLine& line);

} // namespace Brambleton::Nookfinder::App
