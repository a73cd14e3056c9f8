#pragma once
// Base of everything drawn in the world (sprites, particles, meshes): its sorting layer and order
// decide what is drawn on top, and so also which of two equally near touchables a tap reaches.

#include "engine/math/Vector2.hpp"
#include "engine/scene/Component.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class Renderer : public Component {
public:
    const std::string& sortingLayerName() const { return sortingLayerName_; }
    std::string sortingLayerNameValue() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingOrder = 0;
    // The layer by its identifier (see SortingLayer::IDToName).
    int sortingLayerID() const { return sortingLayerValue(); }
    void SetSortingLayerID(int id);

    // Draw-order position of the layer (unknown names draw with "Default").
    int sortingLayerValue() const;
    // Greater keys are drawn later, on top.
    long long SortingKey() const {
        return (static_cast<long long>(sortingLayerValue()) << 32) + sortingOrder;
    }

    // A renderer draws with one material. Its texture offsets by property name, (0, 0) unless set;
    // kMainTexture's shifts the picture within what a sprite renderer draws, wrapping around.
    static constexpr int materialCount() { return 1; }
    static constexpr std::string_view kMainTexture = "_MainTex";
    void SetTextureOffset(std::string_view property, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view property) const;

private:
    std::string sortingLayerName_ = "Default";
    std::vector<std::pair<std::string, Vector2>> textureOffsets_;
};

} // namespace Engine
