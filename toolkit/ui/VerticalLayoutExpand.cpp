/*
 * Runs a ChildCountWatch while enabled, whose callback, Resize, gets the column's height from
 * LayoutLength and writes it to the RectTransform.
 */
#include "toolkit/ui/VerticalLayoutExpand.hpp"

#include "toolkit/ui/LayoutLength.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/scene/GameObject.hpp"

#include <cmath>

namespace Brambleton::Tools {

void VerticalLayoutExpand::OnEnable() {
    layout = GetComponent<Engine::VerticalLayoutGroup>();
    if (layout.IsNull()) {
        Engine::Log::Error("VerticalLayoutExpand on '" + gameObject()->name() +
                           "': no vertical layout group");
        return;
    }
    StartCoroutine(watch.Run(*transform(), [this] { Resize(); }));
}

void VerticalLayoutExpand::OnDisable() {
    watch.Reset();
}

void VerticalLayoutExpand::Resize() {
    const Engine::VerticalLayoutGroup* group = layout.get();
    if (group == nullptr) {
        return;
    }
    // The -1 selects each child's own height. A container without children gets 0, not even its
    // padding.
    size = transform()->childCount() > 0 ? LayoutLength::Of(*group, true, -1) : 0.0f;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) {
        // A size delta is relative to the anchors, so 0 across keeps the width they span. The
        // stored size keeps its fraction while the rectangle gets whole units.
        rect->SetSizeDelta({0, std::trunc(size)});
    }
}

void RegisterVerticalLayoutExpand() {
    Engine::Reflect<VerticalLayoutExpand>("VerticalLayoutExpand")
        .Base<Engine::Component>()
        .Method("Resize", &VerticalLayoutExpand::Resize);
}

} // namespace Brambleton::Tools
