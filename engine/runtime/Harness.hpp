#pragma once
// Drives a headless engine for tests, autoplay and content checks: load a scene, step frames or seconds
// with the fixed step, and press, drag and release at screen positions as a player would.

#include "engine/core/Log.hpp"
#include "engine/runtime/Runtime.hpp"

#include <memory>
#include <string>

namespace Engine {

class Harness {
public:
    explicit Harness(RuntimeOptions options = {});

    Runtime& runtime() { return runtime_; }
    const LogCapture& logs() const { return logs_; }

    // Loads a scene of the build list, or a scene file by content-relative path.
    Result<Scene*> LoadScene(const std::string& nameOrPath);

    void Step(int frames = 1);
    // Steps whole frames until at least this much scaled time has passed.
    void StepSeconds(float seconds);
    // Steps until the condition holds, at most maxFrames; false when it never did.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames);

    // Finger input; each takes effect in the next frame.
    void TouchDown(int finger, Vector2 screenPosition);
    void TouchMove(int finger, Vector2 screenPosition);
    void TouchUp(int finger, Vector2 screenPosition);
    // Down, one frame, up, one frame.
    void Tap(Vector2 screenPosition, int finger = 0);

    void MouseDown(int button, Vector2 screenPosition);
    void MouseUp(int button, Vector2 screenPosition);
    void MouseMove(Vector2 screenPosition);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    // Down, one frame, up, one frame.
    void PressKey(KeyCode key);

private:
    LogCapture logs_;
    Runtime runtime_;
};

} // namespace Engine
