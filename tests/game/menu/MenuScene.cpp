/*
 * Builds a private copy of the menu's content for each test and drives the real menu through it.
 * The constructor fills one temporary folder with fixtures, sounds and pop-ups and points the
 * persistent data path at another. WriteSave puts a save there, and Boot then starts an engine run
 * and steps it until the menu is up. The lookups walk from the live MenuManager down to stories
 * and buttons, so they need a booted menu, and Tap turns an object found that way into a touch.
 * Stop ends the run, and both Boot and the destructor go through it.
 */
#include "MenuScene.hpp"

#include "tests/toolkit/audio/PcmWav.hpp"

#include "game/progress/SaveFileFormat.hpp"
#include "toolkit/popup/ParentalCheckManager.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/io/FileIO.hpp"
#include "engine/io/Paths.hpp"
#include "engine/render/Screen.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <filesystem>

namespace MenuTest {
namespace {

// Registers the component at static initialisation, before any test loads a scene, so that scene
// data can name the type and an interaction can call Show by its name.
const auto journalRegistration = Engine::Reflect<MenuStoryJournal>("MenuStoryJournal")
                                     .Base<Engine::Component>()
                                     .Method("Show", &MenuStoryJournal::Show);
// The registered name differs from the class name: content has to say "MenuTestRecordingRateMe" to
// get this type.
const auto rateMeRegistration =
    Engine::Reflect<RecordingRateMe>("MenuTestRecordingRateMe").Base<Brambleton::Tools::RateMeBase>();

// Goes up from this source file's own path: tests/game/menu/MenuScene.cpp gives tests/game, then
// fixtures/menu below it. Moving this file to another depth breaks the lookup, and the source tree
// must be present at run time.
std::filesystem::path FixtureFolder() {
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures" / "menu";
}

} // namespace

// Both lists grow together, so times[i] belongs to shown[i].
void MenuStoryJournal::Show(std::string what) {
    shown.push_back(std::move(what));
    times.push_back(Engine::Time::time());
}

void RecordingRateMe::RequestRateMe() {
    requests.push_back(Engine::Time::time());
}

MenuScene::MenuScene() {
    std::filesystem::copy(FixtureFolder(), content.root(), std::filesystem::copy_options::recursive);
    for (const char* clip : {"Click", "Locked", "Available", "Win"}) {
        content.Write(std::string("Sounds/") + clip + ".wav", AudioFixtures::PcmWav(0.5f));
    }
    // Comes after the clips are written, because copy_file creates no folders and needs Sounds to
    // exist.
    CopyPopUps();
    Engine::Paths::SetPersistentDataPath(data.root());
    Engine::Screen::SetSize(1280, 720);
}

void MenuScene::CopyPopUps() const {
    const std::filesystem::path game = NOOKFINDER_SOURCE_CONTENT;
    for (const char* folder : {"Templates/PopUp", "Pictures/PopUp", "Controllers/PopUp", "Clips/PopUp",
                               "Audio", "Resources/Translations"}) {
        // A recursive copy creates only the last folder of its target, so a parent such as
        // Templates must be made first.
        std::filesystem::create_directories(content.root() / folder);
        std::filesystem::copy(game / folder, content.root() / folder,
                              std::filesystem::copy_options::recursive);
    }
    for (const char* sound : {"PopUpOpen", "GateWrong", "GateRight"}) {
        const std::string file = std::string("Sounds/") + sound + ".wav";
        // Throws when the target exists, so these names must stay distinct from the fixture's
        // sounds and the clips the constructor writes.
        std::filesystem::copy_file(game / file, content.root() / file);
    }
    content.Write("Resources/AutoLoad/PopUps.json", R"({"type": "AutoLoad", "IsDefault": true, "resources": [
        {"asset": "Templates/PopUp/ParentalGate.json"}, {"asset": "Templates/PopUp/ExitConfirmation.json"}]})");
}

// The engine run ends while its data path still points at the temporary folder. The path outlives
// the fixture, so it is cleared for whatever runs next in the process.
MenuScene::~MenuScene() {
    Stop();
    Engine::Paths::SetPersistentDataPath({});
}

// Does nothing without a run, so Boot can call it first and the destructor can call it again.
// Audio closes while the harness still exists.
void MenuScene::Stop() {
    if (harness != nullptr) {
        Engine::AudioSystem::Close();
        harness.reset();
    }
}

// Call it before Boot, which is when the file is read. Entry i overwrites story i of a new save,
// so {{W, A, L}} changes story 0 alone; the list must not be longer than the save's own stories.
void MenuScene::WriteSave(const std::vector<Statuses>& stories) const {
    Brambleton::Nookfinder::SaveFileData save = Brambleton::Nookfinder::NewSaveFileData();
    for (std::size_t story = 0; story < stories.size(); ++story) {
        save.stories[story].actStatuses = stories[story];
    }
    const std::filesystem::path path = data.root() / (SaveManager::SaveFileName + ".dat");
    ASSERT_TRUE(Engine::WriteAllBytesAtomic(path, Brambleton::Nookfinder::EncodeSaveFile(save)));
}

void MenuScene::Boot() {
    Stop();
    // Steps of 1/16 s add up exactly to the menu's delays.
    harness = std::make_unique<Engine::Harness>(
        Engine::RuntimeOptions{.content = content.root(), .fixedStep = 1.0f / 16});
    // Needs the harness made just above, and comes before the boot scene, which sets up the audio
    // pool.
    Engine::AudioSystem::Open(Engine::AudioSystem::Mode::Silent);
    Engine::Result<Engine::Scene*> boot = harness->LoadScene("Boot");
    ASSERT_TRUE(boot) << boot.error();
    // The boot scene moves on to the menu by itself, so the run is stepped until that has
    // happened. A failed ASSERT leaves only Boot, not the test that called it.
    ASSERT_TRUE(harness->StepUntil([this] { return ActiveScene() == "Menu"; }, 10));
    harness->Step();
    ASSERT_NE(Menu(), nullptr);
}

// Keeps the current engine run, unlike Boot, so the save file is not read afresh by a new one.
void MenuScene::ReturnToMenu() {
    Engine::Result<Engine::Scene*> menu = harness->LoadScene("Menu");
    ASSERT_TRUE(menu) << menu.error();
    harness->Step();
}

bool MenuScene::ActLoads() {
    return harness->StepUntil([this] { return ActiveScene() == "Act"; }, 100);
}

// Gives an empty string when no scene is active, so the StepUntil conditions can compare names at
// any frame.
std::string MenuScene::ActiveScene() const {
    const Engine::Scene* scene = Engine::SceneManager::Current().GetActiveScene();
    return scene != nullptr ? scene->name() : std::string();
}

MenuManager* MenuScene::Menu() const {
    return Engine::SceneManager::Current().FindObjectOfType<MenuManager>();
}

Engine::GameObject* MenuScene::Content() const {
    return Menu()->ContentTransform->gameObject();
}

// Stories and acts are child indices from 0: ActButton(1, 2) is the third act of the second story.
Engine::GameObject* MenuScene::Story(int story) const {
    return Content()->transform()->GetChild(story)->gameObject();
}

Engine::GameObject* MenuScene::ActButton(int story, int act) const {
    return Story(story)->transform()->Find("Card/Acts")->GetChild(act)->gameObject();
}

// The journal belongs to the loaded scene's object, so fetch it again after Boot rather than keep
// the reference.
MenuStoryJournal& MenuScene::Journal(int story) const {
    return *Story(story)->GetComponent<MenuStoryJournal>();
}

// A clip playing on two sources is listed twice. Sorting frees the expectations from the order in
// which sources are found.
std::vector<std::string> MenuScene::PlayingClips() const {
    std::vector<std::string> playing;
    for (const Engine::AudioSource* source :
         Engine::SceneManager::Current().FindObjectsOfType<Engine::AudioSource>()) {
        if (source->isPlaying() && source->clip != nullptr) {
            playing.push_back(source->clip->name());
        }
    }
    std::ranges::sort(playing);
    return playing;
}

bool MenuScene::GateShown() const {
    return Brambleton::Tools::ParentalCheckManager::Instance()->IsDisplayed();
}

Engine::GameObject* MenuScene::GateObject(const std::string& path) const {
    auto* gate = Brambleton::Tools::ParentalCheckManager::Instance();
    return gate->transform()->Find("Panel/Frame/" + path)->gameObject();
}

// Taps one key per digit, from the left: 1987 taps Keys/1, Keys/9, Keys/8 and Keys/7, with a frame
// after each.
void MenuScene::TypeYear(int year) {
    for (const char digit : std::to_string(year)) {
        Tap(*GateObject("Keys/" + std::string(1, digit)));
    }
}

void MenuScene::Tap(const Engine::GameObject& element) {
    // Where the element is drawn: laid out as the event system lays it out before its hit tests.
    Engine::LayoutRebuilder::RebuildPending();
    Engine::Vector3 corners[4];
    dynamic_cast<const Engine::RectTransform&>(*element.transform()).GetWorldCorners(corners);
    // Corners 0 and 2 are diagonal opposites, so their average is the centre: (100, 200) and (300,
    // 260) give (200, 230).
    const Engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    harness->Tap({middle.x, middle.y});
    harness->Step();
}

} // namespace MenuTest
