/*
 * Turns test calls into queued input and whole runtime frames. The input calls just queue an
 * event, and the next step takes it up, so a caller must step after queueing. Tap and PressKey do
 * both, with a frame between press and release so that the two fall in different frames.
 */
#include "engine/runtime/Harness.hpp"

#include "engine/runtime/Time.hpp"

namespace Engine {

Harness::Harness(RuntimeOptions options) : runtime_(std::move(options)) {}

// A name the build list doesn't know is taken as a path: it is added to the list unless already
// there, and the scene is then loaded by its stem, so Scenes/Start.json loads as Start.
Result<Scene*> Harness::LoadScene(const std::string& nameOrPath) {
    SceneManager& scenes = runtime_.scenes();
    if (scenes.BuildIndexOf(nameOrPath) >= 0) {
        return scenes.LoadScene(nameOrPath);
    }
    std::vector<std::string> list = scenes.buildList();
    if (std::find(list.begin(), list.end(), nameOrPath) == list.end()) {
        list.push_back(nameOrPath);
        scenes.SetBuildList(list);
    }
    return scenes.LoadScene(std::filesystem::path(nameOrPath).stem().string());
}

void Harness::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        runtime_.Step();
    }
}

void Harness::StepSeconds(float seconds) {
    const double until = runtime_.clock().time + seconds;
    // Summed steps may land a hair short of the target; the 1e-6 slack then saves an extra frame.
    // At time scale 1, 0.5 seconds of 1/60 steps take 30 frames.
    while (runtime_.clock().time < until - 1e-6) {
        runtime_.Step();
    }
}

bool Harness::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (condition()) {
            return true;
        }
        runtime_.Step();
    }
    // Tests the state left by the last frame; with maxFrames 0 this is the one test made.
    return condition();
}

void Harness::TouchDown(int finger, Vector2 screenPosition) {
    runtime_.input().QueueTouch(finger, InputState::PointerAction::Down, screenPosition);
}

void Harness::TouchMove(int finger, Vector2 screenPosition) {
    runtime_.input().QueueTouch(finger, InputState::PointerAction::Move, screenPosition);
}

void Harness::TouchUp(int finger, Vector2 screenPosition) {
    runtime_.input().QueueTouch(finger, InputState::PointerAction::Up, screenPosition);
}

void Harness::Tap(Vector2 screenPosition, int finger) {
    TouchDown(finger, screenPosition);
    Step();
    TouchUp(finger, screenPosition);
    Step();
}

void Harness::MouseDown(int button, Vector2 screenPosition) {
    runtime_.input().QueueMouseButton(button, true, screenPosition);
}

void Harness::MouseUp(int button, Vector2 screenPosition) {
    runtime_.input().QueueMouseButton(button, false, screenPosition);
}

void Harness::MouseMove(Vector2 screenPosition) {
    runtime_.input().QueueMouseMove(screenPosition);
}

void Harness::KeyDown(KeyCode key) {
    runtime_.input().QueueKey(key, true);
}

void Harness::KeyUp(KeyCode key) {
    runtime_.input().QueueKey(key, false);
}

void Harness::PressKey(KeyCode key) {
    KeyDown(key);
    Step();
    KeyUp(key);
    Step();
}

} // namespace Engine
