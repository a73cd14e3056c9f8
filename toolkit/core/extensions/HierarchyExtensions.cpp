/*
 * Walks a transform's subtree parent first, and builds name paths by climbing to the root.
 */
#include "toolkit/core/extensions/HierarchyExtensions.hpp"

namespace Brambleton::Tools::Extensions {

void RecursiveAction(Engine::Transform& t, const std::function<void(Engine::Transform&)>& action) {
    action(t);
    // Indexing: the action may add children.
    for (int index = 0; index < t.childCount(); ++index) {
        RecursiveAction(*t.GetChild(index), action);
    }
}

void RecusiveAction(Engine::Transform& t, const std::function<void(Engine::Transform&)>& action) {
    RecursiveAction(t, action);
}

std::string HierarchyPath(const Engine::Transform& t) {
    const Engine::Transform* parent = t.parent();
    // For C under B under the root A, the nested calls return "A", then "A/B", then "A/B/C"; a
    // slash inside a name is not escaped.
    return parent != nullptr ? HierarchyPath(*parent) + "/" + t.name() : t.name();
}

} // namespace Brambleton::Tools::Extensions
