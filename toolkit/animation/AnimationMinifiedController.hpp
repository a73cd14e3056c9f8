#pragma once
// The clip entries of an interactive object, played by index, by id, at random, in sequence or all at
// once. With `onlyLastOneInstance` at most one clip runs: playing the running entry again restarts it,
// playing another aborts the rest.

#include "toolkit/animation/AnimationMinifiedContainer.hpp"
#include "toolkit/animation/AnimationMinifiedPlayer.hpp"
#include "toolkit/interaction/Controller.hpp"

namespace Brambleton::Tools {

class AnimationMinifiedController : public Controller<AnimationMinifiedPlayer, AnimationMinifiedContainer> {
public:
    bool onlyLastOneInstance = false;

    void AddPlayer(const std::string& id, AnimationMinifiedPlayer* player) override;
};

} // namespace Brambleton::Tools
