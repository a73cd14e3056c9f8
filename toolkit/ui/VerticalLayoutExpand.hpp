#pragma once
// Makes a column container exactly as tall as its children, spacing and padding, each time the number of
// children changes; its width follows its anchors.

#include "engine/routine/Routine.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"

namespace Brambleton::Tools {

class VerticalLayoutExpand : public Engine::Component {
public:
    Engine::Ref<Engine::VerticalLayoutGroup> layout;
    // The number of children at the last resize; -1 after enabling, so that the first resize follows.
    int count = -1;
    // The last computed height.
    float size = 0;
    bool started = false;
    bool abort = false;

    void Resize();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Watch();
};

} // namespace Brambleton::Tools
