/*
 * Drains SDL's event queue and sorts what it finds two ways: pointer and key events are queued on
 * the input state, while quit, background, renderer and expose events come back as flags.
 * Positions are converted on the way to drawable pixels counted from the bottom-left. The object
 * itself remembers only which SDL finger holds which small index, so one instance has to follow a
 * touch from down to up. The hints are separate and belong before SDL's start.
 */
#include "engine/platform/SdlEvents.hpp"

#include "engine/input/Input.hpp"

#include <SDL.h>

#include <cstdlib>
#include <string>

namespace Engine {
namespace {

// A Wayland compositor is reached through an absolute socket path, or a socket name in the session's
// runtime folder. Without either there is no session to reach.
bool WaylandReachable() {
    // A runtime folder alone is enough, because a Wayland client falls back to a default socket
    // name when WAYLAND_DISPLAY is unset.
    const char* display = std::getenv("WAYLAND_DISPLAY");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return (display != nullptr && display[0] == '/') || (runtime != nullptr && runtime[0] == '/');
}

// Every video driver of this SDL but Wayland, in SDL's own order of preference.
std::string DriversButWayland() {
    std::string drivers;
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
        const std::string driver = SDL_GetVideoDriver(index);
        if (driver != "wayland") {
            // The video driver hint takes a comma-separated list tried in order: x11, wayland and
            // kmsdrm become "x11,kmsdrm".
            drivers += (drivers.empty() ? "" : ",") + driver;
        }
    }
    return drivers;
}

struct Sizes {
    int windowWidth = 1;
    int windowHeight = 1;
    int drawableWidth = 1;
    int drawableHeight = 1;
};

// Without a window every size stays 1, which keeps the scale factors at 1 and the divisions
// defined.
Sizes SizesOf(SDL_Window* window) {
    Sizes sizes;
    if (window != nullptr) {
        SDL_GetWindowSize(window, &sizes.windowWidth, &sizes.windowHeight);
        SDL_GetRendererOutputSize(SDL_GetRenderer(window), &sizes.drawableWidth, &sizes.drawableHeight);
        if (sizes.drawableWidth <= 0 || sizes.drawableHeight <= 0) {
            sizes.drawableWidth = sizes.windowWidth;
            sizes.drawableHeight = sizes.windowHeight;
        }
    }
    return sizes;
}

// Window coordinates (origin top-left) to drawable pixels (origin bottom-left).
Vector2 FromWindow(const Sizes& sizes, int x, int y) {
    // The scale matters on high-density displays, where a window unit spans several pixels. With
    // an 800x600 window drawn at 1600x1200, the point (100, 50) becomes (200, 1200 - 100) = (200,
    // 1100).
    const float scaleX =
        static_cast<float>(sizes.drawableWidth) / static_cast<float>(std::max(sizes.windowWidth, 1));
    const float scaleY =
        static_cast<float>(sizes.drawableHeight) / static_cast<float>(std::max(sizes.windowHeight, 1));
    return {static_cast<float>(x) * scaleX,
            static_cast<float>(sizes.drawableHeight) - static_cast<float>(y) * scaleY};
}

// Normalised finger coordinates (origin top-left) to drawable pixels (origin bottom-left).
Vector2 FromFinger(const Sizes& sizes, float x, float y) {
    // A finger at (0.25, 0.25) on a 1600x1200 drawable becomes (400, 900).
    return {x * static_cast<float>(sizes.drawableWidth),
            (1.0f - y) * static_cast<float>(sizes.drawableHeight)};
}

// Right and middle trade places against SDL's numbering, where middle is 2 and right is 3. Handle
// drops the buttons that give -1.
int MouseButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

// Leaves key untouched when it returns false, so the caller has to test the result before using
// it.
bool KeyOf(SDL_Keycode code, KeyCode& key) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        key = KeyCode::Escape;
        return true;
    case SDLK_SPACE:
        key = KeyCode::Space;
        return true;
    case SDLK_RETURN:
        key = KeyCode::Return;
        return true;
    case SDLK_BACKSPACE:
        key = KeyCode::Backspace;
        return true;
    case SDLK_F12:
        key = KeyCode::F12;
        return true;
    default:
        return false;
    }
}

} // namespace

// Known ids are looked up first, so a repeated down keeps its index. A new id claims a slot only
// on down: if fingers hold 0 and 1 and the first lifts, the next takes 0 while the other stays 1.
// With ten held, an eleventh gets -1, and its later moves and lift are ignored too, even once a
// slot is free.
int SdlEvents::FingerIndex(SDL_FingerID finger, bool down) {
    for (int index = 0; index < kFingers; ++index) {
        if (fingers_[static_cast<std::size_t>(index)] == finger) {
            return index;
        }
    }
    if (!down) {
        return -1;
    }
    for (int index = 0; index < kFingers; ++index) {
        if (fingers_[static_cast<std::size_t>(index)] == kFree) {
            fingers_[static_cast<std::size_t>(index)] = finger;
            return index;
        }
    }
    return -1;
}

void SdlEvents::ConfigureHints() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The trapped button then arrives as a key event, which KeyOf turns into Escape.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // SDL's Wayland probe prints an error on the console when there is no session to look in (a build
    // server, a text console); it could not have found a display there, so it is left out. A driver the
    // user names in SDL_VIDEODRIVER still wins.
    if (!WaylandReachable()) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, DriversButWayland().c_str());
    }
}

SdlEventResult SdlEvents::Pump(InputState& input, SDL_Window* window) {
    SdlEventResult result;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        const SdlEventResult one = Handle(event, input, window);
        // Flags are merged with "or", so one event's flag survives the events handled after it.
        result.quit = result.quit || one.quit;
        result.enteredBackground = result.enteredBackground || one.enteredBackground;
        result.enteredForeground = result.enteredForeground || one.enteredForeground;
        result.renderReset = result.renderReset || one.renderReset;
        result.exposed = result.exposed || one.exposed;
    }
    return result;
}

SdlEventResult SdlEvents::Handle(const SDL_Event& event, InputState& input, SDL_Window* window) {
    SdlEventResult result;
    const Sizes sizes = SizesOf(window);
    switch (event.type) {
    case SDL_QUIT:
        result.quit = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        result.enteredBackground = true;
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        result.enteredForeground = true;
        break;
    case SDL_RENDER_DEVICE_RESET:
    case SDL_RENDER_TARGETS_RESET:
        result.renderReset = true;
        break;
    case SDL_WINDOWEVENT:
        result.exposed = event.window.event == SDL_WINDOWEVENT_EXPOSED;
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        const auto action = event.type == SDL_FINGERDOWN ? InputState::PointerAction::Down
                            : event.type == SDL_FINGERUP ? InputState::PointerAction::Up
                                                         : InputState::PointerAction::Move;
        const int index = FingerIndex(event.tfinger.fingerId, action == InputState::PointerAction::Down);
        if (index < 0) {
            break; // more fingers than we follow
        }
        input.QueueTouch(index, action, FromFinger(sizes, event.tfinger.x, event.tfinger.y));
        // The slot is freed only after the lift is queued under its index. Left taken, ten touches
        // with different ids would use up every slot.
        if (action == InputState::PointerAction::Up) {
            ReleaseFinger(index);
        }
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && MouseButton(event.button.button) >= 0) {
            input.QueueMouseButton(MouseButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN,
                                   FromWindow(sizes, event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            input.QueueMouseMove(FromWindow(sizes, event.motion.x, event.motion.y));
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        KeyCode key{};
        // Auto-repeat is dropped, so holding a key queues a single down.
        if (event.key.repeat == 0 && KeyOf(event.key.keysym.sym, key)) {
            input.QueueKey(key, event.type == SDL_KEYDOWN);
        }
        break;
    }
    default:
        break;
    }
    return result;
}

} // namespace Engine
