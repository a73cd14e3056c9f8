/*
 * Runs scene changes behind a screen that closes and opens, and checks the order of the steps,
 * their times and the scenes left loaded. The fixture writes a small content tree, loads its boot
 * scene and adds a listener that notes each transition step in a shared journal, where probe
 * controllers in the scenes also note their plays. A test usually makes a request through the
 * loader or the screen, steps the harness until the screen is free, then compares the journal and
 * the scene list. The journal is static and outlives a test, so SetUp empties it first.
 */
#include "toolkit/transition/Transition.hpp"

#include "support/TempContent.hpp"

#include "toolkit/core/singleton/ManagedEnvironment.hpp"
#include "toolkit/interaction/Controller.hpp"
#include "toolkit/transition/Fade.hpp"
#include "toolkit/transition/LoadScene.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/scene/Scene.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Brambleton::Tools::Fade;
using Brambleton::Tools::LoadScene;
using Brambleton::Tools::ManagedEnvironment;
using Brambleton::Tools::Transition;
using Brambleton::Tools::TransitionEvent;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// What happened, when, and in which environment: transition steps by name, selector plays as "fire:id".
struct Happening {
    std::string what;
    float time = 0;
    std::string environment;
};

// Probes are created by scene loading and have no link to the fixture, so they and the transition
// listener meet in this one list.
std::vector<Happening>& Journal() {
    static std::vector<Happening> journal;
    return journal;
}

// Time and environment are read at the moment of the call. An entry therefore shows the state that
// this listener saw, which may be earlier than a change made by another listener of the same step.
void Note(std::string what) {
    Journal().push_back({std::move(what), Engine::Time::time(), ManagedEnvironment::CurrentEnvironment()});
}

// The controller the scenes' selectors target: notes every play.
class Probe : public Brambleton::Tools::Controller<> {
public:
    // Only the play by id is noted. A selector that ended in one of the empty overloads would show
    // up as an entry missing from the journal.
    void Play() override {}
    void Play(int) override {}
    void Play(const std::string& id) override { Note("fire:" + id); }
    void Pause() override {}
    void Pause(const std::string&) override {}
    void Resume() override {}
    void Resume(const std::string&) override {}
    void Abort() override {}
    void Abort(const std::string&) override {}
    float GetLifetime(const std::string&) override { return 0; }
    int NumResources() const override { return 0; }
};

// Runs during static initialisation, before a test loads a scene. The name given here is the one
// the scene text uses as component type and, after the colon, in selectors.
const auto probeRegistration =
    Engine::Reflect<Probe>("TransitionTestProbe").Base<Brambleton::Tools::Controller<>>();

// Indexed by the number of the event's state, so the order must follow that enumeration and not
// the order in time, which the next list holds. A state put in the middle would shift the names
// after it.
const char* const kStepNames[] = {"Closed",     "Closing",    "Loaded",     "Open",   "Opening",
                                  "PreOpening", "PreClosing", "PreLoading", "Loading"};

// The steps of a transition that loads a scene. One that only closes and opens has no "PreLoading"
// and no "Loading".
const std::vector<std::string> kSceneLoadSteps = {
    "PreClosing", "Closing", "Closed", "PreLoading", "Loading", "Loaded", "PreOpening", "Opening", "Open"};

// Hidden -> Closing (a 0.25 s cross-fade into a 0.5 s clip) -> Covered -> Opening (0.75 s) -> Hidden, so a
// close lasts 0.75 s measured through the cross-fade and an open 0.75 s measured on the clip alone.
constexpr const char* kController = R"({"type": "AnimatorController",
  "parameters": [{"name": "Close", "type": "Trigger"}, {"name": "Open", "type": "Trigger"},
                 {"name": "Look", "type": "Int"}],
  "layers": [{"name": "Base Layer", "defaultState": "Hidden", "states": [
    {"name": "Hidden", "clip": {"asset": "Clips/Rest.json"}, "transitions": [
      {"destinationState": "Closing", "conditions": [{"mode": "If", "parameter": "Close"}], "duration": 0.25}]},
    {"name": "Closing", "clip": {"asset": "Clips/Closing.json"}, "transitions": [
      {"destinationState": "Covered", "hasExitTime": true, "exitTime": 1}]},
    {"name": "Covered", "clip": {"asset": "Clips/Rest.json"}, "transitions": [
      {"destinationState": "Opening", "conditions": [{"mode": "If", "parameter": "Open"}]}]},
    {"name": "Opening", "clip": {"asset": "Clips/Opening.json"}, "transitions": [
      {"destinationState": "Hidden", "hasExitTime": true, "exitTime": 1}]}]}]})";

// The trigger is written "close" while the controller's parameter is "Close". The closing times
// checked below depend on the two being matched regardless of case.
constexpr const char* kScreen = R"({"object": {"name": "TransitionScreen", "components": [
  {"type": "Animator", "runtimeAnimatorController": {"asset": "Controllers/Screen.json"}},
  {"type": "Transition",
   "inTrigger": {"item": ".", "trigger": "close"},
   "outTrigger": {"item": ".", "trigger": "Open"},
   "transitionSelect": {"item": ".", "trigger": "Look", "typeClass": "Delayed"}}]}})";

// The loader aims at "Bonus", so a test that calls its Load without naming another scene expects
// to end there.
constexpr const char* kBoot = R"({"objects": [{"template": "Templates/TransitionScreen.json"},
  {"name": "Loader", "components": [{"type": "LoadScene", "sceneToLoad": "Bonus"}]}]})";

// With root "MenuRoot" and id "menu closing", the selector targets "MenuRoot:TransitionTestProbe"
// and its play is noted as "fire:menu closing". The result is a whole JSON array, ready to be used
// as a field's value.
std::string Selector(const std::string& root, const std::string& id) {
    return R"([{"controller": ")" + root +
           R"(:TransitionTestProbe", "selectedValues": [{"selectedValue": ")" + id + R"("}]}])";
}

// The prefix is put before each reaction's word, so the journal tells which scene reacted and to
// what. The probe sits on the same root object that the selectors name.
std::string ReactingScene(const std::string& root, const std::string& prefix) {
    return R"({"objects": [{"name": ")" + root + R"(", "components": [{"type": "TransitionTestProbe"},
      {"type": "OnTransition", "onClosing": )" +
           Selector(root, prefix + " closing") + R"(, "onLoading": )" + Selector(root, prefix + " loading") +
           R"(, "onOpening": )" + Selector(root, prefix + " opening") + R"(, "noTransitionFallback": )" +
           Selector(root, prefix + " fallback") + R"(},
      {"type": "CinematicEvent", "typeLaunch": "Transition", "onAwake": )" +
           Selector(root, prefix + " intro") + "}]}]}";
}

class TransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        // A scene's place in this list is its build index, counted from 0, so "3" means Act.
        // Adding a scene before it would break the test that loads by index.
        content.Write("BuildList.json",
                      R"({"scenes": ["Scenes/Boot.json", "Scenes/Menu.json", "Scenes/Bonus.json",
                                                       "Scenes/Act.json", "Scenes/Extra.json"]})");
        content.Write("Controllers/Screen.json", kController);
        content.Write("Clips/Rest.json", R"({"type": "AnimationClip", "length": 1, "loop": true})");
        content.Write("Clips/Closing.json", R"({"type": "AnimationClip", "length": 0.5})");
        content.Write("Clips/Opening.json", R"({"type": "AnimationClip", "length": 0.75})");
        content.Write("Templates/TransitionScreen.json", kScreen);
        content.Write("Scenes/Boot.json", kBoot);
        content.Write("Scenes/Menu.json", ReactingScene("MenuRoot", "menu"));
        content.Write("Scenes/Act.json", ReactingScene("ActRoot", "act"));
        content.Write("Scenes/Bonus.json", R"({"objects": [{"name": "BonusRoot"}]})");
        content.Write("Scenes/Extra.json", R"({"objects": [{"name": "ExtraRoot"}]})");
        // Steps of 1/16 s add up exactly, so the times below compare exactly.
        harness = std::make_unique<Engine::Harness>(
            Engine::RuntimeOptions{.content = content.root(), .fixedStep = 1.0f / 16});
        // "Boot" is found by its bare name, so the build list and the scene file have to be
        // written before this point.
        ASSERT_TRUE(harness->LoadScene("Boot").ok());
        loader = Engine::SceneManager::Current().FindObjectOfType<LoadScene>();
        // Taken after the load so that the screen from the boot scene is the one found.
        screen = Transition::Instance();
        ASSERT_NE(loader, nullptr);
        ASSERT_NE(screen, nullptr);
        // The template's screen has an Animator, so an instance created bare in its place is
        // caught here.
        ASSERT_NE(screen->GetComponent<Engine::Animator>(), nullptr) << "the scene's screen was not adopted";
        // The screen survives scene loads and the listener with it, so one registration covers a
        // whole test.
        screen->AddTransitionListener(
            [](Engine::Object*, const TransitionEvent& e) { Note(kStepNames[static_cast<int>(e.state)]); });
    }

    // Runs the requested transition to its end.
    void Finish() {
        // The limit makes a stuck transition fail here instead of running without end. A failed
        // assert leaves only this helper, and the calling test goes on to its own checks.
        ASSERT_TRUE(harness->StepUntil([this] { return !screen->IsLoading(); }, 400));
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Happening& happening : Journal()) {
            names.push_back(happening.what);
        }
        return names;
    }
    // Gives the first entry of that name, which matters when a test runs two transitions. A
    // missing entry is recorded as a failure and a blank one with time 0 is returned; it is
    // static, so the reference stays valid and the test can go on.
    const Happening& At(const std::string& what) const {
        for (const Happening& happening : Journal()) {
            if (happening.what == what) {
                return happening;
            }
        }
        ADD_FAILURE() << "never happened: " << what;
        static const Happening none;
        return none;
    }
    static std::vector<std::string> LoadedScenes() {
        std::vector<std::string> names;
        for (const auto& scene : Engine::SceneManager::Current().loadedScenes()) {
            names.push_back(scene->name());
        }
        return names;
    }
    static std::string ActiveScene() { return Engine::SceneManager::Current().GetActiveScene()->name(); }

    TestSupport::TempContent content;
    std::unique_ptr<Engine::Harness> harness;
    // Lives in the boot scene and is gone once a load has replaced that scene. The screen below
    // stays usable afterwards.
    LoadScene* loader = nullptr;
    Transition* screen = nullptr;
};

TEST_F(TransitionTest, SceneLoadAnnouncesEveryStepAndHoldsTheScreenClosedForTheDelay) {
    loader->delay = 0.5f;
    loader->transitionSelect = 2;
    loader->Load();
    // The request marks the screen busy and shows it at once, before a frame has run.
    EXPECT_TRUE(screen->IsLoading());
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    // The look's number is checked on the animator after one frame, while the screen is still
    // waiting to close.
    harness->Step();
    EXPECT_EQ(screen->GetComponent<Engine::Animator>()->GetInteger("Look"), 2);

    Finish();

    EXPECT_THAT(Names(), ElementsAreArray(kSceneLoadSteps));
    EXPECT_FLOAT_EQ(At("Closing").time - At("PreClosing").time, 0.5f + 1.0f / 16); // pre-delay, trigger frame
    EXPECT_FLOAT_EQ(At("Closed").time - At("Closing").time, 0.75f);
    // Loading the scene takes one frame; the screen stays closed until 1.5 s after loading began.
    EXPECT_FLOAT_EQ(At("Loading").time - At("Closed").time, 1.0f / 16);
    EXPECT_FLOAT_EQ(At("Loaded").time - At("Closed").time, 1.5f);
    EXPECT_FLOAT_EQ(At("Open").time - At("Opening").time, 0.75f);
    // The boot scene is gone by now and the loader with it, so from here on only the screen may be
    // used.
    EXPECT_THAT(LoadedScenes(), ElementsAre("Bonus"));
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_EQ(Transition::Instance(), screen) << "the screen survives the load";
}

TEST_F(TransitionTest, CloseOpenWithoutLoadingCallsBackAtTheMiddleAndTheEnd) {
    // The first callback comes between "Closed" and "Loaded", the second after "Open". "Loaded" is
    // announced although no scene was asked for.
    screen->InOutTransition([] { Note("half"); }, 1.0f, [] { Note("over"); });
    Finish();

    EXPECT_THAT(Names(), ElementsAre("PreClosing", "Closing", "Closed", "half", "Loaded", "PreOpening",
                                     "Opening", "Open", "over"));
    // Only a lower bound: the close by itself already takes 0.75 s of this time.
    EXPECT_GE(At("PreOpening").time - At("PreClosing").time, 1.0f);
    EXPECT_THAT(LoadedScenes(), ElementsAre("Boot"));
    EXPECT_FALSE(screen->gameObject()->activeSelf());
}

TEST_F(TransitionTest, BuildIndexTextLoadsThatSceneByItsName) {
    loader->sceneToLoad = "3";
    loader->sceneNameIsAnID = true;
    loader->Load();
    Finish();

    EXPECT_THAT(LoadedScenes(), ElementsAre("Act"));
}

TEST_F(TransitionTest, TextThatIsNoBuildIndexLoadsNothing) {
    // Starts with a valid index on purpose: a parser that stopped at the first letter would read 3
    // and load Act.
    loader->sceneToLoad = "3rd";
    loader->sceneNameIsAnID = true;
    loader->Load();
    // 60 steps are 3.75 s, ample time for an accepted request to leave its first entry in the
    // journal.
    harness->Step(60);

    EXPECT_TRUE(harness->logs().Contains(Engine::LogLevel::Error, "'3rd' is not a build index"));
    EXPECT_TRUE(Journal().empty());
    EXPECT_THAT(LoadedScenes(), ElementsAre("Boot"));
}

TEST_F(TransitionTest, SecondaryScenesAreAddedAfterTheMainOneSkippingEmptyNames) {
    std::vector<std::string> loads;
    // Listening at the manager gives the order of the loads and whether each one replaced the
    // scenes or was added to them. The callback writes to a local, so no scene may load once the
    // test's body has ended.
    Engine::SceneManager::Current().sceneLoaded.push_back(
        [&loads](Engine::Scene& scene, Engine::LoadSceneMode mode) {
            loads.push_back(scene.name() + (mode == Engine::LoadSceneMode::Single ? " replacing" : " added"));
        });
    // Empty names stand on both sides of "Extra", so neither stopping at the first empty one nor
    // trying to load the last would pass.
    loader->secondaryToLoad = {"", "Extra", ""};
    loader->Load();
    Finish();

    EXPECT_THAT(loads, ElementsAre("Bonus replacing", "Extra added"));
    EXPECT_THAT(LoadedScenes(), ElementsAre("Bonus", "Extra"));
    // The added scene was loaded last, yet the main one stays active.
    EXPECT_EQ(ActiveScene(), "Bonus");
    // The secondary scene loads after the old ones are gone, and the screen waits for it.
    EXPECT_THAT(Names(), ElementsAreArray(kSceneLoadSteps));
}

TEST_F(TransitionTest, ScenesReactToTheStepsTheySeeAndFallBackWithoutATransition) {
    // A direct load with no transition: the menu plays its fallback, and its intro, which waits
    // for a transition, stays silent. The load also replaces the boot scene, so the test goes on
    // with the screen and not the loader.
    ASSERT_TRUE(harness->LoadScene("Menu").ok());
    harness->Step();
    EXPECT_THAT(Names(), ElementsAre("fire:menu fallback"));
    Journal().clear();

    screen->LoadSceneByName_Transition("Act", nullptr, 0, false);
    Finish();
    // One frame more than the transition needs, so that the intro is noted and a wrong fallback
    // would be too.
    harness->Step();

    // The menu hears the close; the act, loaded behind the screen, hears the opening and starts its intro
    // once the screen is open, with no fallback.
    EXPECT_THAT(Names(), ElementsAre("PreClosing", "Closing", "fire:menu closing", "Closed",
                                     "fire:menu loading", "PreLoading", "Loading", "Loaded", "PreOpening",
                                     "Opening", "fire:act opening", "Open", "fire:act intro"));
}

TEST_F(TransitionTest, RequestsDuringATransitionAreDroppedButTheLastDecidesTheScreensFinalState) {
    loader->Load();
    harness->Step(3);
    // Asked of the screen directly, a request made while it is busy is dropped. A loader's request
    // waits instead, as a later test shows.
    screen->LoadSceneByName_Transition("Bonus", nullptr, 0.0f, false);
    screen->InOutTransition(nullptr, 0.0f, nullptr);
    // "Extra" is never loaded, yet this call's delay of 3 and its true flag are what the last two
    // checks find on the screen.
    screen->LoadSceneByName_Transition("Extra", nullptr, 3.0f, true);
    Finish();

    EXPECT_THAT(Names(), ElementsAreArray(kSceneLoadSteps));
    EXPECT_THAT(LoadedScenes(), ElementsAre("Bonus"));
    EXPECT_FLOAT_EQ(screen->_preDelay, 3.0f);
    EXPECT_TRUE(screen->gameObject()->activeSelf()) << "kept active by the request that asked for it";
}

TEST_F(TransitionTest, ALoaderAskingDuringAnotherTransitionLoadsOnceTheScreenIsFree) {
    // A tap on the menu while its opening still runs: the launch waits instead of being lost.
    screen->InOutTransition(nullptr, 0.5f, nullptr);
    harness->Step(3);
    // The screen is still busy after three steps, so the loader holds its request and the active
    // scene does not change yet.
    loader->Load();
    EXPECT_EQ(ActiveScene(), "Boot");
    Finish(); // the screen goes straight from one transition to the next
    EXPECT_EQ(ActiveScene(), "Bonus");
    std::vector<std::string> expected = {"PreClosing", "Closing", "Closed", "Loaded",
                                         "PreOpening", "Opening", "Open"};
    // The journal holds both runs back to back: seven steps for the one without a scene, then the
    // nine of the load.
    expected.insert(expected.end(), kSceneLoadSteps.begin(), kSceneLoadSteps.end());
    EXPECT_THAT(Names(), ElementsAreArray(expected));
}

TEST_F(TransitionTest, AbortingStopsTheTransitionAndHidesTheScreen) {
    loader->Load();
    harness->Step(20); // closed, loaded, holding for the delay
    screen->AbortAll();
    // 100 steps are 6.25 s, long enough for the held screen to have opened if the abort had left
    // anything running.
    harness->Step(100);

    EXPECT_FALSE(screen->IsLoading());
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    // The list stops at "Loading": an abort announces neither "Loaded" nor an opening, so
    // listeners cannot count on hearing the end.
    EXPECT_THAT(Names(), ElementsAre("PreClosing", "Closing", "Closed", "PreLoading", "Loading"));
    // Aborting does not undo a load that has already happened.
    EXPECT_THAT(LoadedScenes(), ElementsAre("Bonus"));
}

TEST_F(TransitionTest, EnvironmentSwitchesWhenTheOldScenesAreGone) {
    loader->switchEnvironment = true;
    // This names an environment and not the scene of the same name; the scene that gets loaded is
    // still "Bonus".
    loader->environmentName = "Act";
    loader->Load();
    Finish();

    const std::string root = ManagedEnvironment::ROOT_NAME;
    EXPECT_THAT(Names(), ElementsAreArray(kSceneLoadSteps));
    EXPECT_EQ(At("Closed").environment, root);
    // The registry hears PreLoading after this test's listener, and switches there.
    EXPECT_EQ(At("PreLoading").environment, root);
    EXPECT_EQ(At("Loading").environment, "Act");
    EXPECT_EQ(ManagedEnvironment::CurrentEnvironment(), "Act");
    EXPECT_THAT(LoadedScenes(), ElementsAre("Bonus"));
}

TEST_F(TransitionTest, DirectLoadReplacesTheSceneAfterItsDelayUnlessTheLoaderIsDestroyed) {
    loader->useTransition = false;
    loader->delay = 2;
    loader->secondaryToLoad = {"Extra"};
    loader->Load();
    // 30 steps, two short of the 2 s delay. The four steps that follow end at 2.125 s, two past
    // it, so the test does not hang on the exact frame of the load.
    harness->StepSeconds(1.875f);
    EXPECT_THAT(LoadedScenes(), ElementsAre("Boot"));
    harness->StepSeconds(0.25f);
    EXPECT_THAT(LoadedScenes(), ElementsAre("Bonus")) << "no transition, no secondary scenes";
    EXPECT_TRUE(Journal().empty());
}

TEST_F(TransitionTest, DirectLoadOfADestroyedLoaderNeverHappens) {
    loader->useTransition = false;
    loader->delay = 2;
    loader->Load();
    harness->StepSeconds(1);
    // Destroyed halfway through the delay. The two seconds that follow run to 3 s in all, well
    // past the moment when the load was due.
    Engine::Destroy(loader->gameObject());
    harness->StepSeconds(2);

    EXPECT_THAT(LoadedScenes(), ElementsAre("Boot"));
}

// A loader that never woke gets no OnDestroy; its held countdown still dies with it (under the address
// sanitizer it read the freed loader, and the load happened).
TEST_F(TransitionTest, ALoaderThatNeverWokeTakesItsPendingLoadWithItWhenDestroyed) {
    // The two rounds cover the two ways a load can be pending: counting down its own delay, or
    // waiting for a busy screen.
    for (const bool transition : {false, true}) {
        Engine::GameObject* sleeper = Engine::GameObject::Create("Sleeper");
        // Must come before the component is added: on an inactive object it does not wake, which
        // is the case under test.
        sleeper->SetActive(false);
        auto* sleeping = sleeper->AddComponent<LoadScene>();
        sleeping->sceneToLoad = "Extra";
        sleeping->useTransition = transition;
        sleeping->delay = 1;
        if (transition) {
            loader->Load(); // the screen is busy, so the sleeper's load waits for it
        }
        sleeping->Load();
        Engine::Destroy(sleeper);
        harness->StepSeconds(3);
        EXPECT_THAT(LoadedScenes(), ::testing::Not(::testing::Contains("Extra")))
            << (transition ? "waiting for the screen" : "counting down");
    }
}

TEST_F(TransitionTest, AFailedLoadLeavesNoUnloadWatcherBehind) {
    // No scene of this name is in the build list. The transition still runs to its end, and the
    // boot scene stays loaded, so the loader remains usable below.
    screen->LoadSceneByName_Transition("Nowhere", nullptr, 0, false);
    Finish();
    EXPECT_THAT(LoadedScenes(), ElementsAre("Boot"));
    Journal().clear();
    loader->useTransition = false;
    loader->Load();
    harness->StepSeconds(0.5f);
    EXPECT_THAT(LoadedScenes(), ElementsAre("Bonus"));
    // The direct load has just unloaded the boot scene. A watcher left over from the failed load
    // would take that for its own unload and announce "PreLoading".
    EXPECT_THAT(Names(), ::testing::Not(::testing::Contains("PreLoading")));
}

TEST_F(TransitionTest, FadeReportsProgressEveryFrameThenEndsOnce) {
    Fade fade;
    std::vector<float> progress;
    int ends = 0;
    fade.Start(
        0.25f, [&progress](float value) { progress.push_back(value); }, [&ends] { ++ends; });
    // 8 steps are 0.5 s, twice the length of the fade, so a second end or progress after the end
    // would be caught.
    harness->Step(8);

    // 0.25 s is four steps, each worth a quarter. The first report comes after one step, so 0 is
    // not reported, while the last is exactly 1.
    EXPECT_THAT(progress, ElementsAre(0.25f, 0.5f, 0.75f, 1.0f));
    EXPECT_EQ(ends, 1);
}

} // namespace
