#include "engine/render/Renderer.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/render/SortingLayer.hpp"

namespace Engine {
namespace {

const auto registration =
    Reflect<Renderer>("Renderer")
        .Base<Component>()
        .Property("sortingLayerName", &Renderer::sortingLayerNameValue, &Renderer::SetSortingLayerName)
        .Field("sortingOrder", &Renderer::sortingOrder);

} // namespace

int Renderer::sortingLayerValue() const {
    const int value = SortingLayer::GetLayerValueFromName(sortingLayerName_);
    return value >= 0 ? value : SortingLayer::GetLayerValueFromName("Default");
}

void Renderer::SetSortingLayerID(int id) {
    if (sortingLayerValue() != id) {
        sortingLayerName_ = SortingLayer::IDToName(id);
    }
}

} // namespace Engine
