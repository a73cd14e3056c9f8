/*
 * Finds where a viewport point's viewing line crosses a plane, from two world points on that line.
 */
#include "toolkit/core/extensions/CameraExtensions.hpp"

#include "engine/math/Mathf.hpp"
#include "engine/render/Camera.hpp"

namespace Brambleton::Tools::Extensions {

Engine::Vector3 ViewportPointToPlanePoint(const Engine::Camera& c, Engine::Vector3 viewportPoint,
                                          Engine::Vector3 planeNormal, Engine::Vector3 planePoint) {
    const Engine::Vector3 a =
        c.ViewportToWorldPoint({viewportPoint.x, viewportPoint.y, c.nearClipPlane + viewportPoint.z});
    const Engine::Vector3 b = c.ViewportToWorldPoint(viewportPoint);
    const float along = Engine::Vector3::Dot(planeNormal, a - b);
    if (Engine::Mathf::Approximately(along, 0.0f)) {
        return a;
    }
    // With normal (0, 1, 0), a plane through the origin, a.y = 10 and b.y = 8, the factor is 10 /
    // 2 = 5 and y becomes 10 - 2 * 5 = 0.
    return a - (a - b) * (Engine::Vector3::Dot(planeNormal, a - planePoint) / along);
}

} // namespace Brambleton::Tools::Extensions
