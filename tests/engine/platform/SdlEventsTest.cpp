/*
 * Feeds hand-made SDL events to SdlEvents::Handle and checks what reaches Engine::Input, what
 * Handle returns and which video driver hints are set. Input changes are read after a harness
 * step, since that is when the frame's touches, buttons and keys are looked at. Application events
 * are checked on the returned value straight away. The hint tests change the process environment,
 * so a scope object restores it after each case.
 */
#include "engine/platform/SdlEvents.hpp"

#include "engine/input/Input.hpp"
#include "engine/runtime/Harness.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// SDL gives finger positions as fractions of the window from 0 to 1, measured from the top left.
// Fields not set here stay zero.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event Key(Uint32 type, SDL_Keycode code) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = code;
    return event;
}

class SdlEventsTest : public ::testing::Test {
protected:
    // Passes null as the last argument and drops the result, so tests that need the returned flags
    // call Handle themselves.
    void Send(const SDL_Event& event) { events.Handle(event, harness.runtime().input(), nullptr); }
    Engine::Harness harness;
    Engine::SdlEvents events;
};

TEST_F(SdlEventsTest, FingersGetTheLowestFreeIndexAndPixelsFromTheBottomLeft) {
    Send(Finger(SDL_FINGERDOWN, 7001, 0.5f, 0.25f));
    Send(Finger(SDL_FINGERDOWN, 9002, 0.1f, 0.1f));
    harness.Step();
    ASSERT_EQ(Engine::Input::touchCount(), 2);
    EXPECT_EQ(Engine::Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Engine::Input::GetTouch(1).fingerId, 1);
    // 0.25 from the top becomes 1 - 0.25 = 0.75 from the bottom; in this set-up the value stays a
    // fraction.
    EXPECT_FLOAT_EQ(Engine::Input::GetTouch(0).position.y, 0.75f) << "SDL's y grows downwards";
    EXPECT_TRUE(Engine::Input::GetMouseButtonDown(0)) << "finger 0 is the mouse too";

    Send(Finger(SDL_FINGERUP, 7001, 0.5f, 0.25f));
    // Lets enough frames pass for the lifted touch to leave the list, so the count of 2 below is
    // finger 9002 and the new one.
    harness.Step(2);
    Send(Finger(SDL_FINGERDOWN, 5555, 0.9f, 0.9f));
    harness.Step();
    ASSERT_EQ(Engine::Input::touchCount(), 2);
    // The new finger is second in the list although its index is 0: list position and fingerId are
    // separate things.
    EXPECT_EQ(Engine::Input::GetTouch(1).fingerId, 0) << "the freed index is taken again";
}

TEST_F(SdlEventsTest, SdlsMouseCopiesOfTouchesAreIgnored) {
    SDL_Event copy{};
    copy.type = SDL_MOUSEBUTTONDOWN;
    // SDL marks the mouse events it makes up from touches with this id. Finger 0 already acts as
    // the mouse, so letting them through would report one touch twice.
    copy.button.which = SDL_TOUCH_MOUSEID;
    copy.button.button = SDL_BUTTON_LEFT;
    Send(copy);
    harness.Step();
    EXPECT_FALSE(Engine::Input::GetMouseButtonDown(0));

    SDL_Event real = copy;
    // Only the device id differs from the ignored event, so the id alone decides.
    real.button.which = 0;
    Send(real);
    harness.Step();
    EXPECT_TRUE(Engine::Input::GetMouseButtonDown(0));
}

TEST_F(SdlEventsTest, EscapeAndTheBackKeyAreCancel) {
    for (SDL_Keycode code : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        Send(Key(SDL_KEYDOWN, code));
        // The press and the release each get a frame of their own, as the Down and Up queries tell
        // about the current frame.
        harness.Step();
        EXPECT_TRUE(Engine::Input::GetButtonDown("Cancel"));
        Send(Key(SDL_KEYUP, code));
        harness.Step();
        EXPECT_TRUE(Engine::Input::GetButtonUp("Cancel"));
    }
}

TEST_F(SdlEventsTest, ApplicationEventsAreReported) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(events.Handle(quit, harness.runtime().input(), nullptr).quit);
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    EXPECT_TRUE(events.Handle(background, harness.runtime().input(), nullptr).enteredBackground);
    for (const Uint32 reset : {SDL_RENDER_DEVICE_RESET, SDL_RENDER_TARGETS_RESET}) {
        SDL_Event lost{};
        lost.type = reset;
        EXPECT_TRUE(events.Handle(lost, harness.runtime().input(), nullptr).renderReset);
    }
    // Comes after two resets on the same object, which shows that a flag belongs to one event and
    // does not stick.
    EXPECT_FALSE(events.Handle(quit, harness.runtime().input(), nullptr).renderReset);
}

// Sets environment variables for one test (null unsets one) and puts them back afterwards.
class ScopedEnvironment {
public:
    // Keeps the name pointers without copying them, so they must outlive this object, as string
    // literals do.
    ScopedEnvironment(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const auto& [name, value] : values) {
            const char* before = std::getenv(name);
            // The old value is copied because setenv may invalidate what getenv returned. The flag
            // tells an unset variable from an empty one.
            saved_.push_back({name, before != nullptr, before != nullptr ? before : ""});
            value != nullptr ? setenv(name, value, 1) : unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        for (const Saved& entry : saved_) {
            entry.set ? setenv(entry.name, entry.value.c_str(), 1) : unsetenv(entry.name);
        }
        // Hints are process-wide, so a driver list set in one case would otherwise still be there
        // when a later case expects none.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

private:
    struct Saved {
        const char* name;
        bool set;
        std::string value;
    };
    std::vector<Saved> saved_;
};

// Without a Wayland session SDL would still probe for one, and print an error doing so.
TEST(SdlHintsTest, WaylandIsLeftOutOfTheVideoDriversOnlyWithoutASessionToReach) {
    // A session counts as reachable with an absolute runtime directory, even without a display
    // name, or with a display that is itself an absolute path. A display name alone or a relative
    // directory is not enough.
    const struct {
        const char* display;
        const char* runtime;
        bool probed;
    } cases[] = {
        {nullptr, nullptr, false},
        {"wayland-0", nullptr, false},
        {"wayland-0", "relative", false},
        {nullptr, "/run/user/1000", true},
        {"/run/user/1000/wayland-1", nullptr, true},
    };
    for (const auto& environment : cases) {
        // SDL_GetHint also reads this variable, so a value from the machine running the test would
        // hide what ConfigureHints did.
        ScopedEnvironment scoped{{"SDL_VIDEODRIVER", nullptr},
                                 {"WAYLAND_DISPLAY", environment.display},
                                 {"XDG_RUNTIME_DIR", environment.runtime}};
        Engine::SdlEvents::ConfigureHints();
        const char* drivers = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        const std::string label = std::string(environment.display ? environment.display : "-") + " " +
                                  (environment.runtime ? environment.runtime : "-");
        if (environment.probed) {
            // No hint leaves SDL to its own list of drivers, Wayland included.
            EXPECT_EQ(drivers, nullptr) << label;
        } else {
            ASSERT_NE(drivers, nullptr) << label;
            EXPECT_EQ(std::string(drivers).find("wayland"), std::string::npos) << label;
            // The dummy driver must stay in the list so that SDL can still start without a
            // display.
            EXPECT_NE(std::string(drivers).find("dummy"), std::string::npos) << label;
        }
    }
}

} // namespace
