#pragma once
// Makes a list container exactly as long as its children laid out in a row or a column, so that a scroll
// view scrolls over content whose length changes: once when enabled, or whenever the number of children
// changes.

#include "toolkit/ui/ChildCountWatch.hpp"

#include "engine/scene/Component.hpp"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"

namespace Brambleton::Tools {

class LayoutExpander : public Engine::Component {
public:
    // The length of every active child when the layout group sizes its children on its axis.
    float itemSize = 0;
    // Watch the number of children; otherwise resize once when enabled.
    bool autoUpdate = false;
    // Found when enabled, with the two settings read from it.
    Engine::Ref<Engine::HorizontalOrVerticalLayoutGroup> layout;
    bool vertical = false;
    bool fixedSize = false;
    // Follows the number of children when autoUpdate is on; otherwise its count is the number at enabling.
    ChildCountWatch watch;

    // The container's length on the group's axis from its children, spacing and padding.
    void Resize();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Brambleton::Tools
