/*
 * Turns a UI element's laid-out rectangle into a screen position, rebuilding pending layouts first
 * so that the corners are current.
 */
#include "support/ScreenPoint.hpp"

#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"

namespace TestSupport {

Engine::Vector2 ScreenMiddle(const Engine::GameObject& element) {
    // Laid out as the event system lays it out before its hit tests.
    Engine::LayoutRebuilder::RebuildPending();
    Engine::Vector3 corners[4];
    dynamic_cast<const Engine::RectTransform&>(*element.transform()).GetWorldCorners(corners);
    // Corners 0 and 2 are diagonally opposite, so their average is the centre: (0, 0) and (4, 2)
    // give (2, 1).
    Engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    const Engine::Canvas* canvas = element.GetComponentInParent<Engine::Canvas>()->rootCanvas();
    // With no facing camera the world position already serves as the screen position.
    if (const Engine::Camera* camera = canvas->facingCamera()) {
        middle = camera->WorldToScreenPoint(middle);
    }
    return {middle.x, middle.y};
}

} // namespace TestSupport
