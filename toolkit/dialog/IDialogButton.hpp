#pragma once
// A button component that a dialog box can drive (a link button, say): it receives the element's data
// record, or none, when the dialog is built and on every click.

namespace Brambleton::Tools {

struct DialogBox_DataElement;

class IDialogButton {
public:
    virtual ~IDialogButton() = default;
    virtual void OnInit(const DialogBox_DataElement* datas) = 0;
    virtual void OnClick(const DialogBox_DataElement* datas) = 0;
};

} // namespace Brambleton::Tools
