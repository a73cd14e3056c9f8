// The rating request as a grown-up meets it: the gate first, then the question; the store page opens
// through the platform (recorded here), the status and the dates live in the stored settings across runs;
// the play counters behind automatic requests; the star pop-up's panels and yearly records.

#include "PopUpScene.hpp"

#include "toolkit/popup/PackedDate.hpp"
#include "toolkit/popup/ParentalCheckManager.hpp"
#include "toolkit/popup/RateMe.hpp"
#include "toolkit/popup/RateMeManager.hpp"
#include "toolkit/popup/RateMeStore.hpp"
#include "toolkit/popup/RequestRateMeBySessionCount.hpp"

#include "engine/io/Paths.hpp"
#include "engine/io/StoredSettings.hpp"
#include "engine/platform/Application.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"

#include <functional>
#include <memory>

namespace PopUpTest {
namespace {

using Brambleton::Tools::RateMeBase;
using Settings = Engine::StoredSettings;
using Status = RateMeBase::WaitPopUp;

// Goes no further than the recording opener below; the tests only compare the text.
constexpr const char* kStorePage = "https://store.example/nookfinder";

// Builds the object that holds the store link. `more` adds members to the linker component itself,
// not further objects, and is given without a leading comma.
std::string Linker(const std::string& type, const std::string& link, const std::string& more = "") {
    return PopUpScene::Holder("Linker", R"({"type": ")" + type +
                                            R"(", "_storeLinks": [{"platform": 4, "link": ")" + link +
                                            R"("}])" + (more.empty() ? "" : ", " + more) + "}");
}

// A persistent data folder of its own, and a recorder in place of the platform's address opener.
class StoredSettingsScope {
public:
    StoredSettingsScope() {
        // The folder is changed before the reset, so that settings read from here on come from
        // this empty folder and not from values kept in memory.
        Engine::Paths::SetPersistentDataPath(data.root());
        Settings::Reset();
        Engine::Application::SetUrlOpener([this](const std::string& url) -> Engine::Result<void> {
            opened.push_back(url);
            return {};
        });
    }
    ~StoredSettingsScope() {
        // The opener holds a pointer to this scope, so it is removed before the scope's members
        // go. The data path is cleared for the same reason: its folder goes with `data`.
        Engine::Application::SetUrlOpener(nullptr);
        Settings::Reset();
        Engine::Paths::SetPersistentDataPath({});
    }
    // What the next run of the application reads.
    static void NextRun() {
        // Saving first keeps what the ended run stored; the reset then forces the next read to
        // come from disk. A failed save returns from this function only, and the calling test goes
        // on.
        ASSERT_TRUE(Settings::Save());
        Settings::Reset();
    }

    TestSupport::TempContent data;
    std::vector<std::string> opened;
};

class RateMeTest : public PopUpScene {
protected:
    // `rateMeFields` and `more` are appended as they are, so each must start with its own comma.
    // The thresholds of kOneGame go in only for a RateMeManager; a plain RateMe_Linker is loaded
    // without them.
    void Load(const std::string& link = kStorePage, const std::string& linker = "RateMe_Linker",
              const std::string& rateMeFields = "", const std::string& more = "") {
        LoadObjects(
            Gate() + ", " +
            PopUp(
                "RateMe", "RateMe",
                R"("_rateMeNow": "RateMe/Panel/Now:Button", "_remindMeLater": "RateMe/Panel/Later:Button")" +
                    rateMeFields,
                Button("Now", -150, 0) + ", " + Button("Later", 150, 0)) +
            ", " + Linker(linker, link, linker == "RateMeManager" ? kOneGame : "") + more);
    }
    // The manager's thresholds: one game of a first session asks.
    static constexpr const char* kOneGame =
        R"("_rateMeData": {"type": "PREMIUM", "gamesPlayed": 1, "sessionsPlayed": 1, "minutesPlayed": 0,
                           "remindMeAtSessions": 1})";
    // These buttons have no click handler of their own. The pop-up's _rateMeNow and _remindMeLater
    // fields name them by path, so a changed name has to be changed there too.
    static std::string Button(const std::string& name, float x, float y) {
        return R"({"name": ")" + name + R"(", "transform": {"type": "RectTransform", "anchoredPosition": [)" +
               std::to_string(x) + ", " + std::to_string(y) + R"(], "sizeDelta": [150, 150]},
               "components": [{"type": "Image", "raycastTarget": true}, {"type": "Button"}]})";
    }
    // Needs a scene with a rating pop-up. Loading a new scene makes a new pop-up, so the reference
    // should not be kept across a Load.
    RateMeBase& RateMe() const { return *RateMeBase::Instance(); }
    // The request of the menu, answered at the gate with this year (0: closed).
    void RequestThroughGate(int year) {
        // The request brings up the gate first, and the question follows only once a year has been
        // accepted. The step gives the gate a frame before it is tapped.
        RateMe().RequestRateMe();
        harness.Step();
        if (year == 0) {
            Tap("Gate/Panel/Close");
        } else {
            TypeYear(year);
        }
        // Long enough for the gate to finish closing and, if it was passed, for the question to
        // appear.
        harness.StepSeconds(1);
    }

    // A member of this fixture, so it is set up after the scene of the base class and undone
    // before it.
    StoredSettingsScope settings;
};

TEST_F(RateMeTest, TheQuestionShowsOnlyAfterTheGateAndRateNowOpensTheStorePageOnce) {
    Load();
    RequestThroughGate(0);
    EXPECT_FALSE(RateMe().IsDisplayed()) << "a closed gate ends the request";
    // A request ended at the gate must leave no status behind, or closing the gate would count as
    // an answer to the question.
    EXPECT_FALSE(Settings::HasKey("shown"));

    RequestThroughGate(1980);
    ASSERT_TRUE(RateMe().IsDisplayed());
    EXPECT_TRUE(settings.opened.empty());
    Tap("RateMe/Panel/Now");
    harness.StepSeconds(1);
    EXPECT_FALSE(RateMe().IsDisplayed());
    EXPECT_EQ(settings.opened, std::vector<std::string>{kStorePage});
    EXPECT_EQ(RateMe().State(), Status::NEVER);

    // The new scene's pop-up has to take its status from the file, as the reset drops the values
    // in memory.
    StoredSettingsScope::NextRun();
    Load();
    EXPECT_EQ(RateMe().State(), Status::NEVER) << "the status outlives the run";
}

// Every way to the store page asks the gate, also where the question itself shows unasked: the play
// counters' request (with and without the question), a caller without control.
TEST_F(RateMeTest, TheStorePageNeverOpensWithoutTheGate) {
    using Brambleton::Tools::ParentalCheckManager;
    struct Case {
        const char* path;
        std::string rateMeFields;
        std::string more;
        bool questionFirst;
        std::function<void()> ask;
    };
    // A RateMeManager is also found through the Instance of RateMe_Linker. With kOneGame the first
    // game of the first session already meets the thresholds, so one AddGame is enough to ask.
    const auto manager = [] { Brambleton::Tools::RateMe_Linker::Instance()->AddGame(); };
    const Case cases[] = {
        {"the counters, with the question", "", "", true, manager},
        {"the counters, without the question", R"(, "_showPopUp": false)", "", false, manager},
        {"a caller without control", "",
         R"(, {"name": "Caller", "transform": {"type": "RectTransform", "sizeDelta": [100, 100]},
              "components": [{"type": "Image", "raycastTarget": true}, {"type": "Button"},
                             {"type": "RateMeCaller", "withControl": false}]})",
         false, [this] { Find("Caller")->GetComponent<Engine::Button>()->onClick.Invoke(); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path);
        settings.opened.clear();
        // The case before ended with an opened store page, and its stored status and counters
        // would otherwise decide whether this one asks at all. They are deleted before Load, so
        // the new objects do not read them.
        Settings::DeleteAll();
        Load(kStorePage, "RateMeManager", test.rateMeFields, test.more);
        harness.Step();
        test.ask();
        harness.StepSeconds(1);
        // The cases part here: either the question is up and the gate waits for Rate Now, or the
        // gate is up at once. After the branch below both have reached the gate with no page
        // opened.
        EXPECT_EQ(RateMe().IsDisplayed(), test.questionFirst);
        if (test.questionFirst) {
            EXPECT_FALSE(ParentalCheckManager::Instance()->IsDisplayed())
                << "the question itself opens nothing";
            Tap("RateMe/Panel/Now");
            harness.StepSeconds(1);
        }
        EXPECT_TRUE(settings.opened.empty());
        ASSERT_TRUE(ParentalCheckManager::Instance()->IsDisplayed());
        TypeYear(1980);
        harness.StepSeconds(1);
        EXPECT_EQ(settings.opened, std::vector<std::string>{kStorePage});
    }
}

// The day is stored as year times 1000 plus day of the year, so day 45 of 2025 gives 2025045.
TEST_F(RateMeTest, RemindMeLaterStoresTheDayAndTheDelayCountsDaysAcrossRuns) {
    Engine::UtcClock::Set(Engine::UtcClock::At({2025, 45}));
    Load();
    RequestThroughGate(1980);
    Tap("RateMe/Panel/Later");
    harness.StepSeconds(1);
    EXPECT_FALSE(RateMe().IsDisplayed());
    EXPECT_EQ(Settings::GetInt("shown"), static_cast<int>(Status::DELAYED));
    EXPECT_EQ(Settings::GetInt("delay"), 2025045);
    EXPECT_TRUE(settings.opened.empty());

    struct Case {
        Engine::UtcDate today;
        int offset;
    };
    // The offset is in real days, not the difference of the packed numbers. From day 45 of 2025 to
    // day 10 of 2026 it is 320 days to the end of the year plus 10, so 330, where the packed
    // numbers differ by 965.
    for (const Case test : {Case{{2025, 50}, 5}, Case{{2026, 10}, 330}}) {
        SCOPED_TRACE(test.offset);
        StoredSettingsScope::NextRun();
        // Set before Load, so the pop-up finds the new day from its creation on.
        Engine::UtcClock::Set(Engine::UtcClock::At(test.today));
        Load();
        EXPECT_EQ(RateMe().State(), Status::DELAYED);
        EXPECT_EQ(RateMe().GetDelayDayOffset(), test.offset);
    }
}

// The gate is passed and the button pressed, but there is no page to open. The status must stay
// FIRST, since NEVER would record an answer that led nowhere, and the error in the log is the only
// trace.
TEST_F(RateMeTest, AnEmptyStoreLinkOpensNothingAndKeepsTheStatus) {
    Load("");
    RequestThroughGate(1980);
    Tap("RateMe/Panel/Now");
    harness.StepSeconds(1);
    EXPECT_TRUE(settings.opened.empty());
    EXPECT_EQ(RateMe().State(), Status::FIRST);
    EXPECT_TRUE(harness.logs().Contains(Engine::LogLevel::Error, "no store link"));
}

TEST_F(RateMeTest, TheSessionTriggerCountsThreeCreationsThenAsksEachTime) {
    Load();
    const std::string trigger = Holder("Trigger", R"({"type": "RequestRateMeBySessionCount"})");
    for (int creation = 1; creation <= 4; ++creation) {
        SCOPED_TRACE(creation);
        // Each load creates the trigger anew, and that creation is what counts. The stored number
        // goes 1, 2, 3 and then stays at 3; the fourth creation finds it full and asks instead of
        // counting.
        LoadObjects(Gate() + ", " + PopUp("RateMe", "RateMe") + ", " + trigger);
        EXPECT_EQ(Settings::GetInt("rateme"), std::min(creation, 3));
        EXPECT_EQ(Brambleton::Tools::ParentalCheckManager::Instance()->IsDisplayed(), creation == 4)
            << "the fourth creation asks (through the gate)";
    }
}

// The counters of sessions, days, games and minutes, each run a new engine on the same stored settings.
class RateMeCountersTest : public ::testing::Test {
protected:
    // The clock is shared by the whole process, so the day fixed by Run is taken away again for
    // the tests that follow.
    ~RateMeCountersTest() override { Engine::UtcClock::Set(std::nullopt); }

    // Starts a run on that day; the linker counts the session at its first lookup.
    Brambleton::Tools::RateMe_Linker& Run(Engine::UtcDate today, const std::string& more = "",
                                          const std::string& type = "RateMe_Linker",
                                          const std::string& linkerFields = "") {
        // The old engine goes first because it stores its counters as it ends; NextRun then saves
        // them and empties the memory. In the other order the last counts would miss the save. On
        // the first call there is no engine yet and this does nothing.
        harness.reset();
        StoredSettingsScope::NextRun();
        // The day has to be in place before the scene is loaded, since the session is counted
        // against it.
        Engine::UtcClock::Set(Engine::UtcClock::At(today));
        harness = std::make_unique<Engine::Harness>(
            Engine::RuntimeOptions{.content = content.root(), .fixedStep = 0.5f});
        content.Write("Scenes/Run.json",
                      R"({"objects": [)" + Linker(type, kStorePage, linkerFields) + more + "]}");
        EXPECT_TRUE(harness->LoadScene("Scenes/Run.json"));
        harness->Step();
        // The linker belongs to this run's engine, so the reference is dead after the next Run or
        // a reset of the harness.
        return *Brambleton::Tools::RateMe_Linker::Instance();
    }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // engine ends while the scene folder and the settings scope still exist, and its final store
    // lands in the test's own folder.
    StoredSettingsScope settings;
    TestSupport::TempContent content;
    std::unique_ptr<Engine::Harness> harness;
};

// The session number packs two counts: thousands for all sessions, the rest for those of the
// current day. The second run on day 100 gives 2002, and the first on day 101 gives 3001. Only the
// day of the year is remembered, so day 101 of 2026 continues the same day: 4002, with the day
// count still 1.
TEST_F(RateMeCountersTest, SessionsAndDaysCountAcrossRuns) {
    struct Case {
        Engine::UtcDate today;
        int session;
        int days;
    };
    const Case runs[] = {{{2025, 100}, 1001, 0},
                         {{2025, 100}, 2002, 0},
                         {{2025, 101}, 3001, 1},
                         {{2026, 101}, 4002, 1}}; // a year later on the same day of the year: no new day
    for (const Case& run : runs) {
        SCOPED_TRACE(run.session);
        Brambleton::Tools::RateMe_Linker& linker = Run(run.today);
        EXPECT_EQ(Settings::GetInt("session"), run.session);
        EXPECT_EQ(Settings::GetInt("days"), run.days);
        EXPECT_EQ(Settings::GetInt("lastDayPlayed"), run.today.dayOfYear);
        EXPECT_EQ(linker.GetPlatformLink(), kStorePage);
    }
}

TEST_F(RateMeCountersTest, PlayTimeCountsWholeMinutesAndGamesAreStoredAtOnce) {
    Brambleton::Tools::RateMe_Linker& linker = Run({2025, 1});
    const int before = linker.Minutes();
    const float pending = linker.PendingSeconds();
    // Stepping 150 seconds less what is already pending brings the total to 150: two whole minutes
    // move to Minutes and 30 seconds stay pending. With 0.5 pending, for example, 149.5 are
    // stepped.
    harness->StepSeconds(150 - pending);
    EXPECT_EQ(linker.Minutes() - before, 2);
    // The tolerance is a little more than one fixed step of 0.5 seconds.
    EXPECT_NEAR(linker.PendingSeconds(), 30, 0.6f);
    linker.AddGame();
    EXPECT_EQ(Settings::GetInt("games"), 1);
    EXPECT_EQ(Settings::GetInt("minutes"), 2) << "minutes reach the settings at the next store";
    harness.reset(); // the end of the run stores the counters once more
    // There is no Save before this reset, so the value read afterwards must have been written to
    // the file by the run itself.
    Settings::Reset();
    EXPECT_EQ(Settings::GetInt("minutes"), 2);
}

TEST_F(RateMeCountersTest, TheManagerAsksWhenTheCountersPassItsThresholdsAndLaterAfterTheDelay) {
    // The scene has no gate: a request from the counters shows the question directly. The later
    // button is given the path of the panel's close button, so no extra button is needed.
    const std::string popUp =
        ", " + PopUpScene::PopUp("RateMe", "RateMe", R"("_remindMeLater": "RateMe/Panel/Close:Button")");
    const std::string thresholds =
        R"("_rateMeData": {"type": "FREEMIUM", "gamesPlayed": 2, "sessionsPlayed": 1,
                                                      "minutesPlayed": 0, "remindMeAtSessions": 3})";
    // Gives a pointer so that `manager` can be moved to the next run's object; the one before it
    // is destroyed with its engine.
    auto run = [&] { return &Run({2025, 1}, popUp, "RateMeManager", thresholds); };
    Brambleton::Tools::RateMe_Linker* manager = run();
    EXPECT_FALSE(RateMeBase::Instance()->IsDisplayed()) << "nothing at the start of a session";
    manager->AddGame();
    EXPECT_FALSE(RateMeBase::Instance()->IsDisplayed()) << "one game of two";
    manager->AddGame();
    ASSERT_TRUE(RateMeBase::Instance()->IsDisplayed());
    RateMeBase::Instance()->RemindMeLater();
    harness->StepSeconds(1);
    EXPECT_EQ(RateMeBase::Instance()->State(), Status::DELAYED);

    // Once delayed, the number of sessions decides. The first run was session 1, so this one is 2
    // and below remindMeAtSessions, and the next reaches 3 and asks again.
    manager = run(); // session 2: the delay wants 3 sessions
    manager->AddGame();
    EXPECT_FALSE(RateMeBase::Instance()->IsDisplayed());
    manager = run(); // session 3
    manager->AddGame();
    EXPECT_TRUE(RateMeBase::Instance()->IsDisplayed());
}

// The star pop-up: a rating below `contactStars` leads to the contact panel, from there on to the store.
class RateMeStoreTest : public PopUpScene {
protected:
    void Load() {
        std::string stars;
        std::string starPaths;
        // Five stars from x = -300 to 300 in steps of 150. With a width of 120 they do not
        // overlap, so a tap hits one star.
        for (int star = 0; star < 5; ++star) {
            const std::string name = "Star" + std::to_string(star);
            stars += (star > 0 ? ", " : "") + std::string(R"({"name": ")") + name +
                     R"(", "transform": {"type": "RectTransform", "anchoredPosition": [)" +
                     std::to_string(-300 + star * 150) + R"(, 0], "sizeDelta": [120, 120]},
                     "components": [{"type": "Image", "raycastTarget": true}, {"type": "Button"}],
                     "children": [{"name": "StarFull", "transform": {"type": "RectTransform"},
                                   "components": [{"type": "Image"}]}]})";
            // The paths are listed in the order of the stars, from left to right, the same order
            // as the numbers in their names.
            starPaths += (star > 0 ? ", " : "") + std::string("\"Stars/Panel/Rate/") + name + "\"";
        }
        // The rating panel fills the pop-up's panel, while the mail panel starts inactive, so
        // finding it active later means that the rating led there.
        const std::string panels =
            R"({"name": "Rate", "transform": {"type": "RectTransform", "anchorMin": [0, 0],
            "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "children": [)" +
            stars + R"(, {"name": "Validate",
            "transform": {"type": "RectTransform", "anchoredPosition": [0, -200], "sizeDelta": [200, 100]},
            "components": [{"type": "Image", "raycastTarget": true}, {"type": "Button"}]}]},
            {"name": "Mail", "active": false, "transform": {"type": "RectTransform"}})";
        LoadObjects(PopUp("Stars", "RateMeStore",
                          R"("rateMePanel": "Stars/Panel/Rate", "mailPanel": "Stars/Panel/Mail",
                             "validate": "Stars/Panel/Rate/Validate:Button", "stars": [)" +
                              starPaths + "]",
                          panels) +
                    ", " + Gate() + ", " + Linker("RateMe_Linker", kStorePage));
    }
    Brambleton::Tools::RateMeStore& Stars() const {
        // The cast throws if the scene's rating pop-up is of another type, rather than letting a
        // test go on with the wrong one.
        return dynamic_cast<Brambleton::Tools::RateMeStore&>(*RateMeBase::Instance());
    }
    // The star is counted from 0, so Rate(2) gives three stars. The tap only chooses; Validate
    // sends the rating, and the second that follows leaves time for the next panel or the gate.
    void Rate(int star) {
        Stars().AskRateMe_NoControl();
        harness.Step();
        Tap("Stars/Panel/Rate/Star" + std::to_string(star));
        Tap("Stars/Panel/Rate/Validate");
        harness.StepSeconds(1);
    }
    // The stars showed without the gate: the store page waits for it.
    void AnswerGate() {
        EXPECT_TRUE(settings.opened.empty());
        // A failure here leaves only this helper, so the calling test still runs its own checks.
        ASSERT_TRUE(Brambleton::Tools::ParentalCheckManager::Instance()->IsDisplayed());
        TypeYear(1980);
        harness.StepSeconds(1);
    }

    StoredSettingsScope settings;
};

// The scene sets no `contactStars`, so this checks the limit the component comes with: three stars
// lead to the mail panel and four to the store.
TEST_F(RateMeStoreTest, ThreeStarsAskForAMailFourOpenTheStorePage) {
    Load();
    EXPECT_EQ(Get<Engine::Canvas>("Stars")->sortingOrder, 32759);
    Rate(2);
    EXPECT_TRUE(Find("Stars/Panel/Mail")->activeSelf());
    // Stars are filled up to the chosen one: after Rate(2) Star2 is full and Star3 is not.
    EXPECT_FALSE(Find("Stars/Panel/Rate/Star3/StarFull")->activeSelf());
    EXPECT_TRUE(Find("Stars/Panel/Rate/Star2/StarFull")->activeSelf());
    EXPECT_TRUE(settings.opened.empty());
    // The pop-up is closed completely first, so the next rating starts from a new display with the
    // rating panel back in front.
    Stars().ManualHide();
    harness.StepSeconds(1);

    Rate(3);
    AnswerGate();
    EXPECT_EQ(settings.opened, std::vector<std::string>{kStorePage});
    EXPECT_EQ(Stars().State(), Status::NEVER);
    // The first record is taken by the rating that opened the store. Its date is packed as year
    // times 1000 plus day, here day 100 of 2026.
    EXPECT_EQ(Settings::GetInt("it_0_printed"), 1);
    EXPECT_EQ(Settings::GetInt("it_0_date"), 2026100);
}

TEST_F(RateMeStoreTest, ARecordUsedAYearAgoIsFreedAndUsedAgain) {
    struct Case {
        int daysAgo;
        const char* used;
    };
    // The two cases stand on either side of the limit. At 364 days record 0 is still in use, so
    // the new date goes to record 1; at 365 it is freed and takes the date itself.
    for (const Case test : {Case{364, "it_1"}, Case{365, "it_0"}}) {
        SCOPED_TRACE(test.daysAgo);
        // The case before left a used record and a status in the settings; both must go before
        // record 0 is prepared.
        Settings::DeleteAll();
        settings.opened.clear();
        Settings::SetInt("it_0_printed", 1);
        // Going back 100 days or more from day 100 crosses into 2025, where packed numbers jump by
        // 1000 for a year of 365 days, so the extra 635 is taken off. For 364 days: 2026100 - 364
        // - 635 = 2025101, day 101 of 2025. For 365 days it gives 2025100.
        Settings::SetInt("it_0_date", Brambleton::Tools::PackedDate::Pack({2026, 100}) - test.daysAgo -
                                          (test.daysAgo >= 100 ? 1000 - 365 : 0));
        Load();
        Rate(4);
        AnswerGate();
        EXPECT_EQ(Settings::GetInt(std::string(test.used) + "_date"), 2026100);
    }
}

} // namespace
} // namespace PopUpTest
