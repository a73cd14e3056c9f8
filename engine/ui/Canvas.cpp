#include "engine/ui/Canvas.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/EnumNames.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/render/Screen.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>

namespace Engine {
namespace {

const auto registration = Reflect<Canvas>("Canvas")
                              .Base<Component>()
                              .Field("renderMode", &Canvas::renderMode)
                              .Field("sortingOrder", &Canvas::sortingOrder)
                              .Field("overrideSorting", &Canvas::overrideSorting)
                              .Property("scaleFactor", &Canvas::scaleFactor, &Canvas::SetScaleFactor);
const bool renderModes =
    RegisterEnum<Canvas::RenderMode>({{"ScreenSpaceOverlay", Canvas::RenderMode::ScreenSpaceOverlay}});

std::vector<Canvas*> activeCanvases;

// The nearest enabled canvas above the object, not counting the object itself.
Canvas* CanvasAbove(const GameObject& object) {
    for (const GameObject* above = object.parent(); above != nullptr; above = above->parent()) {
        if (Canvas* canvas = above->GetComponent<Canvas>(); canvas != nullptr && canvas->enabled()) {
            return canvas;
        }
    }
    return nullptr;
}

} // namespace

void Canvas::SetScaleFactor(float factor) {
    scaleFactor_ = factor > 0 ? factor : 1.0f;
    FitToScreen();
}

bool Canvas::isRootCanvas() const {
    return CanvasAbove(*gameObject()) == nullptr;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* top = const_cast<Canvas*>(this);
    while (Canvas* above = CanvasAbove(*top->gameObject())) {
        top = above;
    }
    return top;
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

int Canvas::renderOrder() const {
    if (overrideSorting) {
        return sortingOrder;
    }
    const Canvas* above = CanvasAbove(*gameObject());
    return above != nullptr ? above->renderOrder() : sortingOrder;
}

void Canvas::FitToScreen() {
    RectTransform* area = rectTransform();
    if (area == nullptr || !isRootCanvas()) {
        return;
    }
    if (const CanvasScaler* scaler = GetComponent<CanvasScaler>(); scaler != nullptr && scaler->enabled()) {
        const float factor = scaler->ScaleFactorFor(
            {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
        scaleFactor_ = factor > 0 ? factor : 1.0f;
    }
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const Vector2 size = screen / scaleFactor_;
    if (area->sizeDelta() != size) {
        area->SetSizeDelta(size);
    }
    const Vector2 pivotOnScreen = Vector2::Scale(screen, area->pivot());
    const Vector3 position{pivotOnScreen.x, pivotOnScreen.y, 0};
    if (area->position() != position) {
        area->SetPosition(position);
    }
    const Vector3 scale{scaleFactor_, scaleFactor_, scaleFactor_};
    if (area->localScale() != scale) {
        area->SetLocalScale(scale);
    }
}

const std::vector<Canvas*>& Canvas::active() {
    return activeCanvases;
}

void Canvas::OnEnable() {
    activeCanvases.push_back(this);
    if (rectTransform() == nullptr) {
        Log::Error("the canvas " + gameObject()->name() + " has a plain Transform; it needs a RectTransform");
    }
    FitToScreen();
}

void Canvas::Start() {
    // Buttons answer only with an event system; a scene with a canvas gets one without authoring it.
    EventSystem::current();
}

void Canvas::Update() {
    FitToScreen();
}

void Canvas::OnDisable() {
    std::erase(activeCanvases, this);
}

} // namespace Engine
