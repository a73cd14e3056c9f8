/*
 * Registers the row layout for reflection on top of the shared group base.
 */
#include "engine/ui/HorizontalLayoutGroup.hpp"

#include "engine/data/Reflect.hpp"

namespace Engine {

void RegisterHorizontalLayoutGroup() {
    Reflect<HorizontalLayoutGroup>("HorizontalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
}

} // namespace Engine
