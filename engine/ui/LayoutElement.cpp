/*
 * Registers the layout wishes of an element for reflection. The component only holds values.
 */
#include "engine/ui/LayoutElement.hpp"

#include "engine/data/Reflect.hpp"

namespace Engine {

// The fields are registered directly, without setters, so changing one does not itself mark a
// layout for rebuilding.
void RegisterLayoutElement() {
    Reflect<LayoutElement>("LayoutElement")
        .Base<Component>()
        .Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

} // namespace Engine
