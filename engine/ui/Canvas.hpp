#pragma once
// The root of a user-interface tree, drawn over every camera's picture in screen pixels. Canvases draw in
// increasing sortingOrder; a nested canvas draws with its parent unless it overrides the sorting. A root
// canvas keeps its rectangle at the screen size divided by its scale factor (from a CanvasScaler when
// it has one), so its elements are laid out in reference units and drawn in pixels.

#include "engine/scene/Component.hpp"

#include <vector>

namespace Engine {

class RectTransform;

class Canvas : public Component {
public:
    // Only overlays are drawn: the UI of this system never sits in the world.
    enum class RenderMode { ScreenSpaceOverlay };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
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

    // Fits a root canvas to the current screen and scale; cheap when nothing changed.
    void FitToScreen();

    // Enabled canvases on live objects, in the order they were enabled.
    static const std::vector<Canvas*>& active();

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1.0f;
};

} // namespace Engine
