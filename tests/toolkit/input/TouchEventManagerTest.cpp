/*
 * Checks the dispatcher from queued input to the touchables and listeners that receive it. Load
 * writes a scene, fetches the dispatcher and runs a frame; a test then queues touches or mouse
 * buttons, steps the harness and compares the journal that the probes share. A press is cast into
 * the scene and subscribes the touchable that takes it to later drags and releases, which go to
 * all subscribers whatever their pointer. Counts, pausing, failing handlers, dispatch order and
 * scene changes are checked on the same path.
 */
#include "toolkit/input/TouchEventManager.hpp"

#include "support/TempContent.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Screen.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using Brambleton::Tools::IDragable;
using Brambleton::Tools::PointerData;
using Brambleton::Tools::PointerEvent;
using Brambleton::Tools::TouchEventManager;
using Engine::Vector2;
using Engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using TypeEvent = PointerData::TypeEvent;

namespace {

// The value of the enum is the index, so the names must stand in the order in which TypeEvent
// declares its values, and a new value needs a name here.
const char* NameOf(TypeEvent type) {
    static const char* const names[] = {"Release", "Drag", "Stay", "Press", "ForcePress", "Cancel"};
    return names[static_cast<int>(type)];
}

// A touchable that writes what it receives to a shared journal ("Box press 1", "Box release Cancel -1")
// and, like the ready-made touchable, unsubscribes itself on any release.
class Probe : public Engine::Component, public IDragable {
public:
    // One static list serves all probes, so the order of events across objects can be compared. It
    // outlives the scene and the test, which is why the fixture empties it.
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }

    bool touchEnabled = true;
    bool failPress = false;
    Vector3 hitPosition;
    Vector3 hitNormal;

    int IdInterraction() const override { return id_; }
    bool Enabled() const override { return touchEnabled; }
    void SetTouchEnabled(bool value) override { touchEnabled = value; }

    void OnPress(PointerData pe) override {
        // The press is recorded and noted before the throw below, so a failing handler still
        // leaves its line in the journal.
        id_ = pe.idPointer;
        hitPosition = pe.HitPosition;
        hitNormal = pe.HitNormal;
        Note("press " + std::to_string(pe.idPointer));
        if (failPress) {
            throw std::runtime_error("the pond froze");
        }
    }
    void OnRelease(PointerData pe) override {
        // Null while the engine shuts down, when the dispatcher's own teardown releases everything.
        if (TouchEventManager* manager = TouchEventManager::Instance()) {
            // A listener is matched by the identity it was made with, so an equal one can be built
            // here for removal and no handle has to be kept from the subscription.
            manager->OnRelease.RemoveListener(TouchEventManager::ReleaseListenerOf(*this));
            manager->OnDrag.RemoveListener(TouchEventManager::DragListenerOf(*this));
        }
        Note(std::string("release ") + NameOf(pe.type) + " " + std::to_string(pe.idPointer));
    }
    void OnDrag(PointerData pe) override {
        Note(std::string("drag ") + NameOf(pe.type) + " " + std::to_string(pe.idPointer));
    }

private:
    // Entries carry the object's name and not the component's, so two probes on one object write
    // identical lines.
    void Note(const std::string& what) const { Journal().push_back(gameObject()->name() + " " + what); }

    int id_ = 0;
};

// Makes the probe available to scene files under this type name, with both switches as fields that
// a scene can set. It runs during static initialization, before a test loads a scene.
const auto probeRegistration = Engine::Reflect<Probe>("TouchTestProbe")
                                   .Base<Engine::Component>()
                                   .Field("touchEnabled", &Probe::touchEnabled)
                                   .Field("failPress", &Probe::failPress);

// Scene objects as authors write them.
std::string Object(const std::string& name, Vector3 position, const std::string& components,
                   const std::string& children = "") {
    // The components and children arguments are the inside of a JSON array: entries joined by
    // commas, without brackets, and an empty string gives an empty array. The name goes in
    // unescaped, so it must not contain quotes.
    return R"({"name": ")" + name + R"(", "transform": {"position": [)" + std::to_string(position.x) + ", " +
           std::to_string(position.y) + ", " + std::to_string(position.z) + R"(]}, "components": [)" +
           components + R"(], "children": [)" + children + "]}";
}
const std::string kBox2D = R"({"type": "BoxCollider2D"})";
const std::string kBox3D = R"({"type": "BoxCollider"})";
const std::string kProbe = R"({"type": "TouchTestProbe"})";

// A 1280 x 720 screen seen by an orthographic camera of size 3: 120 pixels per world unit, the world
// origin at the centre of the screen.
class TouchEventManagerTest : public ::testing::Test {
protected:
    TouchEventManagerTest() {
        Engine::Screen::SetSize(1280, 720);
        // Probes can still write while the previous test's runtime shuts down, so the journal is
        // emptied before each test.
        Probe::Journal().clear();
    }

    // Loads a scene of the camera and these objects, makes the dispatcher and runs a first frame.
    void Load(const std::string& objects,
              TouchEventManager::TouchRange range = TouchEventManager::TouchRange::Dimension_2,
              bool bubbleTouch = false) {
        // The separating comma is added only when there are objects; with an empty string it would
        // trail the camera and break the JSON.
        content.Write("Scenes/Touch.json", R"({"objects": [
            {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
             "components": [{"type": "Camera", "orthographicSize": 3}]})" +
                                               (objects.empty() ? "" : ", " + objects) + "]}");
        ASSERT_TRUE(harness.LoadScene("Scenes/Touch.json"));
        // A scene load retires the previous dispatcher, so the pointer is fetched again after each
        // load. Settings made on the old one are lost, and a test that changes others, such as
        // multipleTouch, must do so after Load.
        manager = TouchEventManager::Instance();
        ASSERT_NE(manager, nullptr);
        manager->range = range;
        manager->bubbleTouch = bubbleTouch;
        harness.Step();
        // Drops what the load and the first frame wrote, including releases from a scene that was
        // replaced, so expected lists start at the test's own input.
        Probe::Journal().clear();
    }

    // Turns world units into screen pixels for this camera: (0.25, -0.25) becomes (640 + 30, 360 -
    // 30) = (670, 330).
    static Vector2 Pixel(float x, float y) { return {640 + x * 120, 360 + y * 120}; }

    // Looks at root objects only, so a probe on a child is not found; the result is null when no
    // root has the name.
    Probe* ProbeOn(const std::string& name) {
        for (const auto& root : harness.runtime().scenes().GetActiveScene()->roots()) {
            if (root->name() == name) {
                return root->GetComponent<Probe>();
            }
        }
        return nullptr;
    }

    // Declared before harness because the harness takes its content root from it, and destroyed
    // after it.
    TestSupport::TempContent content;
    Engine::Harness harness{Engine::RuntimeOptions{.content = content.root()}};
    TouchEventManager* manager = nullptr;
};

TEST_F(TouchEventManagerTest, MovementUpToTheDeadZoneSinceTheLastFrameIsAStayBeyondItADrag) {
    Load("");
    std::vector<TypeEvent> seen;
    manager->OnDrag.AddListener(
        PointerEvent::Listener::Wrap(&seen, [&seen](PointerData data) { seen.push_back(data.type); }));
    // The limit of 20 pixels is inclusive and measures straight-line distance: (12, 16) has the
    // length sqrt(144 + 256) = 20 and is still a Stay, although its parts add up to 28.
    const struct {
        const char* name;
        bool mouse;
        Vector2 move;
        TypeEvent expected;
    } cases[] = {
        {"finger, 20 px", false, {20, 0}, TypeEvent::Stay},
        {"finger, 20.5 px", false, {20.5f, 0}, TypeEvent::Drag},
        {"finger, 20 px diagonally", false, {12, 16}, TypeEvent::Stay},
        {"mouse, 20 px", true, {0, 20}, TypeEvent::Stay},
        {"mouse, 20.5 px", true, {0, -20.5f}, TypeEvent::Drag},
    };
    const Vector2 start{400, 300};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        row.mouse ? harness.MouseDown(0, start) : harness.TouchDown(1, start);
        // This frame reads the press and fixes the position that the next frame's movement is
        // measured from; without it there would be no earlier position to compare.
        harness.Step();
        seen.clear();
        row.mouse ? harness.MouseMove(start + row.move) : harness.TouchMove(1, start + row.move);
        harness.Step();
        EXPECT_THAT(seen, ElementsAre(row.expected));
        EXPECT_EQ(manager->IsInputDrag(), row.expected == TypeEvent::Drag);
        EXPECT_EQ(manager->IsInputStay(), row.expected == TypeEvent::Stay);
        EXPECT_TRUE(manager->IsInputDragOrStay());
        // Lifts the pointer where it ended, so that the next row starts with a new press.
        row.mouse ? harness.MouseUp(0, start + row.move) : harness.TouchUp(1, start + row.move);
        harness.Step();
    }
}

TEST_F(TouchEventManagerTest, FingerZeroStandsForTheMouseSoTheMouseIsReadOnlyWithoutIt) {
    Load(Object("Left", {-3, 0, 0}, kBox2D + ", " + kProbe) + ", " +
         Object("Right", {3, 0, 0}, kBox2D + ", " + kProbe));
    // The right button appears as pointer -2. In the first row finger 0 is down, so the button's
    // press over Right is not read at all; in the second row no finger has the id 0 and the press
    // comes through after those of the fingers.
    const struct {
        const char* name;
        std::vector<int> fingers;
        std::vector<std::string> expected;
    } cases[] = {
        {"finger 0 with the right button", {0}, {"Left press 0"}},
        {"fingers 1 and 2 with the right button", {1, 2}, {"Left press 1", "Left press 2", "Right press -2"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Probe::Journal().clear();
        for (const int finger : row.fingers) {
            harness.TouchDown(finger, Pixel(-3, 0));
        }
        harness.MouseDown(1, Pixel(3, 0));
        harness.Step();
        EXPECT_EQ(Probe::Journal(), row.expected);
        for (const int finger : row.fingers) {
            harness.TouchUp(finger, Pixel(-3, 0));
        }
        harness.MouseUp(1, Pixel(3, 0));
        harness.Step(2);
    }
}

TEST_F(TouchEventManagerTest, APressOverTheUserInterfaceCountsButIsNotCastIntoTheScene) {
    // An image over the left half of the screen.
    Load(R"({"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
             "children": [{"name": "Panel", "transform": {"type": "RectTransform", "anchorMin": [0, 0],
                           "anchorMax": [0.5, 1], "sizeDelta": [0, 0]}, "components": [{"type": "Image"}]}]}, )" +
         Object("Under", {-3, 0, 0}, kBox2D + ", " + kProbe) + ", " +
         Object("Open", {3, 0, 0}, kBox2D + ", " + kProbe));

    // Pixel(-3, 0) is (280, 360), under the panel that covers x from 0 to 640. A finger and a
    // mouse button are both tried, since each kind of pointer has to be held back by the
    // interface.
    harness.TouchDown(1, Pixel(-3, 0));
    harness.MouseDown(1, Pixel(-3, 0.2f));
    harness.Step();
    EXPECT_THAT(Probe::Journal(), IsEmpty());
    // The press is missing from the journal but present in the counts: the interface stops the
    // cast, not the reading of the input.
    EXPECT_TRUE(manager->IsInputDown());

    harness.TouchUp(1, Pixel(-3, 0));
    harness.MouseUp(1, Pixel(-3, 0.2f));
    harness.Step();
    // Pixel(3, 0) is (1000, 360), to the right of the panel, so the same kind of press now reaches
    // the scene.
    harness.TouchDown(2, Pixel(3, 0));
    harness.Step();
    EXPECT_THAT(Probe::Journal(), ElementsAre("Open press 2"));
}

TEST_F(TouchEventManagerTest, BubblingPassesThePressToAncestorsAndEndsTheScanOnlyIn2D) {
    using Range = TouchEventManager::TouchRange;
    // Two different switches: the first turns the component itself off, the second leaves it on
    // but makes its Enabled() return false.
    const std::string disabledProbe = R"({"type": "TouchTestProbe", "enabled": false})";
    const std::string switchedOffProbe = R"({"type": "TouchTestProbe", "touchEnabled": false})";
    // The hit object is a child of Front, with Back behind it. With bubbling in 2D the first hit
    // ends the scan even when nobody above takes the press, so the journal may stay empty; in 3D
    // the scan goes on to Back. Without bubbling the parent's probe is passed over in both ranges.
    const struct {
        const char* name;
        Range range;
        bool bubble;
        // This text is appended directly to the collider's JSON, so a non-empty value must begin
        // with a comma.
        std::string onHit;    // components on the hit object, beside its collider
        std::string onParent; // components on its parent
        std::vector<std::string> expected;
    } cases[] = {
        {"2D, no bubbling: the next hit", Range::Dimension_2, false, "", kProbe, {"Back press 1"}},
        {"2D, bubbling, no taker above: taken", Range::Dimension_2, true, "", "", {}},
        {"2D, bubbling, switched-off taker above: taken", Range::Dimension_2, true, "", switchedOffProbe, {}},
        {"2D, bubbling to the parent", Range::Dimension_2, true, "", kProbe, {"Front press 1"}},
        {"2D, bubbling past a disabled touchable",
         Range::Dimension_2,
         true,
         ", " + disabledProbe,
         kProbe,
         {"Front press 1"}},
        {"3D, no bubbling: the next hit", Range::Dimension_3, false, "", kProbe, {"Back press 1"}},
        {"3D, bubbling, no taker above: the next hit", Range::Dimension_3, true, "", "", {"Back press 1"}},
        {"3D, bubbling to the parent", Range::Dimension_3, true, "", kProbe, {"Front press 1"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string collider = row.range == Range::Dimension_2 ? kBox2D : kBox3D;
        Load(Object("Front", {0, 0, 0}, row.onParent, Object("Hit", {0, 0, 0}, collider + row.onHit)) + ", " +
                 Object("Back", {0, 0, 2}, collider + ", " + kProbe),
             row.range, row.bubble);
        // Pixel(0.1, 0.1) is (652, 372), a little off the centre but inside both colliders, so Hit
        // and Back lie on the same ray.
        harness.TouchDown(1, Pixel(0.1f, 0.1f));
        harness.Step();
        EXPECT_EQ(Probe::Journal(), row.expected);
        harness.TouchUp(1, Pixel(0.1f, 0.1f));
        harness.Step();
    }
}

TEST_F(TouchEventManagerTest, BothRangesCastThePressIn3DAfter2DTookItWithEachHitsPoint) {
    Load(Object("Flat", {0, 0, 0}, kBox2D + ", " + kProbe) + ", " +
             Object("Solid", {0, 0, 3}, kBox3D + ", " + kProbe),
         TouchEventManager::TouchRange::Both);
    harness.TouchDown(1, Pixel(0.25f, -0.25f));
    harness.Step();

    EXPECT_THAT(Probe::Journal(), ElementsAre("Flat press 1", "Solid press 1"));
    // The 2D hit point lies in the collider's plane at z = 0 and comes with a zero normal.
    EXPECT_LT(Vector3::Distance(ProbeOn("Flat")->hitPosition, {0.25f, -0.25f, 0}), 1e-5f);
    EXPECT_EQ(ProbeOn("Flat")->hitNormal, Vector3::zero());
    // The solid box is centred at z = 3 and is one unit deep, so the ray from the camera at z =
    // -10 enters at 3 - 0.5 = 2.5, on the face whose normal points back at the camera.
    EXPECT_NEAR(ProbeOn("Solid")->hitPosition.z, 2.5f, 1e-4f);
    EXPECT_EQ(ProbeOn("Solid")->hitNormal, (Vector3{0, 0, -1}));
}

TEST_F(TouchEventManagerTest, MultipleTouchOffersThePressToEveryHitAlongTheRay) {
    using Range = TouchEventManager::TouchRange;
    const struct {
        const char* name;
        Range range;
        bool multiple;
        std::vector<std::string> expected;
    } cases[] = {
        {"2D, first taker only", Range::Dimension_2, false, {"Near press 1"}},
        {"2D, every hit", Range::Dimension_2, true, {"Near press 1", "Far press 1"}},
        {"3D, first taker only", Range::Dimension_3, false, {"Near press 1"}},
        {"3D, every hit", Range::Dimension_3, true, {"Near press 1", "Far press 1"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string collider = row.range == Range::Dimension_2 ? kBox2D : kBox3D;
        // Far is written first in the scene so that the expected order can come only from depth
        // along the ray, not from the order of the objects.
        Load(Object("Far", {0, 0, 4}, collider + ", " + kProbe) + ", " +
                 Object("Near", {0, 0, 0}, collider + ", " + kProbe),
             row.range);
        manager->multipleTouch = row.multiple;
        harness.TouchDown(1, Pixel(0, 0));
        harness.Step();
        EXPECT_EQ(Probe::Journal(), row.expected);
        harness.TouchUp(1, Pixel(0, 0));
        harness.Step();
    }
}

TEST_F(TouchEventManagerTest, TriggerCollidersAreTouchableOnlyWhenAskedFor) {
    Load(Object("Trigger", {0, 0, 0}, R"({"type": "BoxCollider2D", "isTrigger": true}, )" + kProbe) + ", " +
         Object("Back", {0, 0, 1}, kBox2D + ", " + kProbe));
    // The trigger is nearer to the camera than Back, so a press that lands on Back shows that the
    // trigger was skipped and not merely missed.
    harness.Tap(Pixel(0, 0), 1);
    EXPECT_THAT(Probe::Journal(), ElementsAre("Back press 1", "Back release Release 1"));

    Probe::Journal().clear();
    // The setting takes effect on the next press without a reload. The trigger, being the nearest
    // hit, then takes the press and Back hears nothing.
    manager->triggerTouchable = true;
    harness.Tap(Pixel(0, 0), 2);
    EXPECT_THAT(Probe::Journal(), ElementsAre("Trigger press 2", "Trigger release Release 2"));
}

TEST_F(TouchEventManagerTest, CountsDescribeTheLastDispatchedFrame) {
    Load("");
    // The order is down, stay, up. The flags are read after each step, because one dispatched
    // frame replaces the counts of the frame before it.
    const auto counts = [this] {
        return std::vector<bool>{manager->IsInputDown(), manager->IsInputStay(), manager->IsInputUp()};
    };
    harness.TouchDown(1, {100, 100});
    harness.Step();
    EXPECT_THAT(counts(), ElementsAre(true, false, false));
    harness.Step();
    EXPECT_THAT(counts(), ElementsAre(false, true, false));
    harness.TouchUp(1, {100, 100});
    harness.Step();
    EXPECT_THAT(counts(), ElementsAre(false, false, true));
    harness.Step();
    EXPECT_THAT(counts(), ElementsAre(false, false, false));

    // A frame with only a cancelled touch, after releases in earlier frames.
    harness.TouchDown(2, {100, 100});
    harness.Step();
    harness.runtime().input().QueueTouch(2, Engine::InputState::PointerAction::Cancel, {100, 100});
    harness.Step();
    // A cancelled touch counts as an up, not as a stay, so code that waits for the end of a touch
    // sees it end.
    EXPECT_THAT(counts(), ElementsAre(false, false, true));
}

TEST_F(TouchEventManagerTest, PauseCancelsHeldPressesZeroesTheCountsAndDeliversNothingUntilResumed) {
    Load(Object("Box", {0, 0, 0}, kBox2D + ", " + kProbe));
    harness.TouchDown(1, Pixel(0, 0));
    harness.Step();
    ASSERT_TRUE(manager->IsInputDown());

    manager->Pause();
    // Pause delivers the release itself, without waiting for a frame. It is a Cancel with the id
    // -1 instead of finger 1's, so a handler that compares ids will not take it for the finger's
    // own release.
    EXPECT_THAT(Probe::Journal(), ElementsAre("Box press 1", "Box release Cancel -1"));
    EXPECT_EQ(manager->OnRelease.listenerCount(), 0u);
    EXPECT_FALSE(manager->IsInputDown());
    EXPECT_FALSE(manager->IsRunning());

    harness.TouchUp(1, Pixel(0, 0));
    harness.Step();
    harness.TouchDown(2, Pixel(0, 0));
    harness.Step();
    // Neither the release of finger 1 nor the press of finger 2 was delivered, so the journal
    // still holds the two entries from before.
    EXPECT_EQ(Probe::Journal().size(), 2u);
    EXPECT_FALSE(manager->IsInputUp());

    // Finger 2 went down while paused: its press was never read, it is only held (Stay) now.
    manager->Resume();
    // Finger 3's press subscribes the box before the frame's stays are dispatched. The box
    // therefore also hears the Stay of finger 2, which never pressed it.
    harness.TouchDown(3, Pixel(0, 0));
    harness.Step();
    EXPECT_THAT(Probe::Journal(),
                ElementsAre("Box press 1", "Box release Cancel -1", "Box press 3", "Box drag Stay 2"));
}

TEST_F(TouchEventManagerTest, AbortEndsTheDispatchRoutineAfterItsFrameAndLaunchStartsANewOne) {
    Load(Object("Box", {0, 0, 0}, kBox2D + ", " + kProbe));
    manager->Abort();
    // The routine gets one more frame in which to end; only input queued after that is sure to go
    // unread.
    harness.Step();
    harness.Tap(Pixel(0, 0), 1);
    EXPECT_THAT(Probe::Journal(), IsEmpty());

    // The tap made while no routine ran is not kept for later: after the launch only finger 2
    // shows up in the journal.
    manager->Launch();
    harness.Step();
    harness.Tap(Pixel(0, 0), 2);
    EXPECT_THAT(Probe::Journal(), ElementsAre("Box press 2", "Box release Release 2"));
}

TEST_F(TouchEventManagerTest, AThrowingListenerIsLoggedAndUnsubscribedAndTheOthersStillHearTheRecord) {
    Load("");
    int throwingCalls = 0;
    std::vector<std::string> heard;
    const auto thrower = [&throwingCalls](PointerData) {
        ++throwingCalls;
        throw std::runtime_error("the reeds are wet");
    };
    // Only the addresses of these tags matter: each gives its listener an identity by which it can
    // be found and removed later.
    int releaseTag = 0;
    int dragTag = 0;
    // The throwing listener is added first, so the entries collected by the second one show that a
    // failure does not cut the round short.
    manager->OnRelease.AddListener(PointerEvent::Listener::Wrap(&throwingCalls, thrower));
    manager->OnRelease.AddListener(PointerEvent::Listener::Wrap(
        &releaseTag, [&heard](PointerData data) { heard.push_back(NameOf(data.type)); }));
    manager->OnDrag.AddListener(PointerEvent::Listener::Wrap(&dragTag, thrower));

    harness.TouchDown(1, {100, 100});
    // The second frame turns the held touch into a Stay, which calls the throwing drag listener
    // and drops it. The release below does the same to the throwing release listener, so the
    // second tap reaches neither.
    harness.Step(2);
    harness.TouchUp(1, {100, 100});
    harness.Step();
    harness.Tap({100, 100}, 2);

    EXPECT_EQ(throwingCalls, 2); // once as a drag listener, once as a release listener
    EXPECT_THAT(heard, ElementsAre("Release", "Release"));
    EXPECT_EQ(manager->OnRelease.listenerCount(), 1u);
    EXPECT_EQ(manager->OnDrag.listenerCount(), 0u);
    EXPECT_EQ(harness.logs().Count(Engine::LogLevel::Error), 2u);
    EXPECT_TRUE(harness.logs().Contains(Engine::LogLevel::Error, "the reeds are wet"));
    // The dispatcher's teardown releases everything, after this test's locals are gone.
    EXPECT_TRUE(
        manager->OnRelease.RemoveListener(PointerEvent::Listener::Wrap(&releaseTag, [](PointerData) {})));
}

TEST_F(TouchEventManagerTest, AThrowingPressHandlerIsLoggedAndThePressGoesOnToTheNextTouchable) {
    Load(Object("Box", {0, 0, 0},
                kBox2D + R"(, {"type": "TouchTestProbe", "failPress": true}, {"type": "TouchTestProbe"})"));
    harness.TouchDown(1, Pixel(0, 0));
    harness.Step();
    // Both lines come from the one object: the first from the probe that then throws, the second
    // from its neighbour, to which the press is passed on.
    EXPECT_THAT(Probe::Journal(), ElementsAre("Box press 1", "Box press 1"));
    EXPECT_TRUE(harness.logs().Contains(Engine::LogLevel::Error, "the pond froze"));

    // The dispatch goes on in later frames.
    harness.TouchUp(1, Pixel(0, 0));
    harness.Step();
    // Two presses and two releases: the probe that threw stayed subscribed and received the
    // release as well.
    EXPECT_EQ(Probe::Journal().size(), 4u);
    EXPECT_EQ(manager->OnRelease.listenerCount(), 0u);
}

TEST_F(TouchEventManagerTest, APressAndAReleaseInOneFrameFollowTheOrderTheirTypesFirstOccurredIn) {
    const struct {
        const char* name;
        bool releaseFirstEver;
        std::vector<std::string> expected;
    } cases[] = {
        {"presses came first: the new touchable hears the release",
         false,
         {"Box press 1", "Box release Release 2"}},
        {"a release came first: it is dispatched before the press", true, {"Box press 1"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Load(Object("Box", {0, 0, 0}, kBox2D + ", " + kProbe));
        // The dispatcher remembers which type of record it met first. A lone mouse release puts
        // releases ahead of presses for the rest of its life; otherwise finger 2's press below
        // puts presses ahead. Each row's Load brings a new dispatcher, so the order starts afresh.
        if (row.releaseFirstEver) {
            harness.MouseUp(0, Pixel(4, 2));
            harness.Step();
        }
        harness.TouchDown(2, Pixel(4, 2));
        harness.Step();
        harness.TouchDown(1, Pixel(0, 0));
        // Finger 2 went down far from the box, yet its release lands in the same frame as finger
        // 1's press. If presses go first, the box is already subscribed and hears it; if releases
        // go first, the box is not yet listening.
        harness.TouchUp(2, Pixel(4, 2));
        harness.Step();
        EXPECT_EQ(Probe::Journal(), row.expected);
        harness.TouchUp(1, Pixel(0, 0));
        harness.Step();
    }
}

TEST_F(TouchEventManagerTest, RegisterTouchHandsAPressOverWithoutACastToEnabledTouchablesOnly) {
    // The box has no collider and lies above the visible area, which ends at y = 3, so only a
    // direct hand-over can bring it the press.
    Load(Object("Box", {5, 5, 0}, kProbe));
    Probe* probe = ProbeOn("Box");
    const PointerData press({10, 10}, TypeEvent::Press, 4);
    // A null touchable is ignored, and so is one that is switched off; neither leaves a trace in
    // the journal.
    manager->RegisterTouch(nullptr, press);
    probe->SetTouchEnabled(false);
    manager->RegisterTouch(probe, press);
    EXPECT_THAT(Probe::Journal(), IsEmpty());

    probe->SetTouchEnabled(true);
    manager->RegisterTouch(probe, press);
    manager->ReleaseAll();
    EXPECT_THAT(Probe::Journal(), ElementsAre("Box press 4", "Box release Cancel -1"));
}

TEST_F(TouchEventManagerTest, LoadingASceneRetiresTheDispatcherAndTheNextOneDispatchesAlone) {
    const std::string box = Object("Box", {0, 0, 0}, kBox2D + ", " + kProbe);
    Load(box);
    harness.TouchDown(1, Pixel(0, 0));
    harness.Step();
    // The press is still held during the next load, so the old dispatcher is retired while it has
    // a subscriber.
    ASSERT_EQ(manager->OnRelease.listenerCount(), 1u);

    Load(box);
    EXPECT_EQ(harness.runtime().scenes().FindObjectsOfType<TouchEventManager>().size(), 1u);
    // Finger 1 pressed the box of the old scene. The new box never subscribed, so this release
    // leaves no entry, and a second dispatcher still at work would show up as a doubled press 2.
    harness.TouchUp(1, Pixel(0, 0));
    harness.Step();
    harness.Tap(Pixel(0, 0), 2);
    EXPECT_THAT(Probe::Journal(), ElementsAre("Box press 2", "Box release Release 2"));
}

TEST_F(TouchEventManagerTest, PositionsComeFromTheTouchWithTheIdElseTheMouse) {
    Load("");
    harness.MouseMove({50, 60});
    harness.TouchDown(3, {200, 100});
    harness.TouchDown(5, {300, 150});
    harness.Step();
    EXPECT_EQ(TouchEventManager::GetInputPosition(5), (Vector3{300, 150, 0}));
    EXPECT_EQ(TouchEventManager::GetInputPosition(0), (Vector3{50, 60, 0}));
    // These are the screen pixels of finger 5, the later of the two touches, with z = 0, and not a
    // point in world units.
    EXPECT_EQ(manager->lastInputOnWorld(), (Vector3{300, 150, 0}));
    EXPECT_EQ(manager->backupInput.at(3), (Vector3{200, 100, 0}));
    // Positions are kept by pointer id, and the mouse has an entry under -2 although none of its
    // buttons went down.
    EXPECT_EQ(manager->backupInput.at(-2), (Vector3{50, 60, 0}));
}

} // namespace
