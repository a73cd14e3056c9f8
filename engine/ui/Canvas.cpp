/*
 * Keeps each root canvas matched to the screen or to its camera's view, and answers how canvases
 * nest and sort. Enabling, Start's successor Update and a scale change all lead to FitToScreen,
 * which settles the scale factor first, then the size, then the position and scale for an overlay
 * or, through FitToCamera, for a camera canvas. Nesting is not stored: it is found by walking up
 * the parents at each question, so it follows reparenting and enabling at once.
 */
#include "engine/ui/Canvas.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/EnumNames.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/CameraCanvasDrawable.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

std::vector<Canvas*> activeCanvases;

// The nearest enabled canvas above the object, not counting the object itself.
Canvas* CanvasAbove(const GameObject& object) {
    for (const GameObject* above = object.parent(); above != nullptr; above = above->parent()) {
        // A disabled canvas is passed over, so one below it belongs to the next enabled canvas
        // further up, or becomes a root.
        if (Canvas* canvas = above->GetComponent<Canvas>(); canvas != nullptr && canvas->enabled()) {
            return canvas;
        }
    }
    return nullptr;
}

} // namespace

// Both are defined here because drawable_ owns a CameraCanvasDrawable, which the header only
// declares; unique_ptr needs the complete type to delete it.
Canvas::Canvas() = default;
Canvas::~Canvas() = default;

void Canvas::SetScaleFactor(float factor) {
    // Zero and negative factors become 1, since FitToScreen divides by the result. On a root with
    // an enabled CanvasScaler the fit below replaces the value again.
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
    // Recursive, so a canvas nested several levels deep takes the order of the nearest one above
    // that overrides the sorting, or else of the root.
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
    // The size shrinks as the scale grows, so their product still covers the screen: 1600 by 900
    // pixels at factor 2 gives 800 by 450 units, each drawn 2 pixels wide.
    const Vector2 size = screen / scaleFactor_;
    // Update comes here every frame; comparing first avoids writing an unchanged transform.
    if (area->sizeDelta() != size) {
        area->SetSizeDelta(size);
    }
    if (const Camera* camera = facingCamera()) {
        FitToCamera(*camera, screen);
        return;
    }
    worldUnitsPerPixel_ = 1.0f;
    // The pivot is what gets positioned, so a centred pivot on a 1600 by 900 screen goes to (800,
    // 450) and the rectangle's corner lands on the origin.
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

Camera* Canvas::facingCamera() const {
    if (renderMode != RenderMode::ScreenSpaceCamera) {
        return nullptr;
    }
    Camera* chosen = worldCamera.get();
    return chosen != nullptr ? chosen : Camera::main();
}

Vector3 Canvas::ScreenToWorld(Vector2 screenPoint) const {
    const Canvas* root = rootCanvas();
    if (const Camera* camera = root->facingCamera()) {
        // The root's plane distance counts, as nested canvases are not fitted to the camera
        // themselves.
        return camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, root->planeDistance});
    }
    return {screenPoint.x, screenPoint.y, 0};
}

// Relies on FitToScreen having checked that the RectTransform exists and that the scale factor is
// current.
void Canvas::FitToCamera(const Camera& camera, Vector2 screen) {
    RectTransform& area = *rectTransform();
    // World units per screen pixel on the canvas plane.
    const float viewHeight =
        camera.orthographic ? 2.0f * camera.orthographicSize
                            : 2.0f * planeDistance * std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    // An orthographic size of 5 shows 10 world units; over 1000 pixels that is 0.01 per pixel, and
    // a scale factor of 2 gives a local scale of 0.02. The lower bound of 1 avoids dividing by a
    // zero screen height.
    const float perPixel = viewHeight / std::max(screen.y, 1.0f);
    worldUnitsPerPixel_ = perPixel;
    const Vector2 pivot = area.pivot();
    area.SetPosition(camera.ViewportToWorldPoint({pivot.x, pivot.y, planeDistance}));
    area.SetRotation(camera.transform()->rotation());
    const float scale = scaleFactor_ * perPixel;
    area.SetLocalScale({scale, scale, scale});
}

const std::vector<Canvas*>& Canvas::active() {
    return activeCanvases;
}

void Canvas::OnEnable() {
    activeCanvases.push_back(this);
    if (renderMode == RenderMode::ScreenSpaceCamera) {
        // Made only for the mode in force at enabling; the drawable registers itself when
        // constructed and unregisters when OnDisable resets it.
        drawable_ = std::make_unique<CameraCanvasDrawable>(*this);
    }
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
    drawable_.reset();
}

void RegisterCanvas() {
    // scaleFactor is a property, not a field, so a value set through reflection also goes through
    // SetScaleFactor's check and refit.
    Reflect<Canvas>("Canvas")
        .Base<Component>()
        .Field("renderMode", &Canvas::renderMode)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("sortingLayerName", &Canvas::sortingLayerName)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Property("scaleFactor", &Canvas::scaleFactor, &Canvas::SetScaleFactor);
    RegisterEnum<Canvas::RenderMode>({{"ScreenSpaceOverlay", Canvas::RenderMode::ScreenSpaceOverlay},
                                      {"ScreenSpaceCamera", Canvas::RenderMode::ScreenSpaceCamera}});
}

} // namespace Engine
