#include "app/MonkeyCommand.hpp"

#include "app/AutoPlayer.hpp"
#include "app/ScratchDataFolder.hpp"
#include "app/WindowRun.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/FileIO.hpp"
#include "engine/render/Screen.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/act/GameManager.hpp"
#include "game/menu/MenuManager.hpp"
#include "game/progress/SaveManager.hpp"

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

namespace Brambleton::Nookfinder::App {
namespace {

constexpr float kFreezeSeconds = 30;
// Toddler events between two moves of the grown-up who takes the child to the next act.
constexpr int kEventsPerScene = 60;

struct Figures {
    int taps = 0, longPresses = 0, drags = 0, palms = 0, backs = 0, waits = 0;
    int sceneChanges = 0, actsEntered = 0, saveMismatches = 0, freezes = 0, stuck = 0;
};

std::string ActiveScene() {
    const Engine::Scene* scene = Engine::SceneManager::Current().GetActiveScene();
    return scene != nullptr ? scene->name() : std::string();
}

bool InMenu() {
    return Engine::SceneManager::Current().FindObjectOfType<MenuManager>() != nullptr;
}

// Whether a touch would be taken now. An act holds its input while it animates (a find, a hint, the
// victory); a hold that outlasts any of those is a freeze. The touch dispatcher is not asked: pop-ups pause
// it while their own buttons take the touches.
bool AcceptsInput() {
    const GameManager* act = GameManager::Instance();
    return act == nullptr || !act->Inputlocked();
}

bool SaveMatchesMemory() {
    if (SaveManager::SaveData == nullptr) {
        return true;
    }
    const Engine::Result<std::vector<std::uint8_t>> bytes = Engine::ReadAllBytes(SaveManager::SavePath());
    const Engine::Result<SaveFileData> read =
        bytes ? DecodeSaveFile(*bytes) : Engine::Result<SaveFileData>(Engine::Fail(bytes.error()));
    return read && read->stories == SaveManager::SaveData->stories;
}

class Toddler {
public:
    Toddler(Engine::Harness& harness, std::uint64_t seed) : harness_(harness), random_(seed) {}

    // One event: a tap, a long press, a fast drag, a palm of two to five fingers, the back key or a pause;
    // a burst of quick taps now and then.
    void Act(Figures& figures) {
        const int kind = Pick(0, 99);
        if (kind < 35) {
            const int burst = Pick(0, 9) == 0 ? Pick(3, 8) : 1;
            for (int tap = 0; tap < burst; ++tap) {
                harness_.Tap(Spot());
                ++figures.taps;
            }
        } else if (kind < 45) {
            const Engine::Vector2 at = Spot();
            harness_.TouchDown(0, at);
            harness_.StepSeconds(0.5f + static_cast<float>(Pick(0, 10)) / 10);
            harness_.TouchUp(0, at);
            ++figures.longPresses;
        } else if (kind < 65) {
            Engine::Vector2 at = Spot();
            const Engine::Vector2 to = Spot();
            const int frames = Pick(2, 6);
            harness_.TouchDown(0, at);
            for (int frame = 1; frame <= frames; ++frame) {
                harness_.Step();
                harness_.TouchMove(0, at + (to - at) * (static_cast<float>(frame) / frames));
            }
            harness_.TouchUp(0, to);
            ++figures.drags;
        } else if (kind < 75) {
            const int fingers = Pick(2, 5);
            Engine::Vector2 spots[5];
            for (int finger = 0; finger < fingers; ++finger) {
                spots[finger] = Spot();
                harness_.TouchDown(finger, spots[finger]);
            }
            harness_.Step(Pick(1, 20));
            for (int finger = 0; finger < fingers; ++finger) {
                harness_.TouchUp(finger, spots[finger]);
            }
            ++figures.palms;
        } else if (kind < 80) {
            harness_.PressKey(Engine::KeyCode::Escape);
            ++figures.backs;
        } else {
            harness_.StepSeconds(static_cast<float>(Pick(1, 20)) / 10);
            ++figures.waits;
        }
        harness_.Step();
    }

    int Pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random_); }

private:
    Engine::Vector2 Spot() {
        return {static_cast<float>(Pick(0, Engine::Screen::width() - 1)),
                static_cast<float>(Pick(0, Engine::Screen::height() - 1))};
    }

    Engine::Harness& harness_;
    std::mt19937_64 random_;
};

} // namespace

int RunMonkey(const CommandLine& line) {
    const ScratchDataFolder scratch("monkey", line.dataDir);
    if (!scratch.ready()) {
        return 1;
    }
    Engine::Harness harness(RuntimeOptionsOf(line));
    if (!LoadContentSettings(harness.runtime())) {
        return 1;
    }
    Engine::LogCapture logs;
    const std::vector<std::string>& list = harness.runtime().scenes().buildList();
    const std::string start =
        list.empty() ? std::string() : std::filesystem::path(list.front()).stem().string();
    if (Engine::Result<Engine::Scene*> loaded = harness.LoadScene(start); !loaded) {
        std::fprintf(stderr, "monkey: %s\n", loaded.error().c_str());
        return 1;
    }
    AutoPlayer grownUp(harness, nullptr, {});
    Toddler child(harness, line.seed.value_or(1));
    Figures figures;
    std::string scene = ActiveScene();
    double lastAccepted = grownUp.gameTime();
    int inScene = 0;
    int nextAct = 0; // of the fifteen, in turn
    for (int event = 0; event < line.events; ++event) {
        child.Act(figures);
        ++inScene;
        if (AcceptsInput()) {
            lastAccepted = grownUp.gameTime();
        } else if (grownUp.gameTime() - lastAccepted > kFreezeSeconds) {
            std::fprintf(stderr, "monkey: no input accepted for %.0f s in %s\n", kFreezeSeconds,
                         ActiveScene().c_str());
            ++figures.freezes;
            lastAccepted = grownUp.gameTime();
        }
        if (ActiveScene() != scene) {
            scene = ActiveScene();
            inScene = 0;
            ++figures.sceneChanges;
            figures.actsEntered += GameManager::Instance() != nullptr;
            if (!SaveMatchesMemory()) {
                std::fprintf(stderr, "monkey: after loading %s the save file differs from the progress\n",
                             scene.c_str());
                ++figures.saveMismatches;
            }
        }
        if (inScene < kEventsPerScene) {
            continue;
        }
        // The grown-up's move: from the menu into the next act of the fifteen, in an act on to its end.
        inScene = 0;
        Engine::Result<void> moved = Engine::Result<void>();
        if (InMenu()) {
            const int story = nextAct / 3;
            const int act = nextAct % 3;
            nextAct = (nextAct + 1) % 15;
            if (SaveManager::GetActStatus(story, act) != ActStatus::LOCKED) {
                moved = grownUp.LaunchFromMenu(story, act);
            }
        } else if (GameManager::Instance() != nullptr) {
            moved = grownUp.PlayAct();
        }
        figures.stuck += !moved;
        // A move that got through had its touches taken, all along the act it played: the clock starts
        // again from its end, where the next act's intro may well hold the input for a while.
        if (moved) {
            lastAccepted = grownUp.gameTime();
        }
    }
    const std::size_t errors = logs.Count(Engine::LogLevel::Error);
    std::printf("monkey: %d events (%d taps, %d long presses, %d drags, %d palms, %d back keys, %d pauses), "
                "%d scene changes, %d acts entered, %.0f s of game time, %zu error lines, %d freezes, "
                "%d save mismatches, %d moves of the grown-up that did not get through\n",
                line.events, figures.taps, figures.longPresses, figures.drags, figures.palms, figures.backs,
                figures.waits, figures.sceneChanges, figures.actsEntered, grownUp.gameTime(), errors,
                figures.freezes, figures.saveMismatches, figures.stuck);
    return errors == 0 && figures.freezes == 0 && figures.saveMismatches == 0 ? 0 : 1;
}

} // namespace Brambleton::Nookfinder::App
