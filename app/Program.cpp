/*
 * Turns the argument list into one run and its exit code. The order of the steps matters: version
 * and help are answered first, then the types are registered and checked, then the path overrides
 * take effect, and after that the data folder and the content are touched. Commands with a
 * function of their own are dispatched from there, and what remains is stepped without a window by
 * RunHeadless.
 */
#include "app/Program.hpp"

#include "app/ActOnItsOwn.hpp"
#include "app/AutoplayCommand.hpp"
#include "app/BuildCommit.hpp"
#include "app/CheckContentCommand.hpp"
#include "app/CommandLine.hpp"
#include "app/MonkeyCommand.hpp"
#include "app/ProgressCommand.hpp"
#include "app/WindowRun.hpp"
#include "game/RegisterGame.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/TypeRegistry.hpp"
#include "engine/io/FileIO.hpp"
#include "engine/io/Paths.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/runtime/Runtime.hpp"
#include "toolkit/core/platform/PlatformIdentifier.hpp"

#include <cstdio>

namespace Brambleton::Nookfinder::App {
namespace {

// Loads line.scene and steps it up to line.frames times. The runtime is declared before the render
// system, so the render system attached to it is destroyed first.
int RunHeadless(const CommandLine& line) {
    Engine::Runtime runtime(RuntimeOptionsOf(line));
    // The loader has already logged its problem, so the exit code is all that is left to give.
    if (!LoadContentSettings(runtime)) {
        return 1;
    }
    // Headless runs draw off-screen only when a picture of the last frame is wanted.
    std::unique_ptr<Engine::RenderSystem> graphics;
    if (!line.screenshot.empty()) {
        Engine::Result<std::unique_ptr<Engine::RenderSystem>> made =
            Engine::RenderSystem::CreateHeadless(line.width, line.height);
        if (!made) {
            Engine::Log::Error(made.error());
            return 1;
        }
        graphics = std::move(*made);
        graphics->Attach(runtime);
        if (line.maxTexture > 0) {
            graphics->target().LimitTextureSize(line.maxTexture);
        }
    }
    StartActOnItsOwn(line.scene, runtime.scenes());
    Engine::Result<Engine::Scene*> scene = runtime.scenes().LoadScene(line.scene);
    if (!scene) {
        Engine::Log::Error(scene.error());
        return 1;
    }
    // The quit request is tested before each step: a game that asks to quit during the second of
    // ten frames gets no third one.
    for (int frame = 0; frame < line.frames && !runtime.quitRequested(); ++frame) {
        runtime.Step();
    }
    // Saved after the loop, so the picture holds what the last step left; a failed save makes the
    // run fail.
    if (graphics != nullptr) {
        if (Engine::Result<void> saved = graphics->SaveScreenshot(line.screenshot); !saved) {
            Engine::Log::Error(saved.error());
            return 1;
        }
    }
    std::printf("run: scene %s, %d frames, %.2f s of game time\n", line.scene.c_str(), line.frames,
                runtime.clock().time);
    return 0;
}

} // namespace

int RunProgram(const std::vector<std::string>& arguments) {
    Engine::Result<CommandLine> parsed = ParseCommandLine(arguments);
    if (!parsed) {
        std::fprintf(stderr, "nookfinder: %s\n%s", parsed.error().c_str(), Usage().c_str());
        return 2;
    }
    CommandLine line = *parsed;
    if (line.command == "--version") {
        std::printf("nookfinder %s (commit %s)\n", NOOKFINDER_VERSION, kBuildCommit);
        return 0;
    }
    if (line.command == "--help") {
        std::printf("%s", Usage().c_str());
        return 0;
    }
    // Every type the content may name, before any of it is read; a name registered twice stops the start.
    RegisterGame();
    if (Engine::Result<void> registered = Engine::TypeRegistry::Instance().Check(); !registered) {
        Engine::Log::Error(registered.error());
        return 1;
    }
    Tools::PlatformIdentifier::SetDevelopmentBuild(line.dev);
    // Both overrides go in before their first use: the data path before the leftovers are removed,
    // the content path before FindContent looks. An empty option keeps the default.
    if (!line.content.empty()) {
        Engine::Paths::SetContentPath(line.content);
    }
    if (!line.dataDir.empty()) {
        Engine::Paths::SetPersistentDataPath(line.dataDir);
    }
    if (line.command != "check-content") {
        // What a killed run was writing (the save, the settings, a download) left its temporary behind.
        Engine::RemoveWriteLeftovers(Engine::Paths::PersistentDataFolder());
    }
    // Handled ahead of the content lookup, so content that is not found does not stop this command
    // here.
    if (line.command == "progress") {
        return RunProgress(line);
    }
    // Everything else reads the content: without it the run stops at the one message of where it looked.
    Engine::Paths::SetIdentity(RuntimeOptionsOf(line).identity); // whose content, before it is looked for
    if (Engine::Result<std::filesystem::path> content = Engine::Paths::FindContent(); !content) {
        Engine::Log::Error(content.error());
        return 1;
    }
    if (line.command == "check-content") {
        return RunCheckContent(line);
    }
    if (line.command == "autoplay") {
        return RunAutoplay(line);
    }
    if (line.command == "monkey") {
        return RunMonkey(line);
    }
    // The headless option is tested first, so SDL's video is not started when no window is wanted.
    if (line.command == "play") {
        if (!line.headless && DisplayAvailable()) {
            return RunWindow(line);
        }
        std::printf("nookfinder: no display; playing the first act headless instead\n");
        return RunAutoplay(line);
    }
    return RunHeadless(line);
}

} // namespace Brambleton::Nookfinder::App
