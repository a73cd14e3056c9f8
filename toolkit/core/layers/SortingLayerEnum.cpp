#include "toolkit/core/layers/SortingLayerEnum.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {

void RegisterSortingLayerEnum() {
    Engine::Reflect<SortingLayerEnum>("SortingLayerEnum")
        .Field("index", &SortingLayerEnum::index)
        .Field("id", &SortingLayerEnum::id);
}

} // namespace Brambleton::Tools
