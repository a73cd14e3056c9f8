#pragma once
// Camera conveniences: where the viewing line through a viewport point meets a plane in the world.

#include "engine/math/Vector3.hpp"

namespace Engine {
class Camera;
}

namespace Brambleton::Tools::Extensions {

// The point where the line through the viewport point's world points at depths (near clip + z) and z
// meets the plane through planePoint with normal planeNormal. Works for both projections; a line that
// runs parallel to the plane never meets it, and the near point is returned instead.
Engine::Vector3 ViewportPointToPlanePoint(const Engine::Camera& c, Engine::Vector3 viewportPoint,
                                          Engine::Vector3 planeNormal, Engine::Vector3 planePoint);

} // namespace Brambleton::Tools::Extensions
