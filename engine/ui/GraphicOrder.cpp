/*
 * Flattens the active canvases into one list in drawing order. Each canvas that sorts on its own
 * becomes a layer. The layers are sorted, then Walk goes down each one's tree, adding an object's
 * graphics before its children's and carrying the alpha and raycast state inherited from canvas
 * groups. CollectLayerGraphics runs the same walk for a single layer, without sorting or fitting
 * to the screen.
 */
#include "engine/ui/GraphicOrder.hpp"

#include "engine/physics/HierarchyOrder.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"

#include <algorithm>

namespace Engine {
namespace {

struct Inherited {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
};

// Alpha multiplies, so groups of 0.5 and 0.5 give 0.25, while one group that lets pointers through
// is enough to clear blocksRaycasts for everything below. Disabled groups count for nothing.
Inherited ApplyGroups(const GameObject& object, Inherited inherited) {
    for (const auto& component : object.components()) {
        const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
        if (group != nullptr && group->enabled()) {
            inherited.alpha *= group->alpha;
            inherited.blocksRaycasts = inherited.blocksRaycasts && group->blocksRaycasts;
        }
    }
    return inherited;
}

// A nested canvas that sorts by itself is drawn as its own layer, not inside its parent's.
bool IsOwnLayer(const GameObject& object) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    return canvas != nullptr && canvas->enabled() && canvas->overrideSorting;
}

void Walk(const Canvas& layer, const GameObject& object, Inherited inherited,
          std::vector<OrderedGraphic>& ordered) {
    // The object's own groups apply before its graphics are listed, so they affect those graphics
    // too.
    inherited = ApplyGroups(object, inherited);
    for (const auto& component : object.components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic != nullptr && graphic->isActiveAndEnabled()) {
            ordered.push_back({graphic, &layer, inherited.alpha, inherited.blocksRaycasts});
        }
    }
    for (const auto& child : object.children()) {
        // Skipping a child here skips its whole subtree, so a nested layer's graphics are not
        // listed twice.
        if (child->activeSelf() && !IsOwnLayer(*child)) {
            Walk(layer, *child, inherited, ordered);
        }
    }
}

// What the canvas groups above a layer's object hand down to it.
Inherited FromAncestors(const GameObject& object) {
    Inherited inherited;
    // Starts at the parent, because Walk applies the groups on the object itself; starting lower
    // would multiply its alpha in twice.
    for (const GameObject* above = object.parent(); above != nullptr; above = above->parent()) {
        inherited = ApplyGroups(*above, inherited);
    }
    return inherited;
}

} // namespace

void CollectGraphics(std::vector<OrderedGraphic>& ordered) {
    ordered.clear();
    // Kept between calls to reuse its storage, so it must be cleared first.
    static std::vector<Canvas*> layers;
    layers.clear();
    for (Canvas* canvas : Canvas::active()) {
        if (canvas->isRootCanvas()) {
            canvas->FitToScreen();
        }
        if (canvas->sortsOnItsOwn()) {
            layers.push_back(canvas);
        }
    }
    // Camera canvases lie under every overlay.
    std::sort(layers.begin(), layers.end(), [](const Canvas* a, const Canvas* b) {
        const bool aOverlay = a->rootCanvas()->facingCamera() == nullptr;
        const bool bOverlay = b->rootCanvas()->facingCamera() == nullptr;
        if (aOverlay != bOverlay) {
            // When only one of the two is an overlay, a comes first exactly when b is the overlay.
            return bOverlay;
        }
        if (a->sortingOrder != b->sortingOrder) {
            return a->sortingOrder < b->sortingOrder;
        }
        return ComesBeforeInScenes(*a->gameObject(), *b->gameObject());
    });
    for (const Canvas* layer : layers) {
        Walk(*layer, *layer->gameObject(), FromAncestors(*layer->gameObject()), ordered);
    }
}

void CollectLayerGraphics(const Canvas& layer, std::vector<OrderedGraphic>& ordered) {
    ordered.clear();
    Walk(layer, *layer.gameObject(), FromAncestors(*layer.gameObject()), ordered);
}

} // namespace Engine
