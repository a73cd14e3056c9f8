#pragma once
// An effect entry of an FxController: which template, what of the playing object it follows, and an
// offset from that object's position.

#include "toolkit/fx/FxPlayer.hpp"
#include "toolkit/interaction/Container.hpp"

#include "engine/core/Ref.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/scene/GameObject.hpp"

namespace Brambleton::Tools {

class FxContainer : public Container<FxPlayer> {
public:
    // The effect template.
    Engine::Ref<Engine::GameObject> particles;
    FxPlayer::FollowMode follow = FxPlayer::FollowMode::None;
    // Added to the playing object's world position.
    Engine::Vector3 offset;

    // Plays the effect at `obj` plus the offset, following `obj` unless `follow` is None; false when the
    // template is missing.
    bool Play(Engine::GameObject* obj, FxPlayer& player) override;
};

} // namespace Brambleton::Tools
