/*
 * Keeps the list of enabled cameras, picks the main one from it, and converts points between
 * world, viewport and screen. Enabling, disabling and destroying a camera change the shared list
 * and drop the remembered main camera. The conversions go through viewport space and share one
 * measure of the view's half size at a distance, so that both directions agree. Matrices and pixel
 * sizes are worked out anew at each call from the current fields, transform and screen size.
 */
#include "engine/render/Camera.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/render/Screen.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {
namespace {

// Enabled cameras in the order they were enabled.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// Camera::main is asked for many times a frame; the answer is kept until the camera list changes or
// the frame ends (a tag may have changed in between).
struct MainCache {
    Ref<Camera> camera;
    std::uint64_t frame = 0;
    bool valid = false;
};

MainCache& mainCache() {
    static MainCache cache;
    return cache;
}

// The list holds plain pointers, so a camera has to leave it before it is gone. Leaving twice, on
// disabling and again on destruction, does nothing the second time and keeps the remembered main
// camera.
void Leave(Camera* camera) {
    if (std::erase(EnabledCameras(), camera) > 0) {
        mainCache().valid = false;
    }
}

} // namespace

Camera::~Camera() {
    Leave(this);
}

void Camera::OnEnable() {
    EnabledCameras().push_back(this);
    mainCache().valid = false;
}

void Camera::OnDisable() {
    Leave(this);
}

Camera* Camera::main() {
    const std::vector<Camera*>& cameras = EnabledCameras();
    if (cameras.empty()) {
        return nullptr;
    }
    MainCache& cache = mainCache();
    const std::uint64_t frame = Time::frameCount();
    // An answer of null is remembered too: a tag set later in the same frame counts from the next
    // frame, or once the list changes.
    if (cache.valid && cache.frame == frame) {
        return cache.camera.get();
    }
    const auto found = std::find_if(cameras.begin(), cameras.end(), [](const Camera* camera) {
        return camera->gameObject()->tag == "MainCamera";
    });
    cache = {found != cameras.end() ? *found : nullptr, frame, true};
    return cache.camera.get();
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    GetAllCameras(cameras);
    return cameras;
}

void Camera::GetAllCameras(std::vector<Camera*>& cameras) {
    cameras.clear();
    for (Camera* camera : EnabledCameras()) {
        // upper_bound places a camera after those of equal depth, which keeps them in enabling
        // order. Depths 1, 0, 1 for cameras enabled as A, B, C come out as B, A, C.
        const auto after =
            std::upper_bound(cameras.begin(), cameras.end(), camera->depth,
                             [](float depth, const Camera* placed) { return depth < placed->depth; });
        cameras.insert(after, camera);
    }
}

Rect Camera::pixelRect() const {
    const auto screenWidth = static_cast<float>(Screen::width());
    const auto screenHeight = static_cast<float>(Screen::height());
    return {rect.x * screenWidth, rect.y * screenHeight, rect.width * screenWidth,
            rect.height * screenHeight};
}

int Camera::pixelWidth() const {
    // The rect itself stays fractional and only the size is rounded, halves upwards: half of a
    // 1281 pixel wide screen is 640.5, given as 641.
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    // A viewport without height counts as square, which avoids dividing by zero.
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

// The distance matters in perspective alone: at 60 degrees and a distance of 10 the half height is
// 10 * tan(30°), about 5.77. An orthographic size of 5 stays 5 at any distance.
Vector2 Camera::HalfExtentsAt(float distance) const {
    const float halfHeight =
        orthographic ? orthographicSize : distance * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {halfHeight * aspect(), halfHeight};
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    Matrix4x4 view =
        Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one()).inverse();
    // The transform looks along +z and camera space along -z, so the whole z row changes sign, its
    // translation included: a point 5 units ahead gets z = -5.
    for (int column = 0; column < 4; ++column) {
        view(2, column) = -view(2, column);
    }
    return view;
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        const Vector2 half = HalfExtentsAt(0.0f);
        return Matrix4x4::Ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
    }
    // The OpenGL perspective frustum, as Unity builds it.
    const float focal = 1.0f / std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    Matrix4x4 projection;
    projection(0, 0) = focal / aspect();
    projection(1, 1) = focal;
    // These two terms take the near plane to -1 and the far plane to 1 after the division by w,
    // which the -1 below makes the distance ahead.
    projection(2, 2) = (farClipPlane + nearClipPlane) / (nearClipPlane - farClipPlane);
    projection(2, 3) = 2.0f * farClipPlane * nearClipPlane / (nearClipPlane - farClipPlane);
    projection(3, 2) = -1.0f;
    return projection;
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    const Vector2 half = HalfExtentsAt(position.z);
    // Moves 0..1 to -1..1 around the view's centre: with a half width of 5, a viewport x of 0.75
    // lies 2.5 units to the right.
    const Vector3 local{(position.x * 2.0f - 1.0f) * half.x, (position.y * 2.0f - 1.0f) * half.y, position.z};
    return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    // Undoes ViewportToWorldPoint step by step. The local z has to be known first, as in
    // perspective the half size depends on it.
    const Vector3 local = Quaternion::Inverse(transform()->rotation()) * (position - transform()->position());
    const Vector2 half = HalfExtentsAt(local.z);
    return {local.x / half.x * 0.5f + 0.5f, local.y / half.y * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
    const Rect pixels = pixelRect();
    return {(position.x - pixels.x) / pixels.width, (position.y - pixels.y) / pixels.height, position.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const {
    const Rect pixels = pixelRect();
    return {pixels.x + position.x * pixels.width, pixels.y + position.y * pixels.height, position.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Ray Camera::ScreenPointToRay(Vector2 position) const {
    return ViewportPointToRay(ToVector2(ScreenToViewportPoint(ToVector3(position))));
}

Ray Camera::ViewportPointToRay(Vector2 position) const {
    if (orthographic) {
        return {ViewportToWorldPoint(ToVector3(position, nearClipPlane)), transform()->forward()};
    }
    const Vector3 origin = transform()->position();
    // A point at distance 1 is enough to give the direction, since in perspective the points at
    // one viewport position lie on one line through the camera.
    return Ray::Make(origin, ViewportToWorldPoint(ToVector3(position, 1.0f)) - origin);
}

void RegisterCamera() {
    Reflect<Camera>("Camera")
        .Base<Component>()
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("rect", &Camera::rect)
        .Field("cullingMask", &Camera::cullingMask);
}

} // namespace Engine
