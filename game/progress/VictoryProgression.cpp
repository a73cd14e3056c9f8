/*
 * Works out a victory in two stages: the next scene's name gives the highest act index that is
 * won, then one pass over the acts builds the new statuses. It reads and writes no shared state,
 * so the caller has to store the result and save it.
 */
#include "game/progress/VictoryProgression.hpp"

#include <algorithm>

namespace Brambleton::Nookfinder {

namespace {

struct NextScene {
    int count; // the highest act index the victory wins
    const char* suffix;
};

// The tests run in order, so a name holding both '2' and '3' counts as '2'. A count of 3 lies
// above the last act index, 2, so every act is won; -1 lies below the first, so none is.
NextScene ReadNextScene(const std::string& name) {
    if (name.find('2') != std::string::npos) {
        return {0, "to_2_Available"};
    }
    if (name.find('3') != std::string::npos) {
        return {1, "to_3_Available"};
    }
    if (name.find("Main_Menu") != std::string::npos) {
        return {3, "to_3_Win"};
    }
    return {-1, ""};
}

// 1 + the index of the first open act, or 1 + the number of acts when none is open.
int FirstAvailableActNumber(const Story& story) {
    const auto open = std::find(story.actStatuses.begin(), story.actStatuses.end(), ActStatus::AVAILABLE);
    return 1 + static_cast<int>(open - story.actStatuses.begin());
}

} // namespace

VictoryProgression DecideVictory(const Story& before, const std::string& nextScene, int lastActWin) {
    const NextScene next = ReadNextScene(nextScene);
    // Built from the statuses before the victory. With {WIN, AVAILABLE, LOCKED} and a scene name
    // holding '3', it is "ACT_Transition_2_Available_to_3_Available", and the statuses become
    // {WIN, WIN, AVAILABLE}.
    const std::string animation =
        "ACT_Transition_" + std::to_string(FirstAvailableActNumber(before)) + "_Available_" + next.suffix;
    VictoryProgression result{before, lastActWin, {}, false};
    for (int act = 0; act < static_cast<int>(before.actStatuses.size()); ++act) {
        const ActStatus was = before.actStatuses[static_cast<std::size_t>(act)];
        const bool won = act <= next.count;
        if (was == ActStatus::AVAILABLE && won && !result.save) {
            result.save = true;
            result.lastActWin = std::min(result.lastActWin, act);
        }
        result.statuses.actStatuses[static_cast<std::size_t>(act)] =
            won || was == ActStatus::WIN ? ActStatus::WIN : ActStatus::AVAILABLE;
    }
    if (result.save) {
        result.animationString = animation;
    }
    return result;
}

} // namespace Brambleton::Nookfinder
