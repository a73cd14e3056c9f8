/*
 * Collects input events as they are queued and turns them, once per frame, into the state that the
 * Input functions read. The Queue methods only append; BeginFrame clears last frame's changes and
 * applies the queue in order, keeping back events that must wait a frame. Down and up flags last
 * one frame at most, held flags until the release. One InputState exists at a time, reached
 * through the current pointer, and it must exist before the Input functions ask for state.
 */
#include "engine/input/Input.hpp"

#include <algorithm>
#include <cassert>
#include <utility>

namespace Engine {
namespace {

InputState* current = nullptr;

} // namespace

InputState::InputState() {
    assert(current == nullptr && "only one engine runs at a time");
    current = this;
    queue_.reserve(32);
    deferred_.reserve(32);
    touches_.reserve(10);
    changedFingers_.reserve(10);
}

InputState::~InputState() {
    current = nullptr;
}

InputState& InputState::Current() {
    assert(current != nullptr && "no engine is running");
    return *current;
}

bool InputState::HasCurrent() {
    return current != nullptr;
}

void InputState::QueueTouch(int fingerId, PointerAction action, Vector2 position) {
    queue_.push_back({Event::Kind::Touch, action, fingerId, false, position});
}

void InputState::QueueMouseButton(int button, bool down, Vector2 position) {
    queue_.push_back({Event::Kind::MouseButton, PointerAction::Move, button, down, position});
}

void InputState::QueueMouseMove(Vector2 position) {
    queue_.push_back({Event::Kind::MouseMove, PointerAction::Move, 0, false, position});
}

// key must be a real key, below KeyCode::Count, as its number later indexes the key arrays.
void InputState::QueueKey(KeyCode key, bool down) {
    queue_.push_back({Event::Kind::Key, PointerAction::Move, static_cast<int>(key), down, {}});
}

// The clearing must come before the queue is applied, or it would wipe this frame's own changes.
void InputState::BeginFrame() {
    // Touches that ended last frame are gone; the others stand still until an event moves them.
    std::erase_if(touches_, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    mouseDown_ = {};
    mouseUp_ = {};
    keyDown_ = {};
    keyUp_ = {};
    changedFingers_.clear();

    deferred_.clear();
    for (const Event& event : queue_) {
        if (!Apply(event)) {
            deferred_.push_back(event);
        }
    }
    // What waited becomes the start of the queue, ahead of events still to arrive. A press and
    // release of button 0 queued together show mouseDown_ in this frame and mouseUp_ in the next;
    // down, up, down takes three frames.
    queue_.swap(deferred_);
}

// touches_ is left alone, so a finger's Began or Ended phase can still be read after this.
void InputState::ResetAxes() {
    mouseDown_ = {};
    mouseUp_ = {};
    keyDown_ = {};
    keyUp_ = {};
}

Touch* InputState::FindTouch(int fingerId) {
    const auto found = std::find_if(touches_.begin(), touches_.end(),
                                    [fingerId](const Touch& touch) { return touch.fingerId == fingerId; });
    return found != touches_.end() ? &*found : nullptr;
}

bool InputState::Apply(const Event& event) {
    switch (event.kind) {
    case Event::Kind::Touch:
        return ApplyTouch(event);
    case Event::Kind::MouseButton:
        // Returning true drops the event; false would keep an unknown button in the queue for
        // good.
        if (!Valid(event.code)) {
            return true;
        }
        if (mouseDown_[event.code] || mouseUp_[event.code]) {
            // A button shows one press or release per frame, as a finger does: a touchpad tap's release
            // waits a frame instead of hiding its press.
            return false;
        }
        // Set only after the wait test, so a postponed release brings its position along in the
        // later frame.
        mousePosition_ = event.position;
        if (event.down) {
            mouseDown_[event.code] = true;
            mouseHeld_[event.code] = true;
        } else {
            mouseUp_[event.code] = true;
            mouseHeld_[event.code] = false;
        }
        return true;
    case Event::Kind::MouseMove:
        mousePosition_ = event.position;
        return true;
    case Event::Kind::Key: {
        const auto key = static_cast<std::size_t>(event.code);
        if (event.down) {
            // A down event for a key already held is no new press. Keys do not wait as buttons do:
            // a press and release in one frame set both flags and leave keyHeld_ false.
            keyDown_[key] = !keyHeld_[key];
            keyHeld_[key] = true;
        } else {
            keyUp_[key] = keyHeld_[key];
            keyHeld_[key] = false;
        }
        return true;
    }
    }
    return true;
}

bool InputState::ApplyTouch(const Event& event) {
    const bool changed =
        std::find(changedFingers_.begin(), changedFingers_.end(), event.code) != changedFingers_.end();
    Touch* touch = FindTouch(event.code);
    if (event.action == PointerAction::Move) {
        if (touch == nullptr || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) {
            return true;
        }
        // Deltas add up over the frame: from (10, 10) to (14, 10) and then (14, 13) gives (4, 0) +
        // (0, 3) = (4, 3).
        touch->deltaPosition = touch->deltaPosition + (event.position - touch->position);
        touch->position = event.position;
        // Began stays Began when the finger also moves in its first frame, so the press is not
        // lost.
        if (touch->phase == TouchPhase::Stationary) {
            touch->phase = TouchPhase::Moved;
        }
    } else if (changed) {
        // A finger shows one press or release per frame; the next one waits a frame.
        return false;
    } else if (event.action == PointerAction::Down) {
        // A second Down for a finger already touching is ignored. An ended touch cannot turn up
        // here: either BeginFrame has removed it or its finger is in changedFingers_.
        if (touch != nullptr) {
            return true;
        }
        touches_.push_back({event.code, event.position, {}, TouchPhase::Began});
        touch = &touches_.back();
        changedFingers_.push_back(event.code);
    } else {
        if (touch == nullptr) {
            return true;
        }
        touch->deltaPosition = touch->deltaPosition + (event.position - touch->position);
        touch->position = event.position;
        touch->phase = event.action == PointerAction::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        changedFingers_.push_back(event.code);
    }
    // touch is not null here, since the paths without one have returned.
    if (event.code == 0) {
        // Finger 0 is the mouse as well.
        mousePosition_ = touch->position;
        if (touch->phase == TouchPhase::Began) {
            mouseDown_[0] = true;
            mouseHeld_[0] = true;
        } else if (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) {
            // A canceled touch releases the button too, or mouseHeld_[0] would stay true.
            mouseUp_[0] = true;
            mouseHeld_[0] = false;
        }
    }
    return true;
}

namespace Input {

int touchCount() {
    return static_cast<int>(InputState::Current().touches().size());
}

Touch GetTouch(int index) {
    const auto& touches = InputState::Current().touches();
    // An index outside the list gives a default Touch, with finger 0 and phase Began, so bound the
    // index by touchCount().
    return index >= 0 && index < static_cast<int>(touches.size()) ? touches[index] : Touch{};
}

bool GetMouseButtonDown(int button) {
    return InputState::Current().mouseDown(button);
}
bool GetMouseButton(int button) {
    return InputState::Current().mouseHeld(button);
}
bool GetMouseButtonUp(int button) {
    return InputState::Current().mouseUp(button);
}
Vector2 mousePosition() {
    return InputState::Current().mousePosition();
}
bool GetKeyDown(KeyCode key) {
    return InputState::Current().keyDown(key);
}
bool GetKey(KeyCode key) {
    return InputState::Current().keyHeld(key);
}
bool GetKeyUp(KeyCode key) {
    return InputState::Current().keyUp(key);
}

// The match is exact and case-sensitive: "escape" is known, "Escape" gives false.
bool GetKeyDown(std::string_view name) {
    static constexpr std::pair<std::string_view, KeyCode> kNames[] = {{"escape", KeyCode::Escape},
                                                                      {"space", KeyCode::Space},
                                                                      {"return", KeyCode::Return},
                                                                      {"backspace", KeyCode::Backspace},
                                                                      {"f12", KeyCode::F12}};
    for (const auto& [keyName, key] : kNames) {
        if (keyName == name) {
            return GetKeyDown(key);
        }
    }
    return false;
}

void ResetInputAxes() {
    InputState::Current().ResetAxes();
}

// The name is tested first, so other buttons give false without a look at the key.
bool GetButtonDown(std::string_view button) {
    return button == "Cancel" && GetKeyDown(KeyCode::Escape);
}
bool GetButton(std::string_view button) {
    return button == "Cancel" && GetKey(KeyCode::Escape);
}
bool GetButtonUp(std::string_view button) {
    return button == "Cancel" && GetKeyUp(KeyCode::Escape);
}

} // namespace Input

} // namespace Engine
