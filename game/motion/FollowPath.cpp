/*
 * Advances a progress value between 0 and 1 with the frame time and places the object at that
 * point of the path. Update does the advancing, and Place, also called on enabling, does the
 * evaluation, the mirroring and the move.
 */
#include "game/motion/FollowPath.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/Transform.hpp"

#include <cmath>

namespace Brambleton::Nookfinder {

void FollowPath::OnEnable() {
    Place();
}

void FollowPath::Update() {
    // Protects the division below; with such a duration the object stays where OnEnable put it.
    if (lapDuration <= 0) {
        return;
    }
    const float step = Engine::Time::deltaTime() / lapDuration;
    progress += _backwards ? -step : step;
    if (pingPong) {
        if (progress > 1) {
            // Overshoot is folded back, not cut off: 1.03 becomes 0.97 and the direction turns.
            progress = 2 - progress;
            _backwards = true;
        } else if (progress < 0) {
            progress = -progress;
            _backwards = false;
        }
    } else {
        // Keeps the fraction only, so 1.03 goes on at 0.03.
        progress -= std::floor(progress);
    }
    Place();
}

void FollowPath::Place() {
    Tools::PathSaved* saved = path.get();
    if (saved == nullptr) {
        return;
    }
    const Engine::GameObject* origin = anchor.get();
    const Engine::Vector3 target =
        origin != nullptr ? saved->path.EvalWorld(*origin, progress) : saved->path.EvalLocal(progress);
    const Engine::Vector3 from = transform()->position();
    if (Engine::SpriteRenderer* sprite = picture.get();
        sprite != nullptr && std::fabs(target.x - from.x) > 1e-5f) {
        // A left-facing picture is mirrored when moving right. Steps with almost no sideways
        // movement keep the last facing.
        sprite->flipX = (target.x > from.x) == pictureFacesLeft;
    }
    // The path is flat: the object keeps its own depth.
    transform()->SetPosition({target.x, target.y, from.z});
}

void RegisterFollowPath() {
    Engine::Reflect<FollowPath>("FollowPath")
        .Base<Engine::Component>()
        .Field("path", &FollowPath::path)
        .Field("anchor", &FollowPath::anchor)
        .Field("lapDuration", &FollowPath::lapDuration)
        .Field("pingPong", &FollowPath::pingPong)
        .Field("progress", &FollowPath::progress)
        .Field("picture", &FollowPath::picture)
        .Field("pictureFacesLeft", &FollowPath::pictureFacesLeft);
}

} // namespace Brambleton::Nookfinder
