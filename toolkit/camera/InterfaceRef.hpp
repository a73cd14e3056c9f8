#pragma once
// A stored reference to an object known only by a role (an interface), that reads as null once the
// object is destroyed when it is an engine object. A plain object must unregister before it dies.

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace Brambleton::Tools {

template <typename T>
class InterfaceRef {
public:
    explicit InterfaceRef(T& target)
        : target_(&target), object_(dynamic_cast<Engine::Object*>(&target)), isObject_(object_ != nullptr) {}

    // Null once the engine object behind it has been destroyed.
    T* get() const { return !isObject_ || object_ != nullptr ? target_ : nullptr; }
    // True while it refers to this live object.
    bool Is(const T& other) const { return get() == &other; }

private:
    T* target_;
    Engine::Ref<Engine::Object> object_;
    bool isObject_;
};

} // namespace Brambleton::Tools
