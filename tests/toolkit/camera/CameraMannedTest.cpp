/*
 * Steers a camera with simulated touches, direct calls and published axis values, and checks where
 * it ends up. Each test loads a scene with a camera and a target that carries limits, then steps
 * the harness frame by frame. Input changes the camera's pan or rotation values at once, within
 * the bounds of the target's Delimitor, while the camera's transform glides after them. The tests
 * therefore let the camera settle before they compare its final position. Other tests cover focus
 * and reset, target selection, pausing, and the exchange of axis values through InputManager.
 */
#include "toolkit/camera/CameraManned.hpp"

#include "InputFakes.hpp"
#include "toolkit/camera/InputManager.hpp"
#include "toolkit/input/TouchEventManager.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/render/Screen.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Brambleton::Tools::CameraManned;
using Brambleton::Tools::Delimitor;
using Brambleton::Tools::InputManager;
using Brambleton::Tools::ITouchableAndRelease;
using Brambleton::Tools::PointerData;
using Brambleton::Tools::TouchEventManager;
using CameraTestSupport::AxisProbe;
using CameraTestSupport::Channel;
using CameraTestSupport::FakeGiver;
using Engine::Vector2;
using Engine::Vector3;
using TypeEvent = PointerData::TypeEvent;

namespace {

// A touchable that keeps the types of the releases it gets and, as touchables do, unsubscribes itself.
class ReleaseProbe : public Engine::Component, public ITouchableAndRelease {
public:
    int presses = 0;
    std::vector<TypeEvent> releases;

    int IdInterraction() const override { return 0; }
    bool Enabled() const override { return true; }
    void SetTouchEnabled(bool /*value*/) override {}
    void OnPress(PointerData /*pe*/) override { ++presses; }
    void OnRelease(PointerData pe) override {
        // Without this the probe would stay subscribed after its release, and a later one could
        // add a second entry to the vector that the test compares as a whole.
        TouchEventManager::Instance()->OnRelease.RemoveListener(TouchEventManager::ReleaseListenerOf(*this));
        releases.push_back(pe.type);
    }
};

// Runs during static initialisation, so the type is known before any scene is loaded. The string
// must match the component type in the button's scene text.
const auto probeRegistration =
    Engine::Reflect<ReleaseProbe>("CameraTestReleaseProbe").Base<Engine::Component>();

// 720 pixels of screen height divided by the 6 units the camera sees. It must change together with
// the screen size or the orthographic size.
constexpr float kPixelsPerUnit = 120.0f;

// A 1280 x 720 screen seen by an orthographic camera of size 3 (120 pixels per world unit, a view of
// 10.67 x 6 units). The controller pans only, with a gain that makes one pixel of finger movement one
// pixel of camera movement at 60 frames per second; its target "Target" at the origin carries the limits.
class CameraMannedTest : public ::testing::Test {
protected:
    CameraMannedTest() {
        // The harness member already exists when this body runs. The screen size is set here,
        // before Load creates the camera.
        Engine::Screen::SetSize(1280, 720);
        CameraTestSupport::WriteChannels(content);
    }

    // The extra objects are pasted in right after "Target", so the text must begin with a comma.
    // Each call finds the camera and limits anew, which lets a test load once per case and start
    // from fresh settings; changes to either must come after the call. A failed ASSERT leaves only
    // this function, not the test that called it.
    void Load(const std::string& extraObjects = "") {
        content.Write("Scenes/Camera.json", R"({"objects": [
            {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
             "components": [{"type": "Camera", "orthographicSize": 3},
                            {"type": "CameraManned", "useRotation": false, "sensibility": 0.5,
                             "inputGiverType": {"value": "camera"},
                             "targets": [{"target": "Target", "delimitor": "Target:Delimitor"}]}]},
            {"name": "Target", "components": [{"type": "Delimitor", "useElasticity": false,
                                               "bounds": [-100, -100, 200, 200]}]})" +
                                                extraObjects + "]}");
        ASSERT_TRUE(harness.LoadScene("Scenes/Camera.json"));
        camera = Engine::SceneManager::Current().FindObjectOfType<CameraManned>();
        limits = Engine::SceneManager::Current().FindObjectOfType<Delimitor>();
        ASSERT_NE(camera, nullptr);
        ASSERT_NE(limits, nullptr);
        ASSERT_NE(TouchEventManager::Instance(), nullptr);
        // Gives the loaded components their first frame before the test touches them.
        harness.Step();
    }

    // Looks at root objects only and returns the first with that name, or null.
    static Engine::GameObject* Object(const std::string& name) {
        for (const auto& root : Engine::SceneManager::Current().GetActiveScene()->roots()) {
            if (root->name() == name) {
                return root.get();
            }
        }
        return nullptr;
    }
    // Turns world units from the screen centre into pixels, for instance (1, 0) into (760, 360).
    // This matches world positions only while the camera looks at the origin.
    static Vector2 Pixel(float x, float y) { return {640 + x * kPixelsPerUnit, 360 + y * kPixelsPerUnit}; }
    Vector2 CameraXY() const {
        const Vector3 position = camera->transform()->position();
        return {position.x, position.y};
    }

    // Puts a finger down and moves it by step pixels in each of the frames. The drag steers the camera
    // from the frame after the dispatcher first reports it: the first two moves are not counted.
    Vector2 Drag(Vector2 from, Vector2 step, int frames) {
        harness.TouchDown(0, from);
        harness.Step();
        for (int frame = 1; frame <= frames; ++frame) {
            // Computed from the starting point each time, so no rounding adds up over the frames.
            harness.TouchMove(0, from + step * static_cast<float>(frame));
            harness.Step();
        }
        // The finger is still down here. The caller passes this point to Release, so that lifting
        // the finger adds no movement.
        return from + step * static_cast<float>(frames);
    }
    void Release(Vector2 at) {
        harness.TouchUp(0, at);
        harness.Step();
    }
    // Two seconds are enough for the glide to come within the tolerances used in the tests.
    void Settle() { harness.StepSeconds(2.0f); }

    // Must come before the harness, whose initialiser reads the folder's root.
    TestSupport::TempContent content;
    Engine::Harness harness{Engine::RuntimeOptions{.content = content.root()}};
    CameraManned* camera = nullptr;
    Delimitor* limits = nullptr;
};

TEST_F(CameraMannedTest, ADragPansTheCameraByTheFingersMovementOrAgainstItWhenReversed) {
    const struct {
        const char* name;
        bool reverse;
        float sign;
    } cases[] = {{"default: the camera moves with the finger", false, 1.0f}, {"reversed", true, -1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        camera->reverseAxisTranslation = c.reverse;
        // 12 moves of 30 px right and 10 px up: 10 of them counted, 2.5 units right, 0.83 up.
        const Vector2 end = Drag(Pixel(0, 0), {30, 10}, 12);
        EXPECT_TRUE(camera->controlled);
        Release(end);
        EXPECT_FALSE(camera->controlled) << "the release ends the drag";
        Settle();
        // The offset is in world units: 10 counted moves of 30 pixels are 300 pixels, and 300 /
        // 120 is 2.5.
        EXPECT_NEAR(camera->translationValues.x, c.sign * 2.5f, 1e-4f);
        EXPECT_NEAR(camera->translationValues.y, c.sign * 100.0f / kPixelsPerUnit, 1e-4f);
        EXPECT_NEAR(CameraXY().x, c.sign * 2.5f, 1e-3f);
        EXPECT_NEAR(CameraXY().y, c.sign * 100.0f / kPixelsPerUnit, 1e-3f);
        // Panning must leave the camera at its set distance in front of the target.
        EXPECT_NEAR(camera->transform()->position().z, -camera->distance, 1e-3f);
    }
}

// The button lies at the origin, under the first touch, so it gets the press. Once the finger has
// moved far enough to drag, the button is released with Cancel, and lifting the finger must not
// give it another release.
TEST_F(CameraMannedTest, APressThatBecomesADragGetsItsReleaseAsCancelAndTheCameraPans) {
    Load(
        R"(, {"name": "Button", "components": [{"type": "BoxCollider2D"}, {"type": "CameraTestReleaseProbe"}]})");
    auto* button = Engine::SceneManager::Current().FindObjectOfType<ReleaseProbe>();
    ASSERT_NE(button, nullptr);

    const Vector2 end = Drag(Pixel(0, 0), {30, 0}, 6);
    Release(end);
    // One more frame, so that a second release arriving late would also be seen.
    harness.Step();

    EXPECT_EQ(button->presses, 1);
    EXPECT_EQ(button->releases, std::vector<TypeEvent>{TypeEvent::Cancel});
    // Four of the six moves count: 4 times 30 pixels is 120, or one unit.
    EXPECT_NEAR(camera->translationValues.x, 1.0f, 1e-4f);
}

TEST_F(CameraMannedTest, PanLimitLetsTheOffsetIntoTheElasticMarginAndPullsItBackAfterRelease) {
    Load();
    // The pan may go from -1 to 1 on x, and the 0.5 below is the margin on the right side, so 1.5
    // is the furthest the offset can get. At 60 frames per second an elasticity of 6 takes back a
    // tenth of the excess per frame.
    limits->bounds = Engine::Rect{-1.0f, -1.0f, 2.0f, 2.0f};
    limits->limits = Engine::Vector4{0.0f, 0.0f, 0.5f, 0.0f};
    limits->useElasticity = true;
    limits->elasticity = 6.0f;

    harness.TouchDown(0, Pixel(0, 0));
    harness.Step();
    float furthest = 0.0f;
    for (int frame = 1; frame <= 20; ++frame) {
        // Each move is worth half a unit, so the finger soon asks for far more than the margin
        // allows.
        harness.TouchMove(0, Pixel(0, 0) + Vector2{60.0f * static_cast<float>(frame), 0.0f});
        harness.Step();
        furthest = std::max(furthest, camera->translationValues.x);
    }
    EXPECT_GT(furthest, 1.2f) << "the offset enters the margin";
    EXPECT_LE(furthest, 1.5f) << "but never passes it";

    // This is where the last move left the finger, 20 times 60 pixels, so the release itself does
    // not pan.
    Release(Pixel(0, 0) + Vector2{1200.0f, 0.0f});
    float previous = camera->translationValues.x;
    // A tenth of the excess goes each frame, so the offset keeps falling without reaching 1. After
    // 30 frames about 4 percent of the excess is left, still enough for the strict comparisons.
    for (int frame = 0; frame < 30; ++frame) {
        harness.Step();
        EXPECT_LT(camera->translationValues.x, previous);
        EXPECT_GT(camera->translationValues.x, 1.0f);
        previous = camera->translationValues.x;
    }
    Settle();
    EXPECT_NEAR(camera->translationValues.x, 1.0f, 1e-3f);
    EXPECT_NEAR(CameraXY().x, 1.0f, 2e-3f);
}

TEST_F(CameraMannedTest, ViewportLimitKeepsTheVisibleRectangleInsideTheBounds) {
    const struct {
        const char* name;
        Engine::Rect bounds;
        float heldAt;
    } cases[] = {
        // Half the view is 5.33 units wide: the centre stops 5.33 short of the right edge.
        {"bounds wider than the view", {-10.0f, -5.0f, 20.0f, 10.0f}, 10.0f - 640.0f / kPixelsPerUnit},
        {"view wider than the bounds: held on 0", {-4.0f, -5.0f, 8.0f, 10.0f}, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        camera->limitBy = CameraManned::LimitType::Viewport;
        limits->bounds = c.bounds;
        // The 18 counted moves ask for 15 units, well past the limit in both cases.
        const Vector2 end = Drag(Pixel(0, 0), {100, 0}, 20);
        EXPECT_NEAR(camera->translationValues.x, c.heldAt, 1e-4f);
        Release(end);
        Settle();
        EXPECT_NEAR(CameraXY().x, c.heldAt, 1e-3f);
        EXPECT_NEAR(camera->translationValues.y, 0.0f, 1e-4f);
    }
}

// Covers the glide to a focused object first and then the state after ResetCamera, in which
// neither a drag nor a later Focus may move the view for good.
TEST_F(CameraMannedTest, FocusGlidesToTheTargetAndResetHoldsTheDefaultViewAgainstDrags) {
    Load(R"(, {"name": "Hidden", "transform": {"position": [2, 1.5, 0]}})");
    const Engine::Transform& hidden = *Object("Hidden")->transform();
    camera->Focus(hidden);
    harness.Step();
    // After one frame the camera must have left the origin but not yet arrived at x = 2.
    EXPECT_GT(CameraXY().x, 0.1f);
    EXPECT_LT(CameraXY().x, 1.9f) << "a glide, not a jump";
    Settle();
    EXPECT_NEAR(CameraXY().x, 2.0f, 1e-3f);
    EXPECT_NEAR(CameraXY().y, 1.5f, 1e-3f);

    camera->ResetCamera();
    Settle();
    EXPECT_NEAR(CameraXY().x, 0.0f, 1e-3f);
    EXPECT_NEAR(CameraXY().y, 0.0f, 1e-3f);

    // Each frame's 60 px is 0.5 units of offset for that frame only; the camera goes a third of the way.
    harness.TouchDown(0, Pixel(0, 0));
    harness.Step();
    for (int frame = 1; frame <= 20; ++frame) {
        harness.TouchMove(0, Pixel(0, 0) + Vector2{60.0f * static_cast<float>(frame), 0.0f});
        harness.Step();
        // Without the reset the moves would add up to several units; here the offset starts again
        // each frame, so the camera never gets beyond a single move's half unit.
        EXPECT_LE(CameraXY().x, 0.5f);
    }
    EXPECT_GT(CameraXY().x, 0.1f) << "the drag still nudges the camera";
    Release(Pixel(0, 0) + Vector2{1200.0f, 0.0f});
    Settle();
    // With the finger gone nothing feeds the offset, and the camera returns to the default view.
    EXPECT_NEAR(CameraXY().x, 0.0f, 1e-3f);
    camera->Focus(hidden);
    Settle();
    EXPECT_NEAR(CameraXY().x, 0.0f, 1e-3f) << "focus does not undo the reset";
}

TEST_F(CameraMannedTest, AnIndexOutOfRangeSelectsTheLastTargetAndRestartsTheValues) {
    Load(R"(, {"name": "Second", "transform": {"position": [3, 0, 0]}},
              {"name": "Third", "transform": {"position": [0, -2, 0]}})");
    Engine::GameObject* third = Object("Third");
    camera->targets.push_back({Object("Second"), nullptr});
    camera->targets.push_back({third, nullptr});
    // Values other than zero are planted here and in the rotation, so that the restart is visible.
    camera->translationValues = {4.0f, 4.0f};
    camera->transform()->SetRotation(Engine::Quaternion::Euler(10.0f, 20.0f, 0.0f));

    camera->selectedIndex = 7;
    // The lookup also repairs the state: with three targets, index 7 becomes 2, and the pan and
    // rotation values start again.
    const CameraManned::Tuple* selected = camera->GetSelected();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->target.get(), third);
    EXPECT_EQ(camera->selectedIndex, 2);
    EXPECT_EQ(camera->lastSelected, 2);
    EXPECT_EQ(camera->translationValues, Vector2::zero());
    // The rotation values hold yaw in x and pitch in y, the reverse of the Euler order used above:
    // pitch 10 and yaw 20 come back as 20 and 10.
    EXPECT_NEAR(camera->rotationValues.x, 20.0f, 1e-3f);
    EXPECT_NEAR(camera->rotationValues.y, 10.0f, 1e-3f);
    Settle();
    EXPECT_NEAR(CameraXY().y, -2.0f, 1e-3f);
}

TEST_F(CameraMannedTest, NothingMovesWhilePausedOrWithoutALiveTarget) {
    Load();
    // The camera must be at rest first, or the remains of a glide would look like movement during
    // the pause.
    Settle();
    const Vector3 rest = camera->transform()->position();
    camera->SetPause(true);
    Drag(Pixel(0, 0), {30, 0}, 10);
    EXPECT_EQ(camera->transform()->position(), rest);
    EXPECT_FALSE(camera->controlled);

    camera->SetPause(false);
    // The Delimitor sits on the target object, so this removes the camera's only target along with
    // its limits. The limits pointer must not be used after this.
    Engine::DestroyImmediate(limits->gameObject());
    camera->Focus(*camera->transform());
    // An offset and a focus request are both waiting, yet with no live target to relate them to,
    // the position must stay exactly as it was.
    camera->translationValues = {3.0f, 3.0f};
    harness.Step(5);
    EXPECT_EQ(camera->transform()->position(), rest);
}

TEST_F(CameraMannedTest, PublishesItsPanToReceiversAndDropsDestroyedOnes) {
    Load();
    auto* parallax = Engine::GameObject::Create("Parallax")->AddComponent<AxisProbe>();
    // The same channel name that the scene gives the camera as inputGiverType; this is how the
    // registry brings the two together.
    parallax->target = Channel("camera");
    InputManager::Instance()->Register(*parallax);
    ASSERT_EQ(camera->Receivers().size(), 1u);

    const Vector2 end = Drag(Pixel(0, 0), {30, 0}, 6);
    ASSERT_FALSE(parallax->axes.empty());
    // Receivers get the current pan offset in x and y, with z left at zero.
    EXPECT_EQ(parallax->axes.back(),
              (Vector3{camera->translationValues.x, camera->translationValues.y, 0.0f}));
    EXPECT_NEAR(parallax->axes.back().x, 1.0f, 1e-4f);

    Engine::DestroyImmediate(parallax->gameObject());
    Release(end);
    // The list is checked after the release has stepped a frame, by which time the destroyed
    // receiver must be gone.
    EXPECT_TRUE(camera->Receivers().empty());
}

TEST_F(CameraMannedTest, InDataModeAnOrbitingCameraAsksForItsPublisherEveryFrameButRegistersOnce) {
    Load();
    camera->inputType = CameraManned::InputType::Data;
    camera->boundBy = CameraManned::BoundType::Rotation;
    camera->useRotation = true;
    camera->useTranslation = false;
    camera->sensibility = 1.0f;
    // No publisher of this channel exists yet, so the camera's request has to wait in the
    // registry, however many frames pass.
    camera->targetToReceiveFrom = Channel("joystick");
    limits->around = true;
    // A hard limit lets the pitch stop at exactly 75 instead of hovering beyond it.
    limits->useElasticity = false;
    harness.Step(30);
    InputManager& registry = *InputManager::Instance();
    EXPECT_TRUE(registry.IsPending(*camera));

    auto* joystick = Engine::GameObject::Create("Joystick")->AddComponent<FakeGiver>();
    joystick->name = Channel("joystick");
    registry.Register(*joystick);
    // The waiting request is served as soon as the publisher registers, without another frame.
    EXPECT_EQ(joystick->registrations, 1);

    // Yaw grows by axis x times sensibility, distance and frame time, every frame, with no yaw limit;
    // the pitch is held within 75 degrees above the reference.
    joystick->UpdateReceivers({12.0f, -100.0f, 0.0f});
    harness.Step(60);
    // The one registration from before plus one for each of the 60 frames.
    EXPECT_EQ(joystick->registrations, 61) << "each frame's ask goes to the publisher, which keeps one entry";
    ASSERT_EQ(joystick->Receivers().size(), 1u);
    // With a sensibility of 1, one frame adds 12 times the distance times 1/60 degrees, so 60
    // frames add 12 times the distance.
    const float yawPerFrame = 12.0f * camera->distance / 60.0f;
    EXPECT_NEAR(camera->rotationValues.x, 60.0f * yawPerFrame, 1e-2f);
    EXPECT_NEAR(camera->rotationValues.y, 75.0f, 1e-2f);

    // The camera orbits at its distance from the target, facing it.
    Settle();
    const Vector3 position = camera->transform()->position();
    // The axis value was sent once and goes on turning the camera, so the checks are on distance
    // and facing, which hold at any yaw.
    EXPECT_NEAR(position.magnitude(), camera->distance, 0.05f);
    const Vector3 toTarget = (Vector3::zero() - position).normalized();
    // Both vectors have length one, so a dot product of 1 means that the camera looks straight at
    // the target.
    EXPECT_NEAR(Vector3::Dot(camera->transform()->forward(), toTarget), 1.0f, 1e-2f);
}

} // namespace
