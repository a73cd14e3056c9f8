/*
 * When enabled, reads the axis and the sizing mode from the layout group on the same object, then
 * sets the RectTransform's length on that axis to the result of LayoutLength. With autoUpdate on,
 * ChildCountWatch calls Resize, first after one frame; otherwise OnEnable calls it at once. Resize
 * uses what OnEnable stored and does nothing while there is no layout.
 */
#include "toolkit/ui/LayoutExpander.hpp"

#include "toolkit/ui/LayoutLength.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"

#include <cmath>

namespace Brambleton::Tools {
namespace {
using Self = LayoutExpander;
} // namespace

void LayoutExpander::OnEnable() {
    Engine::HorizontalOrVerticalLayoutGroup* group = GetComponent<Engine::HorizontalOrVerticalLayoutGroup>();
    layout = group;
    if (group == nullptr) {
        Engine::Log::Error("LayoutExpander on '" + gameObject()->name() +
                           "': no horizontal or vertical layout group");
        return;
    }
    vertical = dynamic_cast<Engine::VerticalLayoutGroup*>(group) != nullptr;
    fixedSize = vertical ? group->childControlHeight : group->childControlWidth;
    if (autoUpdate) {
        StartCoroutine(watch.Run(*transform(), [this] { Resize(); }));
    } else {
        watch.count = transform()->childCount();
        Resize();
    }
}

void LayoutExpander::OnDisable() {
    // Disabling stops the routine before it can reset itself; with the started flag left up, the
    // next enabling's routine would end at once.
    watch.Reset();
}

void LayoutExpander::Resize() {
    const Engine::HorizontalOrVerticalLayoutGroup* group = layout.get();
    if (group == nullptr) {
        return;
    }
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    if (rect == nullptr) {
        Engine::Log::Error("LayoutExpander on '" + gameObject()->name() +
                           "': the object has a plain transform, not a RectTransform; nothing resized");
        return;
    }
    // The -1 asks for each child's own length, so itemSize matters only when the group controls
    // that length. The fraction is dropped below: 340.8 becomes 340.
    const float length = LayoutLength::Of(*group, vertical, fixedSize ? itemSize : -1);
    rect->SetSizeWithCurrentAnchors(vertical ? Engine::RectTransform::Axis::Vertical
                                             : Engine::RectTransform::Axis::Horizontal,
                                    std::trunc(length));
}

void RegisterLayoutExpander() {
    Engine::Reflect<Self>("LayoutExpander")
        .Base<Engine::Component>()
        .Field("itemSize", &Self::itemSize)
        .Field("autoUpdate", &Self::autoUpdate)
        .Method("Resize", &Self::Resize);
}

} // namespace Brambleton::Tools
