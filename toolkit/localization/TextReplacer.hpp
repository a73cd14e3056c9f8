#pragma once
// A text replacer whose value is authored or set by code, or handed over by a dialog box: as a dialog
// button it takes the text of the string record its element sends. The other replacers are this one with
// a value of their own making.

#include "toolkit/dialog/IDialogButton.hpp"
#include "toolkit/localization/TextReplacerBase.hpp"

#include <string>

namespace Brambleton::Tools {

class TextReplacer : public TextReplacerBase, public IDialogButton {
public:
    std::string replaceBy;

    void SetReplaceBy(std::string value) override { replaceBy = std::move(value); }
    const std::string& ReplaceBy() const override { return replaceBy; }

    // A string record becomes the value; anything else leaves it.
    void OnInit(const DialogBox_DataElement* datas) override;
    void OnClick(const DialogBox_DataElement*) override {}
};

// The name of the store the build is published in.
class TextReplacer_Store : public TextReplacer {
public:
    TextReplacer_Store() { replaceBy = "Google Store"; }
};

// The version of the build: the text resource "version" (empty without one).
class TextReplacer_Version : public TextReplacer {
public:
    void InitData() override;
};

} // namespace Brambleton::Tools
