#pragma once
// The role of a component fed with an input axis by a publisher (an InputGiver) it names.

#include "toolkit/core/guid/GUIDSelect.hpp"

#include "engine/math/Vector3.hpp"

namespace Brambleton::Tools {

class InputReceiver {
public:
    virtual ~InputReceiver() = default;

    // The name of the publisher to receive from.
    virtual const GUIDSelect& Target() const = 0;
    virtual void InputAxis(Engine::Vector3 axis) = 0;
};

} // namespace Brambleton::Tools
