#pragma once
// Static helpers of the tool library: a plain null test, component searches over a hierarchy (the
// object itself, then each child in order with its whole subtree), and the ready-made waits.

#include "toolkit/core/extensions/HierarchyExtensions.hpp"
#include "toolkit/core/routine/GameActionWaits.hpp"

#include "engine/core/Ref.hpp"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Brambleton::Tools {

class GameActions : public GameActionWaits {
public:
    // True when the reference was never set; unlike Extensions::IsNull, a destroyed object is not null.
    template <typename T>
    static bool IsNull(const Engine::Ref<T>& reference) {
        return !reference.id().valid();
    }
    static bool IsNull(const Engine::Object* object) { return object == nullptr; }
    template <typename T>
    static bool IsNull(const std::shared_ptr<T>& pointer) {
        return pointer == nullptr;
    }

    template <typename T, typename From>
    static T* GetComponentHierarchy(const From& from) {
        return Extensions::GetComponentHierarchy<T>(from);
    }
    template <typename T, typename From>
    static T* GetComponentHierarchy(const From& from, const std::function<bool(T*)>& func) {
        return Extensions::GetComponentHierarchy<T>(from, func);
    }
    // The first T on an object named name (compared in lower case when caseSensitive is false).
    template <typename T, typename From>
    static T* GetComponentHierarchy(const From& from, std::string_view name, bool caseSensitive) {
        return Extensions::GetComponentHierarchy<T>(
            from, [&](T* component) { return NameMatches(component->name(), name, caseSensitive, false); });
    }

    template <typename T, typename From>
    static std::vector<T*> GetComponentsHierarchy(const From& from) {
        return Extensions::GetComponentsHierarchy<T>(from);
    }
    template <typename T, typename From>
    static std::vector<T*> GetComponentsHierarchy(const From& from, const std::function<bool(T*)>& func) {
        return Extensions::GetComponentsHierarchy<T>(from, 0,
                                                     [&](T* component, int) { return func(component); });
    }
    // Every T on objects whose name contains `contains`; the children of other objects are searched too.
    template <typename T, typename From>
    static std::vector<T*> GetComponentsHierarchy(const From& from, std::string_view contains,
                                                  bool caseSensitive) {
        return Extensions::GetComponentsHierarchy<T>(from, 0, [&](T* component, int) {
            return NameMatches(component->name(), contains, caseSensitive, true);
        });
    }

private:
    static bool NameMatches(std::string_view name, std::string_view wanted, bool caseSensitive, bool partial);
};

} // namespace Brambleton::Tools
