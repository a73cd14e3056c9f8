#pragma once
// The root of a user-interface tree. An overlay canvas is drawn over every camera's picture in screen
// pixels; a camera canvas stands on a plane in front of its camera, covering its view, so that its elements
// have places in the world (things can fly onto them) and draw among the world's sprites by sorting layer.
// Canvases draw in increasing sortingOrder; a nested canvas draws with its parent unless it overrides the
// sorting. A root canvas keeps its rectangle at the screen size divided by its scale factor (from a
// CanvasScaler when it has one), so its elements are laid out in reference units.

#include "engine/core/Ref.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/scene/Component.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Camera;
class CameraCanvasDrawable;
class RectTransform;

class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    Canvas();
    ~Canvas() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Camera canvases: the camera they face (the main camera when unset), their distance in front of it,
    // and the sorting layer they draw on among the world's sprites.
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    // A nested canvas sorts by its own sortingOrder instead of drawing with its parent.
    bool overrideSorting = false;

    // Canvas units to screen pixels; a CanvasScaler on the same object decides it for root canvases.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    RectTransform* rectTransform() const;
    // The order it draws in: its own for a root or overriding canvas, its parent's otherwise.
    int renderOrder() const;
    // Draws as a separate layer (a root, or a nested canvas that overrides the sorting).
    bool sortsOnItsOwn() const { return isRootCanvas() || overrideSorting; }

    // Fits a root canvas to the current screen and scale (and a camera canvas to its camera's view);
    // cheap when nothing changed.
    void FitToScreen();
    // World units that one screen pixel covers on the canvas: 1 for overlays, whose world is the screen.
    float worldUnitsPerPixel() const { return worldUnitsPerPixel_; }
    // The camera a camera canvas faces, or none for overlays (and camera canvases without a camera).
    Camera* facingCamera() const;
    // Where a screen point lies in the world of this canvas's elements: the screen itself for overlays,
    // the point where the pointer's ray meets the plane of a camera canvas.
    Vector3 ScreenToWorld(Vector2 screenPoint) const;

    // Enabled canvases on live objects, in the order they were enabled.
    static const std::vector<Canvas*>& active();

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void FitToCamera(const Camera& camera, Vector2 screen);

    float scaleFactor_ = 1.0f;
    float worldUnitsPerPixel_ = 1.0f;
    std::unique_ptr<CameraCanvasDrawable> drawable_;
};

} // namespace Engine
