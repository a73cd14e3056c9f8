#pragma once
// Lays out the user interface again where it changed: layout groups and size fitters mark their
// rectangle, and before drawing and before hit tests the marked trees are rebuilt once, widths first,
// then heights, each measured from the leaves up and placed from the root down.

namespace Engine {

class RectTransform;

class LayoutRebuilder {
public:
    // Marks the layout tree this rectangle belongs to (up to the highest layout group around it).
    // Ignored during a rebuild, whose own changes would otherwise mark the tree again.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Finds layout groups whose children changed, then rebuilds every marked tree; cheap when nothing
    // changed.
    static void RebuildPending();
};

} // namespace Engine
