#pragma once
// Makes a link of its rich text answer a tap: the link's id is written as the token in the authored text
// (<link={0}>here</link>); the replacer puts its own instance number there, and when the pointer goes down
// on that link it fires its selectors.

#include "toolkit/interaction/Selector.hpp"
#include "toolkit/localization/TextReplacer.hpp"

#include <vector>

namespace Brambleton::Tools {

class TextReplacer_Interaction : public TextReplacer {
public:
    std::vector<Selector> interactions;

    void InitData() override;
    void UpdateReplace() override;

private:
    // The canvas at the root of its hierarchy is drawn over the screen (no camera to aim through).
    bool isCanvasOverlay = false;
};

} // namespace Brambleton::Tools
