// The parental gate through its keys: which years of birth open it, the erase key, and the answer that
// reaches the caller once, only after the gate has closed.

#include "PopUpScene.hpp"

#include "toolkit/popup/ParentalCheckManager.hpp"

#include <optional>

namespace PopUpTest {
namespace {

using Brambleton::Tools::ParentalCheckManager;

// Loads a scene holding just the gate and keeps each answer in a list, so that a second answer to
// one request is noticed.
class ParentalCheckManagerTest : public PopUpScene {
protected:
    ParentalCheckManagerTest() { LoadObjects(Gate()); }

    // Looks the gate up on each call instead of keeping a reference, since a test may load the
    // scene again and get a new gate.
    static ParentalCheckManager& TheGate() { return *ParentalCheckManager::Instance(); }

    // Asks the gate, which shows at the next frame; each answer is journalled.
    void Ask() {
        TheGate().NewControl([this](bool pass) { answers.push_back(pass); });
        harness.Step();
    }
    // Draws the slots as text, a digit where the number is visible and an underscore where it is
    // not, so 1, 9 and two empty slots read "19__".
    std::string Slots() const {
        std::string shown;
        for (const auto& slot : TheGate().Answers()) {
            shown += slot.number->gameObject()->activeSelf() ? slot.number->text() : "_";
            // A slot shows either its marker or its number, so the two are checked to be opposite
            // on each reading.
            EXPECT_NE(slot.marker->activeSelf(), slot.number->gameObject()->activeSelf());
        }
        return shown;
    }

    std::vector<bool> answers;
};

TEST_F(ParentalCheckManagerTest, TheGateBuildsItsSlotsAndItsKeysInOrderFromTheTemplates) {
    EXPECT_EQ(TheGate().CurrentYear(), 2026);
    Engine::Transform* keys = Find("Gate/Panel/Keys")->transform();
    // Exactly ten children also means that the template the keys are made from is not left among
    // them.
    ASSERT_EQ(keys->childCount(), 10);
    for (int digit = 0; digit < 10; ++digit) {
        EXPECT_EQ(keys->GetChild(digit)->gameObject()->name(), std::to_string(digit));
        EXPECT_EQ(keys->GetChild(digit)->gameObject()->GetComponentInChildren<Engine::Text>(true)->text(),
                  std::to_string(digit));
    }
    EXPECT_EQ(Find("Gate/Panel/Answers")->transform()->childCount(), 4);
    EXPECT_EQ(Slots(), "____");
}

TEST_F(ParentalCheckManagerTest, OnlyGrownUpsBetween18And100PassAndOnlyAfterTheGateHasClosed) {
    struct Case {
        int year;
        bool pass;
    };
    // The gate's year is 2026, so 2008 gives 18 and 1926 gives 100, both allowed; 2009 gives 17
    // and 1925 gives 101, both refused. The difference of years alone decides.
    for (const Case test : {Case{2008, true}, Case{1926, true}, Case{2009, false}, Case{1925, false}}) {
        SCOPED_TRACE(test.year);
        answers.clear();
        // The journal is shared and outlives a round, so it is emptied before each one.
        PopUpJournal::Entries().clear();
        Ask();
        TypeYear(test.year);
        harness.StepSeconds(0.2f); // the check waits 0.15 s after the last digit
        if (!test.pass) {
            // A wrong year journals no closing: the gate stays up, and the caller hears false
            // after the close button is used.
            EXPECT_EQ(PopUpJournal::Entries(), (std::vector<std::string>{"Gate shown", "wrong"}));
            EXPECT_EQ(Slots(), "____") << "a wrong year empties the slots";
            EXPECT_TRUE(TheGate().IsDisplayed()) << "the grown-up may try again";
            EXPECT_TRUE(answers.empty());
            Tap("Gate/Panel/Close");
            harness.StepSeconds(0.6f);
            EXPECT_EQ(answers, std::vector<bool>{false});
            continue;
        }
        // A right year starts the closing by itself, with no tap.
        EXPECT_EQ(PopUpJournal::Entries(), (std::vector<std::string>{"Gate shown", "right", "Gate closing"}));
        EXPECT_TRUE(answers.empty()) << "no answer before the gate has closed";
        harness.StepSeconds(0.6f);
        EXPECT_EQ(answers, std::vector<bool>{true});
        EXPECT_FALSE(TheGate().IsDisplayed());
        EXPECT_EQ(Slots(), "____");
    }
}

TEST_F(ParentalCheckManagerTest, TheEraseKeyEmptiesTheLastSlotAndNothingWhenAllAreEmpty) {
    Ask();
    Tap("Gate/Panel/Erase/Key");
    EXPECT_EQ(TheGate().AnswersIndex(), 0);
    EXPECT_EQ(Slots(), "____");
    // Three digits leave one slot free, so no check starts and the erase key can be tried on a
    // partly filled row.
    TypeYear(198);
    EXPECT_EQ(Slots(), "198_");
    Tap("Gate/Panel/Erase/Key");
    EXPECT_EQ(Slots(), "19__");
    TypeYear(75);
    EXPECT_EQ(Slots(), "1975");
    harness.StepSeconds(0.2f);
    // By now 1975 has been checked and the gate is closing, so this key must neither alter the
    // result nor start another check.
    Tap("Gate/Panel/Keys/3");
    harness.StepSeconds(0.6f);
    EXPECT_EQ(answers, std::vector<bool>{true}) << "a key after the last slot is ignored";
}

TEST_F(ParentalCheckManagerTest, CloseButtonAndBackKeyAnswerFalseOnceAfterClosing) {
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "close button");
        answers.clear();
        Ask();
        // Two digits are too few for a check, yet they have to be gone when the gate has closed.
        TypeYear(19);
        if (backKey) {
            PressBack();
        } else {
            Tap("Gate/Panel/Close");
        }
        EXPECT_TRUE(answers.empty());
        EXPECT_TRUE(TheGate().IsClosing());
        PressBack(); // the gate has left the stack: this press would quit, not answer again
        harness.StepSeconds(0.6f);
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_EQ(Slots(), "____");
        // A request left pending would make the gate drop the next one, including the second
        // round's.
        EXPECT_EQ(TheGate().PendingType(), ParentalCheckManager::TypeCheck::None);
    }
}

// A close in the pause between the last digit and the check is the answer, whatever the year typed.
TEST_F(ParentalCheckManagerTest, AGateClosedBeforeItsCheckAnswersFalseAndChecksNothing) {
    // 2008 would pass and 2009 would fail, so the same false for both shows that the year was not
    // looked at; the journal holds neither "right" nor "wrong".
    for (const int year : {2008, 2009}) {
        SCOPED_TRACE(year);
        answers.clear();
        PopUpJournal::Entries().clear();
        Ask();
        TypeYear(year);
        Tap("Gate/Panel/Close"); // within the 0.15 s pause
        harness.StepSeconds(0.6f);
        EXPECT_EQ(PopUpJournal::Entries(), (std::vector<std::string>{"Gate shown", "Gate closing"}));
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_FALSE(TheGate().IsDisplayed());
    }
}

TEST_F(ParentalCheckManagerTest, ARequestWhilePendingIsDroppedAndADataRequestGetsItsVeryArray) {
    Ask();
    bool droppedAnswered = false;
    // The second request is dropped outright: its callback is not called, not even with false,
    // while the first keeps its place and gets its answer.
    TheGate().NewControl([&droppedAnswered](bool) { droppedAnswered = true; });
    Tap("Gate/Panel/Close");
    harness.StepSeconds(0.6f);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(droppedAnswered);

    const auto datas = std::make_shared<ParentalCheckManager::DataArray>();
    datas->emplace_back(std::string("store page"));
    // An optional tells a false answer from no answer.
    std::optional<bool> passed;
    ParentalCheckManager::Datas handedBack;
    TheGate().NewControl(
        [&](bool pass, const ParentalCheckManager::Datas& d) {
            passed = pass;
            handedBack = d;
        },
        datas);
    TypeYear(1980);
    // Covers the 0.15 s before the check and the closing after it.
    harness.StepSeconds(0.8f);
    EXPECT_EQ(passed, std::optional<bool>(true));
    // Shared pointers compare by address, so a copy with equal contents would fail here.
    EXPECT_EQ(handedBack, datas) << "the very array";
}

TEST_F(ParentalCheckManagerTest, TheGateReadsTheYearWhenItStarts) {
    // The clock must be set before loading, because the gate takes its year at the start. In 2040
    // a birth year of 2022 gives 18 and passes; counted from 2026 it would give 4.
    Engine::UtcClock::Set(Engine::UtcClock::At({2040, 1}));
    LoadObjects(Gate());
    EXPECT_EQ(TheGate().CurrentYear(), 2040);
    Ask();
    TypeYear(2022);
    harness.StepSeconds(0.8f);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

} // namespace
} // namespace PopUpTest
