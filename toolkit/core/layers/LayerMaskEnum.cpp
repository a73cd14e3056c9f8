#include "toolkit/core/layers/LayerMaskEnum.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {

void RegisterLayerMaskEnum() {
    Engine::Reflect<LayerMaskEnum>("LayerMaskEnum")
        .Field("index", &LayerMaskEnum::index)
        .Field("id", &LayerMaskEnum::id);
}

} // namespace Brambleton::Tools
