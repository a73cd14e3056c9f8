/*
 * Registers the authored layer reference with the engine's reflection, under the field names
 * "index" and "id".
 */
#include "toolkit/core/layers/LayerMaskEnum.hpp"

#include "engine/data/Reflect.hpp"

namespace {
using Brambleton::Tools::LayerMaskEnum;
const auto registration = Engine::Reflect<LayerMaskEnum>("LayerMaskEnum")
                              .Field("index", &LayerMaskEnum::index)
                              .Field("id", &LayerMaskEnum::id);
} // namespace
