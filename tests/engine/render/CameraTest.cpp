/*
 * Checks how Camera converts between viewport, screen and world space, and which cameras
 * Camera::main and Camera::allCameras report. The conversions depend on the static Screen size,
 * which the fixture sets to 1280 x 720 before and after each test. Expected values rest on the
 * camera's defaults: orthographic, 5 units from the centre to the top edge, and planes at 0.3 and
 * 1000. Conversions are mostly tested both ways, so an error in one direction cannot hide.
 */
#include "engine/render/Camera.hpp"
#include "engine/math/MathTestSupport.hpp"
#include "engine/render/Screen.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/scene/Transform.hpp"

#include <gtest/gtest.h>

#include <cmath>

using Engine::Camera;
using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;
using MathTest::Near;

namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Screen::SetSize(1280, 720); }
    // One test changes the size, and the static value would otherwise outlast it.
    void TearDown() override { Engine::Screen::SetSize(1280, 720); }

    static Camera* MakeCamera(Vector3 position, Quaternion rotation = Quaternion::identity(),
                              const char* tag = "MainCamera") {
        GameObject* object = GameObject::Create("Camera");
        // Set before the camera is added, because a tag changed later counts for Camera::main only
        // from the next frame.
        object->tag = tag;
        object->transform()->SetPosition(position);
        object->transform()->SetRotation(rotation);
        return object->AddComponent<Camera>();
    }

    Engine::Harness harness;
};

TEST_F(CameraTest, ViewportCornersSpanTheOrthographicViewAtSixteenByNine) {
    Camera* camera = MakeCamera({2, 1, -10});
    ASSERT_FLOAT_EQ(camera->aspect(), 16.0f / 9.0f);
    // Half the height times the aspect: 5 * 16 / 9, about 8.89 units.
    const float halfWidth = 5.0f * 16.0f / 9.0f;
    // The viewport's z is the depth in front of the camera, so 4 from a camera at z -10 is world z
    // -6. Heights run from 1 - 5 = -4 to 1 + 5 = 6.
    const struct {
        Vector3 viewport;
        Vector3 world;
    } cases[] = {
        {{0, 0, 10}, {2 - halfWidth, -4, 0}},
        {{1, 1, 10}, {2 + halfWidth, 6, 0}},
        {{0, 1, 4}, {2 - halfWidth, 6, -6}},
        {{0.5f, 0.5f, 10}, {2, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "viewport " << c.viewport);
        EXPECT_TRUE(Near(camera->ViewportToWorldPoint(c.viewport), c.world));
        EXPECT_TRUE(Near(camera->WorldToViewportPoint(c.world), c.viewport));
    }
}

TEST_F(CameraTest, ScreenPointsRoundTripThroughTheWorld) {
    const struct {
        const char* name;
        bool orthographic;
        Quaternion rotation;
    } cameras[] = {
        {"orthographic", true, Quaternion::identity()},
        {"orthographic, rolled and tilted", true, Quaternion::Euler(20, 35, 15)},
        {"perspective, rolled and tilted", false, Quaternion::Euler(-10, 25, 40)},
    };
    // Covers two opposite corners, a point off the centre and the centre itself, each at a
    // different depth, down to the near plane at 0.3.
    const Vector3 screenPoints[] = {{0, 0, 1}, {1280, 720, 10}, {100, 650, 3.5f}, {640, 360, 0.3f}};
    for (const auto& setup : cameras) {
        SCOPED_TRACE(setup.name);
        Camera* camera = MakeCamera({1, -2, -10}, setup.rotation);
        camera->orthographic = setup.orthographic;
        for (const Vector3 screen : screenPoints) {
            const Vector3 world = camera->ScreenToWorldPoint(screen);
            // The depth is measured along the view direction, not from the camera's position.
            EXPECT_NEAR(Vector3::Dot(world - camera->transform()->position(), camera->transform()->forward()),
                        screen.z, 1e-4f);
            // The tolerance is wider because x and y are pixels: values up to 1280 carry larger
            // float errors than world units do.
            EXPECT_TRUE(Near(camera->WorldToScreenPoint(world), screen, 1e-2f));
        }
        Engine::DestroyImmediate(camera->gameObject());
    }
}

TEST_F(CameraTest, TheMatricesProjectWhereTheViewportConversionSays) {
    for (const bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Camera* camera = MakeCamera({3, 0, -8}, Quaternion::Euler(10, -30, 5));
        camera->orthographic = orthographic;
        // The product applies from right to left: world to camera first, then the projection.
        const Engine::Matrix4x4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
        for (const Vector3 viewport : {Vector3{0.25f, 0.75f, 5}, Vector3{1, 0, 40}, Vector3{0.5f, 0.5f, 2}}) {
            const Vector3 clip = viewProjection.MultiplyPoint(camera->ViewportToWorldPoint(viewport));
            // Viewport 0 to 1 maps to clip -1 to 1, so 0.25 becomes -0.5 and 0.75 becomes 0.5. The
            // same holds for a perspective camera because MultiplyPoint divides by w.
            EXPECT_NEAR(clip.x, viewport.x * 2 - 1, 1e-4f);
            EXPECT_NEAR(clip.y, viewport.y * 2 - 1, 1e-4f);
        }
        // The near and far planes land on the ends of the clip depth range.
        EXPECT_NEAR(viewProjection.MultiplyPoint(camera->ViewportToWorldPoint({0.3f, 0.6f, 0.3f})).z, -1,
                    1e-3f);
        EXPECT_NEAR(viewProjection.MultiplyPoint(camera->ViewportToWorldPoint({0.3f, 0.6f, 1000})).z, 1,
                    1e-3f);
        Engine::DestroyImmediate(camera->gameObject());
    }
}

TEST_F(CameraTest, RaysStartOnTheNearPlaneOrAtAPerspectiveCamera) {
    Camera* camera = MakeCamera({0, 0, -10});
    // Pixel (1280, 360) is the middle of the right edge, so the ray starts 8.89 to the right, and
    // at z -10 + 0.3 = -9.7 on the near plane.
    const Engine::Ray straight = camera->ScreenPointToRay(Vector2{1280, 360});
    EXPECT_TRUE(Near(straight.origin, {5.0f * 16.0f / 9.0f, 0, -9.7f}));
    EXPECT_TRUE(Near(straight.direction, Vector3::forward()));

    camera->orthographic = false;
    // The middle of the top edge. In perspective the ray starts at the camera itself and the slant
    // is in its direction.
    const Engine::Ray slanted = camera->ScreenPointToRay(Vector2{640, 720});
    EXPECT_TRUE(Near(slanted.origin, {0, 0, -10}));
    // The top edge of a 60-degree view is 30 degrees above the axis.
    EXPECT_TRUE(Near(slanted.direction,
                     {0, std::sin(30 * Engine::Mathf::Deg2Rad), std::cos(30 * Engine::Mathf::Deg2Rad)}));
}

TEST_F(CameraTest, AViewportRectNarrowsTheAspectAndMovesTheScreenOrigin) {
    Camera* camera = MakeCamera({0, 0, -10});
    // Position and size are fractions of the screen, so this is the right half: 640 pixels wide,
    // starting at x 640. Screen x 640 is therefore viewport 0.
    camera->rect = {0.5f, 0, 0.5f, 1};
    EXPECT_EQ(camera->pixelWidth(), 640);
    EXPECT_EQ(camera->pixelHeight(), 720);
    EXPECT_FLOAT_EQ(camera->aspect(), 640.0f / 720.0f);
    EXPECT_TRUE(Near(camera->ScreenToViewportPoint({640, 0, 0}), {0, 0, 0}));
    EXPECT_TRUE(Near(camera->ViewportToScreenPoint({1, 0.5f, 2}), {1280, 360, 2}));

    Engine::Screen::SetSize(720, 1280);
    // Half of the new width of 720 is 360: the aspect follows the screen without the camera being
    // touched.
    EXPECT_FLOAT_EQ(camera->aspect(), 360.0f / 1280.0f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* untagged = MakeCamera({}, Quaternion::identity(), "Untagged");
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera({});
    Camera* second = MakeCamera({});
    EXPECT_EQ(Camera::main(), first);

    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    first->SetEnabled(true);
    // Enabling a camera again puts it behind those already enabled, so second stays the main one.
    EXPECT_EQ(Camera::main(), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    Engine::DestroyImmediate(first->gameObject());
    // Second is still inactive and the remaining camera has another tag, so none qualifies.
    EXPECT_EQ(Camera::main(), nullptr);

    // A tag set during a frame counts from the next frame on.
    untagged->gameObject()->tag = "MainCamera";
    harness.Step();
    EXPECT_EQ(Camera::main(), untagged);
}

TEST_F(CameraTest, AllCamerasListsTheEnabledOnesInDepthOrder) {
    Camera* back = MakeCamera({});
    Camera* front = MakeCamera({});
    Camera* off = MakeCamera({});
    Camera* alsoBack = MakeCamera({});
    back->depth = 2;
    alsoBack->depth = 2;
    front->depth = -1;
    off->SetEnabled(false);
    // Lower depths come first. The two cameras at depth 2 keep the order they were made in, and
    // the disabled one is left out.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{front, back, alsoBack}));
}

} // namespace
