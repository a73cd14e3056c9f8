#pragma once
// The act's hint: after delayBeforeShowingHint seconds without a find the hint icon shows; a tap on it
// points at the next thing to find and moves the camera there. Every find starts the wait again.

#include "engine/routine/Routine.hpp"

namespace Brambleton::Nookfinder {

class GameManager;

class HintTimer {
public:
    explicit HintTimer(GameManager& act) : act_(act) {}

    void FindHidenObject();
    void ResetHintDisplay();
    void StopHintTimer();
    Engine::Routine UnlockGameInput();
    Engine::Routine DisplayHint();

private:
    // Stops the running wait, then starts a new one.
    void RestartHintTimer();

    GameManager& act_;
};

} // namespace Brambleton::Nookfinder
