#pragma once
// The waits of GameActions: ready-made routines that wait, then call back. Start them on a component, or
// hand them to CoroutineHolder::HoldCoroutine, with the object they work on, so that they outlive their
// starter and die with that object:
//
//   CoroutineHolder::HoldCoroutine(GameActions::Timer(2.f, [this] { Close(); }), this);

#include "engine/routine/Routine.hpp"

#include <any>
#include <functional>
#include <vector>

namespace Brambleton::Tools {

class GameActionWaits {
public:
    // The values handed back to a callback that takes data.
    using Datas = std::vector<std::any>;

    // Waits until at least `time` seconds of game time have passed since its first step, tested once a
    // frame (so never in the frame it starts), then calls endCB when given.
    static Engine::Routine Timer(float time, std::function<void()> endCB);
    static Engine::Routine Timer(float time, std::function<void(const Datas&)> endCB, Datas datas);
    // Waits for the end of the current frame.
    static Engine::Routine WaitEndOfFrame(std::function<void()> endCB);
    // Waits one frame.
    static Engine::Routine WaitNull(std::function<void()> endCB);
    // Waits until the condition holds (at once when it already does).
    static Engine::Routine WaitUntil(std::function<bool()> check, std::function<void()> endCB);
    static Engine::Routine WaitUntil(std::function<bool()> check, std::function<void(const Datas&)> endCB,
                                     Datas datas);

private:
    static Engine::Routine WaitSeconds(float time);
};

} // namespace Brambleton::Tools
