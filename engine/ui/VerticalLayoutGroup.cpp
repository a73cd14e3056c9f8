/*
 * Registers the class and its base for reflection during static initialisation.
 */
#include "engine/ui/VerticalLayoutGroup.hpp"

#include "engine/data/Reflect.hpp"

namespace Engine {
namespace {

const auto registration =
    Reflect<VerticalLayoutGroup>("VerticalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();

} // namespace
} // namespace Engine
