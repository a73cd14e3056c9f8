#pragma once
// A view into the world: its projection, and the conversions between world, viewport (0..1 over the
// camera's rect) and screen pixels (origin bottom-left) that input and layout need. The camera looks
// along its transform's forward (+z unrotated); its transform's scale is ignored.

#include "engine/math/Color.hpp"
#include "engine/math/Matrix4x4.hpp"
#include "engine/math/Ray.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/scene/Component.hpp"

#include <vector>

namespace Engine {

class Camera : public Component {
public:
    ~Camera() override;

    bool orthographic = true;
    // Half the view height in world units (orthographic).
    float orthographicSize = 5.0f;
    // Vertical field of view in degrees (perspective).
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Cameras draw in increasing depth order.
    float depth = 0.0f;
    Color backgroundColor{49.0f / 255.0f, 77.0f / 255.0f, 121.0f / 255.0f, 5.0f / 255.0f};
    // The part of the screen drawn into, in viewport units.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    int cullingMask = -1;

    // The first enabled camera tagged "MainCamera" (by the order in which cameras were enabled), or null.
    static Camera* main();
    // Every enabled camera, in drawing order (by depth; equal depths in the order they were enabled).
    static std::vector<Camera*> allCameras();
    // The same into a vector the caller keeps, so that drawing each frame allocates nothing.
    static void GetAllCameras(std::vector<Camera*>& cameras);

    // The viewport rect in screen pixels.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the viewport.
    float aspect() const;

    // World to camera space, which looks along -z as in OpenGL.
    Matrix4x4 worldToCameraMatrix() const;
    // Camera space to OpenGL clip space.
    Matrix4x4 projectionMatrix() const;

    // The z of a screen or viewport point is the distance in front of the camera, along its forward.
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    Vector3 ViewportToScreenPoint(Vector3 position) const;

    // Orthographic rays start on the near plane and run along forward; perspective rays start at the
    // camera and pass through the point.
    Ray ScreenPointToRay(Vector2 position) const;
    Ray ScreenPointToRay(Vector3 position) const { return ScreenPointToRay(ToVector2(position)); }
    Ray ViewportPointToRay(Vector2 position) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Half the width and height of the view at the given distance in front of the camera.
    Vector2 HalfExtentsAt(float distance) const;
};

} // namespace Engine
