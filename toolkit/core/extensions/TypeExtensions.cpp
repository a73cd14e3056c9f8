/*
 * Filters the type registry down to the usable types that derive from a given one, in a repeatable
 * order.
 */
#include "toolkit/core/extensions/TypeExtensions.hpp"

#include <algorithm>

namespace Brambleton::Tools::Extensions {
namespace {

// Components and assets count only when their create function is set; records and plain objects
// always count.
bool IsConcrete(const Engine::TypeInfo& type) {
    switch (type.kind()) {
    case Engine::TypeInfo::Kind::Component:
        return static_cast<bool>(type.createComponent);
    case Engine::TypeInfo::Kind::Asset:
        return static_cast<bool>(type.createAsset);
    case Engine::TypeInfo::Kind::Record:
    case Engine::TypeInfo::Kind::Object:
        return true;
    }
    return false;
}

} // namespace

std::vector<const Engine::TypeInfo*> GetChildrenTypeOf(const Engine::TypeInfo& from, bool includeBase) {
    std::vector<const Engine::TypeInfo*> children;
    Engine::TypeRegistry::Instance().ForEachType([&](const Engine::TypeInfo& type) {
        // The base is left out here, so that includeBase alone decides whether it is listed and it
        // cannot appear twice.
        if (&type != &from && type.IsA(from) && IsConcrete(type)) {
            children.push_back(&type);
        }
    });
    // The registry has no order of its own; names give a stable one.
    std::sort(children.begin(), children.end(),
              [](const Engine::TypeInfo* a, const Engine::TypeInfo* b) { return a->name() < b->name(); });
    // Runs after the sort so the base stays first whatever its name: base M with children Z and A
    // gives M, A, Z.
    if (includeBase && IsConcrete(from)) {
        children.insert(children.begin(), &from);
    }
    return children;
}

} // namespace Brambleton::Tools::Extensions
