/*
 * Makes VerticalLayoutGroup known to reflection, with the fields of its base class.
 */
#include "engine/ui/VerticalLayoutGroup.hpp"

#include "engine/data/Reflect.hpp"

namespace Engine {

void RegisterVerticalLayoutGroup() {
    Reflect<VerticalLayoutGroup>("VerticalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
}

} // namespace Engine
