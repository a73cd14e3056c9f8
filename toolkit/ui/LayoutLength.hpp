#pragma once
// The length of a row or a column of children: the spacing between them, the padding on the axis, and
// every child's own length (inactive ones included), or a given length for each active child.

#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"

namespace Brambleton::Tools::LayoutLength {

// `itemSize` below 0: each child's own height (vertical) or width; otherwise itemSize for an active child
// and 0 for an inactive one.
float Of(const Engine::HorizontalOrVerticalLayoutGroup& group, bool vertical, float itemSize);

} // namespace Brambleton::Tools::LayoutLength
