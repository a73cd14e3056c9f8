#pragma once
// Makes a column container exactly as tall as its children, spacing and padding, each time the number of
// children changes; its width follows its anchors.

#include "toolkit/ui/ChildCountWatch.hpp"

#include "engine/scene/Component.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"

namespace Brambleton::Tools {

class VerticalLayoutExpand : public Engine::Component {
public:
    Engine::Ref<Engine::VerticalLayoutGroup> layout;
    ChildCountWatch watch;
    // The last computed height.
    float size = 0;

    void Resize();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Brambleton::Tools
