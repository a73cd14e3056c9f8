#pragma once
// The parental gate: every action that leaves the game or reaches outside it asks it first. It asks the
// grown-up for a four-digit year of birth on a ten-key pad and answers true only when the age that year
// gives lies in `yearRange` (18 to 100 by default). It draws above every other pop-up.
//
// A caller does not wait: it hands over a callback, which the gate calls exactly once, after it has
// finished closing, with true for a right answer and false for a close (close button, back key):
//
//   ParentalCheckManager::Instance()->NewControl([](bool pass) { if (pass) OpenTheStorePage(); }, purpose);
//
// The purpose, a translated text ("To open the store page"), is shown under the question, so that the
// grown-up knows what the answer lets through; a request without one shows none.
//   auto datas = std::make_shared<ParentalCheckManager::DataArray>(...);
//   ParentalCheckManager::Instance()->NewControl([](bool pass, const ParentalCheckManager::Datas& d) {...},
//                                                datas);   // d is the very array handed over
//
// A request while another is pending is dropped: its callback is never called.

#include "toolkit/core/misc/MinMaxSlider.hpp"
#include "toolkit/localization/LocalizedData.hpp"
#include "toolkit/popup/PopUpBase.hpp"

#include "engine/ui/Text.hpp"

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace Brambleton::Tools {

class ParentalCheckManager : public PopUpBase {
public:
    enum class TypeCheck : std::int32_t { None = 0, Simple = 1, Datas = 2 };

    using DataArray = std::vector<std::any>;
    using Datas = std::shared_ptr<DataArray>;
    using ControlCheck = std::function<void(bool pass)>;
    using ControlCheck_Datas = std::function<void(bool pass, const Datas& datas)>;

    // One answer slot: the digit shown, the marker shown while it is empty, the digit entered.
    struct AnswerButton {
        Engine::Ref<Engine::Text> number;
        Engine::Ref<Engine::GameObject> marker;
        int value = 0;
    };

    static ParentalCheckManager* Instance() { return Lookup<ParentalCheckManager>(); }

    // Holds the answer slots; its first child is the slot template.
    Engine::Ref<Engine::GameObject> rootAnswers;
    // Holds the digit keys; its first child is the key template.
    Engine::Ref<Engine::GameObject> rootButtons;
    // Holds the erase button somewhere below it.
    Engine::Ref<Engine::GameObject> buttonErase;
    // Shows what the pending request opens.
    Engine::Ref<Engine::Text> purpose;
    MinMaxSlider yearRange{.limitMin = 0, .limitMax = 150, .min = 18, .max = 100};
    // Seconds between the last digit and the check.
    float delayCheck = 0.15f;
    std::vector<Selector> onWrongAnswer;
    std::vector<Selector> onRightAnswer;

    int OffsetCanvas() const override { return 0; }
    void Init() override;

    void NewControl(ControlCheck check, const LocalizedData& what = {});
    void NewControl(ControlCheck_Datas check, Datas d, const LocalizedData& what = {});

    // A digit key.
    void AddAnswer(int value);
    // The erase key: empties the last filled slot.
    void EraseAnswer();

    TypeCheck PendingType() const { return _type; }
    const std::array<AnswerButton, 4>& Answers() const { return _answers; }
    int AnswersIndex() const { return _answersIndex; }
    int CurrentYear() const { return _currentYear; }

protected:
    void Hide() override;

private:
    static constexpr int kSlots = 4;

    void MakeSlots();
    void MakeKeys();
    void ShowSlot(AnswerButton& slot, bool filled);
    void ShowPurpose(const LocalizedData& what);
    Engine::Routine CheckAfterDelay();
    void CheckAnswers();

    ControlCheck _cb;
    ControlCheck_Datas _cb_d;
    Datas _datas;
    std::array<AnswerButton, kSlots> _answers;
    TypeCheck _type = TypeCheck::None;
    int _answersIndex = 0;
    bool _rightAnswer = false;
    int _currentYear = 0;
};

} // namespace Brambleton::Tools
