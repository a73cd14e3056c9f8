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
    count = -1;
    StartCoroutine(Watch());
}

void VerticalLayoutExpand::OnDisable() {
    started = false;
    abort = false;
}

Engine::Routine VerticalLayoutExpand::Watch() {
    if (started) {
        co_return;
    }
    started = true;
    co_await Engine::NextFrame{};
    while (true) {
        if (abort) {
            started = false;
            abort = false;
            co_return;
        }
        Engine::WaitUntil changed{[this] { return transform()->childCount() != count; }};
        co_await changed;
        count = transform()->childCount();
        Resize();
    }
}

void VerticalLayoutExpand::Resize() {
    const Engine::VerticalLayoutGroup* group = layout.get();
    if (group == nullptr) {
        return;
    }
    size = transform()->childCount() > 0 ? LayoutLength::Of(*group, true, -1) : 0.0f;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) {
        rect->SetSizeDelta({0, std::trunc(size)});
    }
}

void RegisterVerticalLayoutExpand() {
    Engine::Reflect<VerticalLayoutExpand>("VerticalLayoutExpand")
        .Base<Engine::Component>()
        .Method("Resize", &VerticalLayoutExpand::Resize);
}

} // namespace Brambleton::Tools
