#pragma once
// Lays its children out in one row, left to right.

#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"

namespace Engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
protected:
    int mainAxis() const override { return 0; }
};

} // namespace Engine
