#pragma once
// Where a test's finger goes to touch a UI element: the middle of the element as drawn on the screen.

#include "engine/math/Vector2.hpp"

namespace Engine {
class GameObject;
}

namespace TestSupport {

// Overlay canvases draw in screen space; camera canvases through their camera.
Engine::Vector2 ScreenMiddle(const Engine::GameObject& element);

} // namespace TestSupport
