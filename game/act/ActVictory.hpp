#pragma once
// The act's end: once everything is found, touch locks, the camera returns, the outro plays, the
// progress records the win, and the next scene loads when the outro says so.

#include "engine/routine/Routine.hpp"

namespace Brambleton::Nookfinder {

class GameManager;

class ActVictory {
public:
    explicit ActVictory(GameManager& act) : act_(act) {}

    bool CheckVictory();
    Engine::Routine DelayedCheckForVictory(float pdelay);
    Engine::Routine VictoryAnimation();

private:
    void RecordProgress();

    GameManager& act_;
};

} // namespace Brambleton::Nookfinder
