/*
 * Turns the object's position along one axis into an integer offset and adds it to the recorded
 * order of each renderer beneath it. OnEnable records the renderers and applies the first offset,
 * then hands Compute to CoroutineHolder, which steps it until OnDisable releases it. All renderers
 * share the one offset, taken from this object's own position, so their order among themselves is
 * kept.
 */
#include "toolkit/sorting/LayerSorting.hpp"

#include "toolkit/core/routine/CoroutineHolder.hpp"

#include "engine/data/EnumNames.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/scene/Transform.hpp"

#include <algorithm>
#include <cmath>

namespace Brambleton::Tools {
namespace {

using Direction = LayerSorting::Direction;

} // namespace

float LayerSorting::GetOrder() const {
    const Engine::Vector3 position = transform()->position();
    switch (direction) {
    case Direction::LeftToRight:
    case Direction::RightToLeft:
        return position.x;
    case Direction::UpToDown:
    case Direction::DownToUp:
        return position.y;
    case Direction::FrontToBack:
    case Direction::BackToFront:
        return -position.z;
    }
    return 0;
}

int LayerSorting::GetSign() const {
    switch (direction) {
    case Direction::LeftToRight:
    case Direction::UpToDown:
    case Direction::FrontToBack:
        return 1;
    case Direction::RightToLeft:
    case Direction::DownToUp:
    case Direction::BackToFront:
        return -1;
    }
    return 0;
}

// With DownToUp, y = 1.5 gives -1 * 150 = -150, so the object is drawn behind one at y = 0, whose
// offset is 0.
int LayerSorting::Offset() const {
    // nearbyint rounds in the default mode, to the nearest with halves to the even neighbour.
    return GetSign() * static_cast<int>(std::nearbyint(GetOrder() * 100.0f));
}

// The orders must be recorded before Apply overwrites them. Calling this again on renderers that
// already carry an offset would record the shifted values as their own.
void LayerSorting::Setup(int offset, const std::vector<Engine::Renderer*>& renderers) {
    sprites.clear();
    for (Engine::Renderer* renderer : renderers) {
        sprites.push_back({renderer, renderer->sortingOrder});
    }
    lastPosition = offset;
    Apply();
}

void LayerSorting::Apply() const {
    for (const SpriteOrderChild& child : sprites) {
        if (Engine::Renderer* renderer = child.renderer.get()) {
            // Starts from the recorded order each time, so offsets do not add up: order 3 with
            // offset -150 gives -147, and after a move to offset -100 it gives -97.
            renderer->sortingOrder = child.order + lastPosition;
            renderer->SetSortingLayerID(sortingLayer.id);
        }
    }
}

bool LayerSorting::Compute() {
    const int offset = Offset();
    // Nothing is written to the renderers while both the rounded offset and the layer are
    // unchanged; a move too small to change the rounded hundredths costs only this check.
    if (offset == lastPosition && newLayer == sortingLayer.id) {
        return true;
    }
    sortingLayer.id = newLayer;
    lastPosition = offset;
    Apply();
    return true;
}

void LayerSorting::OnEnable() {
    // Makes the requested layer equal to the current one, so the first Compute sees no layer
    // change.
    newLayer = sortingLayer.id;
    if (sprites.empty()) {
        std::vector<Engine::Renderer*> renderers;
        gameObject()->GetComponentsInChildren(renderers, true);
        std::erase_if(renderers, [this](Engine::Renderer* renderer) {
            return std::find(ignore.begin(), ignore.end(), Engine::Ref<Engine::Renderer>(renderer)) !=
                   ignore.end();
        });
        Setup(Offset(), renderers);
    } else {
        // Enabled again: the recorded orders are still the renderers' own, so only the offset is renewed.
        lastPosition = Offset();
        Apply();
    }
    // For objects that do not move: the orders just applied stay on the renderers, and returning
    // here means Compute is never handed to the holder.
    if (selfDestructAfterInit) {
        Engine::Destroy(this);
        return;
    }
    // The flag pairs each hold with one release, so Compute is not held twice.
    if (!_stepping) {
        _stepping = true;
        CoroutineHolder::HoldPoolable(Poolable::Of<&LayerSorting::Compute>(this));
    }
}

void LayerSorting::OnDisable() {
    if (_stepping) {
        _stepping = false;
        CoroutineHolder::ReleasePoolable(Poolable::Of<&LayerSorting::Compute>(this));
    }
}

void LayerSorting::OnDestroy() {
    // Releases the step if it is still held, so the holder keeps no pointer to a destroyed object;
    // after an earlier OnDisable the flag makes this do nothing.
    OnDisable();
}

void RegisterLayerSorting() {
    Engine::RegisterEnum<Direction>({{"LeftToRight", Direction::LeftToRight},
                                     {"RightToLeft", Direction::RightToLeft},
                                     {"UpToDown", Direction::UpToDown},
                                     {"DownToUp", Direction::DownToUp},
                                     {"FrontToBack", Direction::FrontToBack},
                                     {"BackToFront", Direction::BackToFront}});
    Engine::Reflect<LayerSorting::SpriteOrderChild>("SpriteOrderChild")
        .Field("renderer", &LayerSorting::SpriteOrderChild::renderer)
        .Field("order", &LayerSorting::SpriteOrderChild::order);
    Engine::Reflect<LayerSorting>("LayerSorting")
        .Base<Engine::Component>()
        .Field("sortingLayer", &LayerSorting::sortingLayer)
        .Field("direction", &LayerSorting::direction)
        .Field("selfDestructAfterInit", &LayerSorting::selfDestructAfterInit)
        .Field("ignore", &LayerSorting::ignore)
        .Field("lastPosition", &LayerSorting::lastPosition)
        .Field("sprites", &LayerSorting::sprites)
        .Field("newLayer", &LayerSorting::newLayer)
        .Method("SetNewSortingLayer", &LayerSorting::SetNewSortingLayer);
}

} // namespace Brambleton::Tools
