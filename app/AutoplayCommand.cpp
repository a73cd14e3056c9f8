/*
 * Runs one autoplay from the command line: it prepares a scratch data folder, a harness and, if
 * pictures are wanted, an off-screen renderer, then loads the start scene and hands over to an
 * AutoPlayer. The options choose between listing what is in view, playing one named act and
 * playing on from the menu. The result is 0 on success and 1 as soon as a step fails.
 */
#include "app/AutoplayCommand.hpp"

#include "app/ActOnItsOwn.hpp"
#include "app/AutoPlayer.hpp"
#include "app/CommandLine.hpp"
#include "app/ScratchDataFolder.hpp"
#include "app/WindowRun.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/SceneManager.hpp"

#include <cstdio>

namespace Brambleton::Nookfinder::App {
namespace {

// The scene to start from: the act named, or the first of the build list (which leads to the menu).
std::string StartScene(const CommandLine& line, const Engine::SceneManager& scenes) {
    if (!line.scene.empty()) {
        return line.scene;
    }
    const std::vector<std::string>& list = scenes.buildList();
    return list.empty() ? std::string{} : std::filesystem::path(list.front()).stem().string();
}

// Any other word, an empty one included, means a single act.
AutoPlayer::Until UntilOf(const std::string& until) {
    if (until == "in-view") {
        return AutoPlayer::Until::InView;
    }
    return until == "all" ? AutoPlayer::Until::All
                          : (until == "story" ? AutoPlayer::Until::Story : AutoPlayer::Until::Act);
}

} // namespace

int RunAutoplay(const CommandLine& line) {
    // Declared before the harness, so it is destroyed after it and lasts for the whole run.
    const ScratchDataFolder scratch("autoplay", line.dataDir);
    if (!scratch.ready()) {
        return 1;
    }
    Engine::Harness harness(RuntimeOptionsOf(line));
    if (!LoadContentSettings(harness.runtime())) {
        return 1;
    }
    // An off-screen picture for the screenshots; the player draws only the frames it keeps.
    std::unique_ptr<Engine::RenderSystem> graphics;
    if (!line.screenshots.empty()) {
        Engine::Result<std::unique_ptr<Engine::RenderSystem>> made =
            Engine::RenderSystem::CreateHeadless(line.width, line.height);
        if (!made) {
            std::fprintf(stderr, "autoplay: %s\n", made.error().c_str());
            return 1;
        }
        graphics = std::move(*made);
    }
    // Must come before the scene is loaded, so that the act starts with its progress and its own
    // story and act in place.
    if (!line.scene.empty()) {
        StartActOnItsOwn(line.scene, harness.runtime().scenes());
    }
    const std::string start = StartScene(line, harness.runtime().scenes());
    if (Engine::Result<Engine::Scene*> loaded = harness.LoadScene(start); !loaded) {
        std::fprintf(stderr, "autoplay: %s\n", loaded.error().c_str());
        return 1;
    }
    std::printf("scene: %s loaded at 0.00 s\n", start.c_str());
    AutoPlayer child(harness, graphics.get(), line.screenshots);
    const AutoPlayer::Until until = UntilOf(line.until);
    // Stories count from 1 on the command line: 3 becomes index 2, and 0 becomes -1, which plays
    // each story in turn.
    Engine::Result<void> played = until == AutoPlayer::Until::InView ? child.ShowInView()
                                  : line.scene.empty() ? child.PlayFromMenu(until, line.story - 1)
                                                       : child.PlayAct();
    // Printed before the result is checked, so a run that got stuck still tells how far it came.
    std::printf("autoplay: %d acts won, %d finds, %.0f s of game time\n", child.actsWon(), child.finds(),
                child.gameTime());
    if (!played) {
        std::fprintf(stderr, "%s\n", played.error().c_str());
        return 1;
    }
    return 0;
}

} // namespace Brambleton::Nookfinder::App
