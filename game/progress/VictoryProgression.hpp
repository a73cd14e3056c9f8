#pragma once
// What a victory does to the progress of its story: which acts are won and opened, the unlock animation
// the menu plays, and whether the file must be written. Decided from the statuses before the victory and
// the name of the scene that follows the act.

#include "game/progress/SaveFileFormat.hpp"

#include <string>

namespace Brambleton::Nookfinder {

struct VictoryProgression {
    Story statuses;
    // The lowest act index newly won (or the value it had when nothing new was won).
    int lastActWin = 0;
    // The unlock animation's name; empty when nothing new was won.
    std::string animationString;
    // Something new was won, so the file is written.
    bool save = false;
};

// The acts up to the one just won become WIN and the later ones AVAILABLE; an act already WIN stays WIN,
// so replaying an early act never takes back what was won after it.
VictoryProgression DecideVictory(const Story& before, const std::string& nextScene, int lastActWin);

} // namespace Brambleton::Nookfinder
