#pragma once
// Moves its object along an authored Bézier path at an even speed, lap after lap (or there and back),
// placed by an anchor object; a picture drawn facing one way is mirrored to face where it goes.

#include "toolkit/geometry/PathSaved.hpp"

#include "engine/core/Ref.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"

namespace Brambleton::Nookfinder {

class FollowPath : public Engine::Component {
public:
    Engine::Ref<Tools::PathSaved> path;
    // The path's nodes are in this object's space (its position and rotation); none: world space.
    Engine::Ref<Engine::GameObject> anchor;
    // Seconds for one way along the whole path.
    float lapDuration = 10;
    // Back along the path after each lap, instead of starting again at its beginning.
    bool pingPong = false;
    // Where along the path (0..1) it starts.
    float progress = 0;
    // Mirrored when it moves against the way its picture faces.
    Engine::Ref<Engine::SpriteRenderer> picture;
    bool pictureFacesLeft = true;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Place();
    bool _backwards = false;
};

} // namespace Brambleton::Nookfinder
