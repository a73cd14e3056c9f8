/*
 * Turns a click, either the button's own or one relayed by a dialog box, into a request to
 * GateKeeper, whose callback opens the link. Both click paths meet in the OnClick without
 * arguments, and Open has the last word on which addresses reach the system. OnInit decides which
 * path is live.
 */
#include "toolkit/outbound/LaunchLink.hpp"

#include "toolkit/dialog/DialogBoxEventData.hpp"
#include "toolkit/outbound/GateKeeper.hpp"
#include "toolkit/promotion/ServerLinks.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/platform/Application.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/ui/Button.hpp"

namespace Brambleton::Tools {

void LaunchLink::Awake() {
    if (removeOnCreate) {
        Engine::Destroy(gameObject());
    }
    auto* button = GetComponent<Engine::Button>();
    if (button == nullptr) {
        Engine::Log::Error("No Button Component to launch.");
        return;
    }
    button->onClick.AddListener([self = Engine::Ref<LaunchLink>(this)] {
        // The flag is read at click time, so OnInit may come after this listener was added and
        // still silence it.
        if (LaunchLink* launch = self.get(); launch != nullptr && !launch->dialogDriven_) {
            launch->OnClick();
        }
    });
}

void LaunchLink::OnClick() {
    GateKeeper::Run(
        useParentalControl, *this, [self = Engine::Ref<LaunchLink>(this)] { Open(self->link); }, gatePurpose);
}

void LaunchLink::OnInit(const DialogBox_DataElement* datas) {
    dialogDriven_ = true;
    // A null or non-text record keeps the link already set, though the dialog box still takes over
    // the clicks.
    if (datas != nullptr && datas->IsString()) {
        link = datas->text;
    }
}

void LaunchLink::OnClick(const DialogBox_DataElement*) {
    OnClick();
}

bool LaunchLink::Open(const std::string& address) {
    if (!ServerLinks::IsOpenable(address)) {
        Engine::Log::Error("LaunchLink: '" + address + "' is not a store or https address; nothing opens");
        return false;
    }
    if (Engine::Result<void> opened = Engine::Application::OpenURL(address); !opened) {
        Engine::Log::Error("LaunchLink: " + opened.error());
        return false;
    }
    return true;
}

void RegisterLaunchLink() {
    // The cast picks the overload without arguments, since the bare name is ambiguous.
    Engine::Reflect<LaunchLink>("LaunchLink")
        .Base<Engine::Component>()
        .Field("link", &LaunchLink::link)
        .Field("useParentalControl", &LaunchLink::useParentalControl)
        .Field("gatePurpose", &LaunchLink::gatePurpose)
        .Field("removeOnCreate", &LaunchLink::removeOnCreate)
        .Method("OnClick", static_cast<void (LaunchLink::*)()>(&LaunchLink::OnClick));
}

} // namespace Brambleton::Tools
