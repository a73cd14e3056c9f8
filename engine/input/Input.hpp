#pragma once
// Touches, mouse buttons 0-2, the pointer position and keys, as seen during the current frame.
// Fed by the window backend or by tests; like the platform the game was made for, finger 0 is also
// reported as the mouse (button 0 and position).

#include "engine/math/Vector2.hpp"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;      // screen pixels, origin bottom-left
    Vector2 deltaPosition; // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode : std::uint8_t { Escape, Space, Return, Backspace, F12, Count };

class InputState {
public:
    enum class PointerAction : std::uint8_t { Down, Move, Up, Cancel };

    InputState();
    ~InputState();
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;

    static InputState& Current();
    static bool HasCurrent();

    // Events arrive between frames and take effect at the start of the next one.
    void QueueTouch(int fingerId, PointerAction action, Vector2 position);
    void QueueMouseButton(int button, bool down, Vector2 position);
    void QueueMouseMove(Vector2 position);
    void QueueKey(KeyCode key, bool down);
    void BeginFrame();
    // Forgets what went down or up in this frame (keys and mouse buttons), so that input one component
    // has answered is not seen again by another in the same frame. What is held stays held.
    void ResetAxes();

    const std::vector<Touch>& touches() const { return touches_; }
    bool mouseDown(int button) const { return Valid(button) && mouseDown_[button]; }
    bool mouseHeld(int button) const { return Valid(button) && mouseHeld_[button]; }
    bool mouseUp(int button) const { return Valid(button) && mouseUp_[button]; }
    Vector2 mousePosition() const { return mousePosition_; }
    bool keyDown(KeyCode key) const { return keyDown_[Index(key)]; }
    bool keyHeld(KeyCode key) const { return keyHeld_[Index(key)]; }
    bool keyUp(KeyCode key) const { return keyUp_[Index(key)]; }

private:
    struct Event {
        enum class Kind : std::uint8_t { Touch, MouseButton, MouseMove, Key } kind;
        PointerAction action;
        int code; // finger, button or key
        bool down;
        Vector2 position;
    };

    static bool Valid(int button) { return button >= 0 && button < 3; }
    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
    // False when the event must wait for the next frame (a finger or button already changed phase in
    // this one).
    bool Apply(const Event& event);
    bool ApplyTouch(const Event& event);
    Touch* FindTouch(int fingerId);

    std::vector<Event> queue_;
    std::vector<Event> deferred_;
    std::vector<Touch> touches_;
    std::array<bool, 3> mouseDown_{}, mouseHeld_{}, mouseUp_{};
    std::array<bool, static_cast<std::size_t>(KeyCode::Count)> keyDown_{}, keyHeld_{}, keyUp_{};
    Vector2 mousePosition_;
    std::vector<int> changedFingers_;
};

// Read access for game code, as the platform's static input class offers it.
namespace Input {

int touchCount();
Touch GetTouch(int index);
bool GetMouseButtonDown(int button);
bool GetMouseButton(int button);
bool GetMouseButtonUp(int button);
Vector2 mousePosition();
bool GetKeyDown(KeyCode key);
bool GetKey(KeyCode key);
bool GetKeyUp(KeyCode key);
// Keys by name: "escape", "space", "return", "backspace", "f12"; false for any other name.
bool GetKeyDown(std::string_view name);
// Virtual buttons: "Cancel" is the Escape key (the device back key).
bool GetButtonDown(std::string_view button);
bool GetButton(std::string_view button);
bool GetButtonUp(std::string_view button);
// The rest of this frame sees no key or button going down or up (see InputState::ResetAxes).
void ResetInputAxes();

} // namespace Input

} // namespace Engine
