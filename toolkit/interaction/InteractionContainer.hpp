#pragma once
// An interaction entry: when played it sets its animation triggers, invokes its scene-wired callbacks and
// hands its selectors to a new interaction player, which fires them.

#include "toolkit/animation/AnimationTrigger.hpp"
#include "toolkit/interaction/Container.hpp"
#include "toolkit/interaction/InteractionPlayer.hpp"
#include "toolkit/interaction/Selector.hpp"

#include "engine/data/Event.hpp"

#include <vector>

namespace Brambleton::Tools {

class InteractionContainer : public Container<InteractionPlayer> {
public:
    // With `reference` set, the entry plays only while the reference's object is active in the hierarchy.
    bool fireEnabled = false;
    std::vector<AnimationTrigger> triggers;
    std::vector<Selector> selectors;
    Engine::Event<> events;

    bool Play(Engine::GameObject* obj, InteractionPlayer& player) override;
};

} // namespace Brambleton::Tools
