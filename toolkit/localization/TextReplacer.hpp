#pragma once
// A text replacer whose value is authored or set by code (a dialog box's parameter). The other replacers
// are this one with a value of their own making.

#include "toolkit/localization/TextReplacerBase.hpp"

#include <string>

namespace Brambleton::Tools {

class TextReplacer : public TextReplacerBase {
public:
    std::string replaceBy;

    void SetReplaceBy(std::string value) override { replaceBy = std::move(value); }
    const std::string& ReplaceBy() const override { return replaceBy; }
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
