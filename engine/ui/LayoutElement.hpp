#pragma once
// Tells the layout group above it how large this element wants to be, or that it stays out of the
// layout. A negative value leaves that size to the element's own content (a layout group on it).

#include "engine/scene/Component.hpp"

namespace Engine {

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    // Shares of the space left over once every element has its preferred size.
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
};

} // namespace Engine
