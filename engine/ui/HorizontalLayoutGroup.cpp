/*
 * Registers the row layout group with reflection, on top of its base's registered fields.
 */
#include "engine/ui/HorizontalLayoutGroup.hpp"

#include "engine/data/Reflect.hpp"

namespace Engine {
namespace {

const auto registration =
    Reflect<HorizontalLayoutGroup>("HorizontalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();

} // namespace
} // namespace Engine
