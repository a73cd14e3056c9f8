#include "app/Program.hpp"

#include "app/CommandLine.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/Paths.hpp"
#include "engine/runtime/Runtime.hpp"

#include <cstdio>

namespace Brambleton::Nookfinder::App {
namespace {

constexpr const char* kDemoScene = "Sample";
constexpr int kDemoFrames = 120;

int RunHeadless(const CommandLine& line) {
    Engine::RuntimeOptions options;
    options.content = line.content;
    options.seed = line.seed;
    Engine::Runtime runtime(options);
    Engine::Result<Engine::Scene*> scene = runtime.scenes().LoadScene(line.scene);
    if (!scene) {
        Engine::Log::Error(scene.error());
        return 1;
    }
    for (int frame = 0; frame < line.frames && !runtime.quitRequested(); ++frame) {
        runtime.Step();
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
        std::printf("nookfinder %s\n", NOOKFINDER_VERSION);
        return 0;
    }
    if (line.command == "--help") {
        std::printf("%s", Usage().c_str());
        return 0;
    }
    if (!line.content.empty()) {
        Engine::Paths::SetContentPath(line.content);
    }
    if (!line.dataDir.empty()) {
        Engine::Paths::SetPersistentDataPath(line.dataDir);
    }
    if (line.command == "play") {
        // Until the window and the menu exist, playing shows the sample scene headless.
        std::printf("nookfinder: no window yet; running the headless demo\n");
        line.scene = kDemoScene;
        line.frames = kDemoFrames;
    }
    return RunHeadless(line);
}

} // namespace Brambleton::Nookfinder::App
