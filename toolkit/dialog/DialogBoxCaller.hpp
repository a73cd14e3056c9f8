#pragma once
// Buttons' ways into dialog boxes: one shows a dialog box, the other fires the selectors of a named record
// of the default dialog data.

#include "toolkit/core/guid/GUIDSelect.hpp"
#include "toolkit/dialog/DialogBox.hpp"

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"

namespace Brambleton::Tools {

class DialogBoxCaller : public Engine::Component {
public:
    Engine::Ref<DialogBox> toCall;

    void CallDialogBox();
};

class EventDataCaller : public Engine::Component {
public:
    GUIDSelectOverride toCallOnRestore;

protected:
    void Awake() override;
};

} // namespace Brambleton::Tools
