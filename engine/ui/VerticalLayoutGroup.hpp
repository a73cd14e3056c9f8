#pragma once
// Lays its children out in one column, top to bottom.

#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"

namespace Engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
protected:
    int mainAxis() const override { return 1; }
};

} // namespace Engine
