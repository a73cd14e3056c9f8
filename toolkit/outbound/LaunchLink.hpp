#pragma once
// A web-link button: opens its address (a store page or a web page) behind the parental gate. The
// web-link buttons are dormant in this build: each removes itself when created unless told to stay.

#include "toolkit/dialog/IDialogButton.hpp"
#include "toolkit/localization/LocalizedData.hpp"

#include "engine/scene/Component.hpp"

#include <string>

namespace Brambleton::Tools {

class LaunchLink : public Engine::Component, public IDialogButton {
public:
    std::string link;
    bool useParentalControl = true;
    // What the parental gate says the answer opens.
    LocalizedData gatePurpose;
    bool removeOnCreate = true;

    void OnClick();
    // As a dialog box's button: a string record gives the address.
    void OnInit(const DialogBox_DataElement* datas) override;
    void OnClick(const DialogBox_DataElement* datas) override;

    // Opens an https or store address; anything else (an empty link included) opens nothing and is logged.
    static bool Open(const std::string& address);

protected:
    void Awake() override;

private:
    // A dialog box drives the button: its own click listener stands aside, so one click opens once.
    bool dialogDriven_ = false;
};

} // namespace Brambleton::Tools
