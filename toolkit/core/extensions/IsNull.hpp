#pragma once
// Null tests that also recognise destroyed engine objects, for cached references and registry entries.

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

#include <memory>

namespace Brambleton::Tools::Extensions {

// True when the reference was never set or its object has been destroyed.
template <typename T>
bool IsNull(const Engine::Ref<T>& reference) {
    return reference.get() == nullptr;
}

// True for null or for an object that no longer holds its slot in the object table. Reading the id needs
// the memory to be alive, so a raw pointer cannot detect a freed object: store a Ref where that can happen.
inline bool IsNull(const Engine::Object* object) {
    return object == nullptr || Engine::Object::Find(object->id()) != object;
}

template <typename T>
bool IsNull(const std::shared_ptr<T>& pointer) {
    return pointer == nullptr;
}

} // namespace Brambleton::Tools::Extensions
