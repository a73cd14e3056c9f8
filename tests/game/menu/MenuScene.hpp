#pragma once
// The menu as the application brings it up, from the fixture content in tests/game/fixtures/menu: the boot
// scene adopts the save store and the audio pool and loads the menu, three stories of three act buttons,
// a delete-save button, the back key's exit confirmation and the development menu; the pop-ups (parental
// gate, exit confirmation) are the game's own templates. Each story journals the interactions its controller
// plays; taps go through the event system onto the buttons.

#include "game/menu/MenuManager.hpp"
#include "game/progress/SaveManager.hpp"
#include "support/TempContent.hpp"
#include "toolkit/popup/RateMeBase.hpp"

#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace MenuTest {

using Brambleton::Nookfinder::MenuManager;
using Brambleton::Nookfinder::SaveManager;
using Statuses = std::array<SaveManager::ActStatus, 3>;

inline constexpr auto L = SaveManager::ActStatus::LOCKED;
inline constexpr auto A = SaveManager::ActStatus::AVAILABLE;
inline constexpr auto W = SaveManager::ActStatus::WIN;

// Sits on each story of the fixture; the story's interactions call Show with what they show.
class MenuStoryJournal : public Engine::Component {
public:
    std::vector<std::string> shown;
    std::vector<float> times; // game time of each entry of `shown`

    void Show(std::string what);
};

// A rate-me pop-up that only counts the requests, at their game time.
class RecordingRateMe : public Brambleton::Tools::RateMeBase {
public:
    std::vector<float> requests;

    void RequestRateMe() override;
};

class MenuScene : public ::testing::Test {
protected:
    MenuScene();
    ~MenuScene() override;

    // Writes the save file the boot will read: these statuses for the first stories, fresh ones after.
    void WriteSave(const std::vector<Statuses>& stories) const;
    // Starts the application afresh (a new engine run, so the save store reads the file again) and runs the
    // boot scene until the menu has had its first frame.
    void Boot();
    // Ends the engine run.
    void Stop();
    // What the end of an act does: loads the menu again.
    void ReturnToMenu();
    // Steps until the act scene has replaced the menu; false when it never did.
    bool ActLoads();

    std::string ActiveScene() const;
    MenuManager* Menu() const;
    Engine::GameObject* Content() const;
    Engine::GameObject* Story(int story) const;
    Engine::GameObject* ActButton(int story, int act) const;
    MenuStoryJournal& Journal(int story) const;
    // Clip names of the sounds playing now, sorted.
    std::vector<std::string> PlayingClips() const;

    // The game's pop-up templates and what they show, made by the registry when first asked for.
    void CopyPopUps() const;

    // The parental gate of the menu: whether it asks, one of its objects ("Keys/7", "Close"), and the
    // digits of a year tapped on its keys.
    bool GateShown() const;
    Engine::GameObject* GateObject(const std::string& path) const;
    void TypeYear(int year);

    // A tap on the middle of a UI element, then one more frame.
    void Tap(const Engine::GameObject& element);
    void TapAct(int story, int act) { Tap(*ActButton(story, act)); }

    static std::vector<std::string> Shown(std::initializer_list<const char*> entries) {
        return {entries.begin(), entries.end()};
    }

    TestSupport::TempContent content;
    TestSupport::TempContent data;            // the persistent data folder
    std::unique_ptr<Engine::Harness> harness; // made by Boot
};

} // namespace MenuTest
