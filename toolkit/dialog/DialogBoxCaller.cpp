/*
 * Leads button clicks into the dialog system: CallDialogBox passes its asset to DialogBox::Show,
 * while EventDataCaller listens to the button on its own object and fires a selector record.
 */
#include "toolkit/dialog/DialogBoxCaller.hpp"

#include "toolkit/dialog/DialogBoxEventData.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/ui/Button.hpp"

namespace Brambleton::Tools {

void DialogBoxCaller::CallDialogBox() {
    DialogBox::Show(toCall.get());
}

void EventDataCaller::Awake() {
    if (auto* button = GetComponent<Engine::Button>()) {
        // The id is copied here, so later changes to toCallOnRestore have no effect. The record is
        // looked up again at each click; an unknown id or a String record does nothing.
        button->onClick.AddListener([id = toCallOnRestore.value] {
            DialogBoxEventData* datas = DialogBoxEventData::GetDefaultData();
            if (DialogBox_DataElement* found = datas != nullptr ? datas->GetData(id) : nullptr;
                found != nullptr && found->IsSelector()) {
                found->FireTriggers();
            }
        });
    }
}

void RegisterDialogBoxCaller() {
    Engine::Reflect<DialogBoxCaller>("DialogBoxCaller")
        .Base<Engine::Component>()
        .Field("toCall", &DialogBoxCaller::toCall)
        .Method("CallDialogBox", &DialogBoxCaller::CallDialogBox);
    Engine::Reflect<EventDataCaller>("EventDataCaller")
        .Base<Engine::Component>()
        .Field("toCallOnRestore", &EventDataCaller::toCallOnRestore);
}

} // namespace Brambleton::Tools
