/*
 * Runs one age question at a time, from NewControl to the callback. NewControl stores the request
 * and displays the panel, the keys fill the slots through AddAnswer, and the fourth digit starts a
 * delayed check. A right year closes the gate through ManualHide, while a wrong one empties the
 * slots for another try. Every close ends in Hide, which resets the state and only then reports
 * the result, so _type marks a request as pending right up to that point.
 */
#include "toolkit/popup/ParentalCheckManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Instantiate.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/platform/UtcClock.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Image.hpp"

#include <algorithm>
#include <string>

namespace Brambleton::Tools {
namespace {

using Self = ParentalCheckManager;

// The template's copy, or null with the error logged when the holder has no child to copy.
Engine::GameObject* CopyTemplate(Engine::GameObject& holder, const std::string& name) {
    Engine::Transform* templateTransform =
        holder.transform()->childCount() > 0 ? holder.transform()->GetChild(0) : nullptr;
    if (templateTransform == nullptr) {
        Engine::Log::Error("ParentalCheckManager: " + holder.name() + " has no template child");
        return nullptr;
    }
    Engine::GameObject* copy = Engine::Instantiate(*templateTransform->gameObject(), holder.transform());
    copy->SetName(name);
    return copy;
}

// The first image strictly below the object, depth first, inactive ones included.
Engine::GameObject* FirstImageBelow(const Engine::GameObject& object) {
    // GetComponentInChildren also looks at the object it is called on, so the search starts from
    // each child; otherwise an image on the slot itself would be taken for its marker.
    for (const auto& child : object.children()) {
        if (Engine::Image* image = child->GetComponentInChildren<Engine::Image>(true)) {
            return image->gameObject();
        }
    }
    return nullptr;
}

void FireAll(std::vector<Selector>& selectors) {
    for (Selector& selector : selectors) {
        selector.Fire();
    }
}

} // namespace

void ParentalCheckManager::Init() {
    _answersIndex = 0;
    MakeSlots();
    MakeKeys();
    if (buttonErase != nullptr) {
        if (auto* erase = buttonErase->GetComponentInChildren<Engine::Button>(true)) {
            erase->onClick.AddListener([self = Engine::Ref<Self>(this)] {
                if (Self* gate = self.get()) {
                    gate->EraseAnswer();
                }
            });
        }
    }
    _type = TypeCheck::None;
    // The year is read once, in UTC, and every later check uses this value.
    _currentYear = Engine::UtcClock::Today().year;
    PopUpBase::Init();
}

void ParentalCheckManager::MakeSlots() {
    if (rootAnswers == nullptr) {
        return;
    }
    // The template is remembered before any copy is made, because it must survive the whole loop
    // and be removed afterwards, leaving only the copies named 0 to 3.
    Engine::GameObject* original = rootAnswers->transform()->childCount() > 0
                                       ? rootAnswers->transform()->GetChild(0)->gameObject()
                                       : nullptr;
    for (int index = 0; index < kSlots; ++index) {
        Engine::GameObject* copy = CopyTemplate(*rootAnswers, std::to_string(index));
        if (copy == nullptr) {
            // The holder had no child in this case, so there is no template to remove either.
            return;
        }
        AnswerButton& slot = _answers[static_cast<std::size_t>(index)];
        slot.number = Engine::Ref<Engine::Text>(copy->GetComponentInChildren<Engine::Text>(true));
        slot.marker = Engine::Ref<Engine::GameObject>(FirstImageBelow(*copy));
        slot.value = 0;
        ShowSlot(slot, false);
    }
    Engine::DestroyImmediate(original);
}

void ParentalCheckManager::MakeKeys() {
    if (rootButtons == nullptr) {
        return;
    }
    Engine::GameObject* original = rootButtons->transform()->childCount() > 0
                                       ? rootButtons->transform()->GetChild(0)->gameObject()
                                       : nullptr;
    for (int digit = 0; digit <= 9; ++digit) {
        Engine::GameObject* copy = CopyTemplate(*rootButtons, std::to_string(digit));
        if (copy == nullptr) {
            return;
        }
        if (auto* label = copy->GetComponentInChildren<Engine::Text>(true)) {
            label->SetText(copy->name());
        }
        if (auto* key = copy->GetComponent<Engine::Button>()) {
            // The digit is captured by value, so each key keeps its own number after the loop has
            // moved on.
            key->onClick.AddListener([self = Engine::Ref<Self>(this), digit] {
                if (Self* gate = self.get()) {
                    gate->AddAnswer(digit);
                }
            });
        }
    }
    Engine::DestroyImmediate(original);
}

void ParentalCheckManager::ShowPurpose(const LocalizedData& what) {
    Engine::Text* shown = purpose.get();
    if (shown == nullptr) {
        return;
    }
    // A request without a purpose also clears the text, so that the previous request's purpose
    // does not linger.
    const bool told = !what.IsNullOrEmpty();
    shown->SetText(told ? what.ToString() : std::string());
    shown->gameObject()->SetActive(told);
}

void ParentalCheckManager::NewControl(ControlCheck check, const LocalizedData& what) {
    // The type stays set through the closing delay too, so a new request is accepted only once
    // Hide has cleared it.
    if (_type != TypeCheck::None) {
        return;
    }
    _cb = std::move(check);
    ShowPurpose(what);
    Display();
    _type = TypeCheck::Simple;
    _rightAnswer = false;
}

void ParentalCheckManager::NewControl(ControlCheck_Datas check, Datas d, const LocalizedData& what) {
    if (_type != TypeCheck::None) {
        return;
    }
    _cb_d = std::move(check);
    _datas = std::move(d);
    ShowPurpose(what);
    Display();
    _type = TypeCheck::Datas;
    _rightAnswer = false;
}

// _answersIndex is the next free slot and runs from 0 to 4. At 4 the slots are full and further
// digits are ignored until one is erased or the gate resets.
void ParentalCheckManager::AddAnswer(int value) {
    if (_answersIndex >= kSlots) {
        return;
    }
    AnswerButton& slot = _answers[static_cast<std::size_t>(_answersIndex)];
    slot.value = value;
    ShowSlot(slot, true);
    if (Engine::Text* number = slot.number.get()) {
        number->SetText(std::to_string(value));
    }
    // The check waits a moment, so that the last digit can be seen before the panel reacts.
    if (++_answersIndex == kSlots) {
        StartCoroutine(CheckAfterDelay());
    }
}

void ParentalCheckManager::EraseAnswer() {
    // The index steps back first, then the slot it lands on is emptied: from 2 it goes to 1 and
    // clears slot 1. At 0 it stays there and clears a slot that is already empty.
    _answersIndex = std::clamp(_answersIndex - 1, 0, kSlots);
    AnswerButton& slot = _answers[static_cast<std::size_t>(std::min(_answersIndex, kSlots - 1))];
    slot.value = 0;
    ShowSlot(slot, false);
    if (Engine::Text* number = slot.number.get()) {
        number->SetText("0");
    }
}

void ParentalCheckManager::ShowSlot(AnswerButton& slot, bool filled) {
    if (Engine::GameObject* marker = slot.marker.get()) {
        marker->SetActive(!filled);
    }
    if (Engine::Text* number = slot.number.get()) {
        number->gameObject()->SetActive(filled);
    }
}

Engine::Routine ParentalCheckManager::CheckAfterDelay() {
    co_await Engine::WaitForSeconds{delayCheck};
    // Closed in the pause (close button, back key): the close is the answer. Checked now, a right year
    // would turn the close into a pass, and a wrong one would play its animation, which shows the panel
    // again on a gate that is no longer displayed and so can never be closed.
    if (!IsClosing() && IsDisplayed()) {
        CheckAnswers();
    }
}

void ParentalCheckManager::CheckAnswers() {
    int year = 0;
    for (const AnswerButton& slot : _answers) {
        // The digits 1, 9, 8, 4 build up as 1, 19, 198, 1984.
        year = year * 10 + slot.value;
    }
    const auto age = static_cast<float>(_currentYear - year);
    // Both ends of the range count, and only years are compared, not birthdays. With a current
    // year of 2024 and the default range, 1984 gives 40 and passes, 2006 gives 18 and passes, and
    // 2010 gives 14 and fails.
    if (yearRange.min <= age && age <= yearRange.max) {
        // Set before the close begins, because Hide reads it after the quit delay to tell a pass
        // from a plain close.
        _rightAnswer = true;
        FireAll(onRightAnswer);
        ManualHide();
        return;
    }
    FireAll(onWrongAnswer);
    // One erase per slot brings the index from 4 back to 0, and the request stays pending.
    for (int slot = 0; slot < kSlots; ++slot) {
        EraseAnswer();
    }
}

void ParentalCheckManager::Hide() {
    // The pop-up leaves the display list first, so the callback below finds the gate already
    // hidden.
    PopUpBase::Hide();
    // The request ends before its answer goes out, so that the callback may ask the gate again.
    const TypeCheck type = std::exchange(_type, TypeCheck::None);
    ControlCheck simple = std::exchange(_cb, nullptr);
    ControlCheck_Datas withDatas = std::exchange(_cb_d, nullptr);
    Datas datas = std::exchange(_datas, nullptr);
    // Falls back to false, so a close without a right answer reports false.
    const bool pass = std::exchange(_rightAnswer, false);
    // A gate closed halfway through still holds digits, which must not show up in the next
    // request.
    for (AnswerButton& slot : _answers) {
        slot.value = 0;
        ShowSlot(slot, false);
    }
    _answersIndex = 0;
    // The callbacks run from local copies: a new request made inside one refills _cb or _cb_d
    // without destroying the function being executed.
    if (type == TypeCheck::Datas && withDatas) {
        withDatas(pass, datas);
    } else if (type == TypeCheck::Simple && simple) {
        simple(pass);
    }
}

void RegisterParentalCheckManager() {
    Engine::Reflect<Self>("ParentalCheckManager")
        .Base<PopUpBase>()
        .Field("rootAnswers", &Self::rootAnswers)
        .Field("rootButtons", &Self::rootButtons)
        .Field("buttonErase", &Self::buttonErase)
        .Field("purpose", &Self::purpose)
        .Field("yearRange", &Self::yearRange)
        .Field("delayCheck", &Self::delayCheck)
        .Field("onWrongAnswer", &Self::onWrongAnswer)
        .Field("onRightAnswer", &Self::onRightAnswer)
        .Method("AddAnswer", &Self::AddAnswer)
        .Method("EraseAnswer", &Self::EraseAnswer);
}

} // namespace Brambleton::Tools
