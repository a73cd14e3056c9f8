#pragma once
// Draw order from position: every renderer under this object gets an order offset of 100 per world unit
// along one axis (so a character lower on the screen can be drawn over one higher up), kept up to date
// while the object moves, and is moved to one sorting layer.

#include "toolkit/core/layers/SortingLayerEnum.hpp"

#include "engine/core/Ref.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Component.hpp"

#include <vector>

namespace Brambleton::Tools {

class LayerSorting : public Engine::Component {
public:
    // The axis read and the sign applied to it.
    enum class Direction {
        LeftToRight = 0, // x
        RightToLeft = 1, // -x
        UpToDown = 2,    // y
        DownToUp = 3,    // -y
        FrontToBack = 4, // -z
        BackToFront = 5, // z
    };

    struct SpriteOrderChild {
        Engine::Ref<Engine::Renderer> renderer;
        // The renderer's own order, without the offset.
        int order = 0;
    };

    SortingLayerEnum sortingLayer;
    Direction direction = Direction::LeftToRight;
    bool selfDestructAfterInit = false;
    std::vector<Engine::Ref<Engine::Renderer>> ignore;
    int lastPosition = 0;
    std::vector<SpriteOrderChild> sprites;
    int newLayer = 0;

    // The per-frame step: applies the offset and the layer when either changed. Always goes on.
    bool Compute();
    // The axis value of the object's world position.
    float GetOrder() const;
    // +1 or -1; 0 for a direction outside the enumeration.
    int GetSign() const;
    // Records each renderer's order and gives it that order plus the offset, on the sorting layer.
    void Setup(int offset, const std::vector<Engine::Renderer*>& renderers);
    // Applied by the next Compute.
    void SetNewSortingLayer(int layer) { newLayer = layer; }

    // The sign times the axis value in hundredths, rounded to the nearest (halves to even).
    int Offset() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Apply() const;
    bool _stepping = false;
};

} // namespace Brambleton::Tools
