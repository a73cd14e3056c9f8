#pragma once
// Questions about registered types: which concrete types derive from a given one.

#include "engine/data/TypeRegistry.hpp"

#include <type_traits>
#include <vector>

namespace Brambleton::Tools::Extensions {

// Every concrete registered type deriving from `from` (one that can be made, or a record), sorted by
// name; with includeBase and a concrete `from`, `from` itself comes first.
std::vector<const Engine::TypeInfo*> GetChildrenTypeOf(const Engine::TypeInfo& from, bool includeBase);

namespace Detail {
template <typename T>
struct ElementOf {
    using type = T;
};
template <typename E, typename A>
struct ElementOf<std::vector<E, A>> {
    using type = E;
};
} // namespace Detail

// The same for a C++ type (for a list type, its element type); empty when the type is not registered.
template <typename T>
std::vector<const Engine::TypeInfo*> GetChildrenTypeOf(bool includeBase) {
    const Engine::TypeInfo* from = Engine::TypeOf<typename Detail::ElementOf<T>::type>();
    return from != nullptr ? GetChildrenTypeOf(*from, includeBase) : std::vector<const Engine::TypeInfo*>{};
}

} // namespace Brambleton::Tools::Extensions
