/*
 * Registers the authored sorting-layer reference with the engine's reflection, under the field
 * names "index" and "id".
 */
#include "toolkit/core/layers/SortingLayerEnum.hpp"

#include "engine/data/Reflect.hpp"

namespace {
using Brambleton::Tools::SortingLayerEnum;
const auto registration = Engine::Reflect<SortingLayerEnum>("SortingLayerEnum")
                              .Field("index", &SortingLayerEnum::index)
                              .Field("id", &SortingLayerEnum::id);
} // namespace
