/*
 * Keeps texture offsets in a short list searched from the front and turns the sorting layer's name
 * into a draw position. The layer is stored by name alone, so its position is looked up on each
 * call and follows later changes to the layer list.
 */
#include "engine/render/Renderer.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/render/SortingLayer.hpp"

#include <algorithm>

namespace Engine {

void Renderer::SetTextureOffset(std::string_view property, Vector2 offset) {
    const auto found = std::find_if(textureOffsets_.begin(), textureOffsets_.end(),
                                    [property](const auto& entry) { return entry.first == property; });
    if (found != textureOffsets_.end()) {
        found->second = offset;
    } else {
        textureOffsets_.emplace_back(std::string(property), offset);
    }
}

Vector2 Renderer::GetTextureOffset(std::string_view property) const {
    const auto found = std::find_if(textureOffsets_.begin(), textureOffsets_.end(),
                                    [property](const auto& entry) { return entry.first == property; });
    return found != textureOffsets_.end() ? found->second : Vector2{};
}

int Renderer::sortingLayerValue() const {
    const int value = SortingLayer::GetLayerValueFromName(sortingLayerName_);
    // The lookup gives -1 for an unknown name, which would sort below the bottom layer at 0, so
    // the position of "Default" is used instead.
    return value >= 0 ? value : SortingLayer::GetLayerValueFromName("Default");
}

void Renderer::SetSortingLayerID(int id) {
    if (sortingLayerValue() != id) {
        sortingLayerName_ = SortingLayer::IDToName(id);
    }
}

void RegisterRenderer() {
    Reflect<Renderer>("Renderer")
        .Base<Component>()
        .Property("sortingLayerName", &Renderer::sortingLayerNameValue, &Renderer::SetSortingLayerName)
        .Field("sortingOrder", &Renderer::sortingOrder);
}

} // namespace Engine
