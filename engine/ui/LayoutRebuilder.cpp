/*
 * Collects the roots of changed layout trees and rebuilds them together. Marking climbs to the
 * outermost group and stores that root once; RebuildPending adds groups whose children changed,
 * runs Measure and Place on each root for one axis and then the other, and finally has the active
 * groups remember their children. A shared flag blocks marks and nested rebuilds while this runs.
 */
#include "engine/ui/LayoutRebuilder.hpp"

#include "engine/core/Ref.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

// Held by Ref and checked before use, as a marked rectangle may be gone by the time of the
// rebuild.
std::vector<Ref<RectTransform>> pending;
bool rebuilding = false;

template <typename T>
T* Active(const RectTransform& rect) {
    T* found = rect.GetComponent<T>();
    return found != nullptr && found->isActiveAndEnabled() ? found : nullptr;
}

void Measure(RectTransform& rect, int axis) {
    // Children first, so a nested group has its totals ready when the group above asks for its
    // size.
    for (int index = 0; index < rect.childCount(); ++index) {
        auto* child = dynamic_cast<RectTransform*>(rect.GetChild(index));
        if (child != nullptr && child->gameObject()->activeInHierarchy()) {
            Measure(*child, axis);
        }
    }
    if (auto* group = Active<HorizontalOrVerticalLayoutGroup>(rect)) {
        group->CalculateLayoutInput(axis);
    }
}

// An element sizes itself before it places its children, which then place theirs.
void Place(RectTransform& rect, int axis) {
    if (auto* fitter = Active<ContentSizeFitter>(rect)) {
        fitter->SetLayout(axis);
    }
    if (auto* group = Active<HorizontalOrVerticalLayoutGroup>(rect)) {
        group->SetLayout(axis);
    }
    for (int index = 0; index < rect.childCount(); ++index) {
        auto* child = dynamic_cast<RectTransform*>(rect.GetChild(index));
        if (child != nullptr && child->gameObject()->activeInHierarchy()) {
            Place(*child, axis);
        }
    }
}

void Rebuild(RectTransform& root) {
    // Widths are measured and placed before heights are measured, so the vertical pass sees final
    // widths. It also relies on the child list each group gathered in the horizontal pass.
    for (int axis = 0; axis < 2; ++axis) {
        Measure(root, axis);
        Place(root, axis);
    }
}

} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    if (rebuilding) {
        return;
    }
    RectTransform* root = &rect;
    // The climb stops at the first parent without an active group: for a group inside a group
    // inside a plain panel, the outer group is the root.
    for (RectTransform* above = root->parentRect();
         above != nullptr && Active<HorizontalOrVerticalLayoutGroup>(*above) != nullptr;
         above = above->parentRect()) {
        root = above;
    }
    const bool known = std::any_of(pending.begin(), pending.end(),
                                   [root](const Ref<RectTransform>& entry) { return entry.get() == root; });
    if (!known) {
        pending.emplace_back(root);
    }
}

void LayoutRebuilder::RebuildPending() {
    if (rebuilding) {
        return;
    }
    // This must run before the flag is set, or the marks would be ignored.
    for (HorizontalOrVerticalLayoutGroup* group : HorizontalOrVerticalLayoutGroup::active()) {
        if (group->ChildrenChanged()) {
            MarkLayoutForRebuild(*group->rectTransform());
        }
    }
    if (pending.empty()) {
        return;
    }
    // Placing children can resize nested groups, which then mark themselves; adding to the pending
    // list during the loop below could invalidate it.
    rebuilding = true;
    for (const Ref<RectTransform>& root : pending) {
        // Roots that are gone or inactive are skipped and then dropped with the rest; a group
        // marks itself again when enabled.
        if (RectTransform* alive = root.get(); alive != nullptr && alive->gameObject()->activeInHierarchy()) {
            Rebuild(*alive);
        }
    }
    pending.clear();
    // Waits until all trees are done and covers every active group, since one rebuild can resize
    // the children of several.
    for (HorizontalOrVerticalLayoutGroup* group : HorizontalOrVerticalLayoutGroup::active()) {
        group->RememberChildren();
    }
    rebuilding = false;
}

} // namespace Engine
