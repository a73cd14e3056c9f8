#pragma once
// The role of a component that publishes an input axis, under its own name, to the receivers registered
// with it.

#include "toolkit/camera/InputReceiver.hpp"
#include "toolkit/camera/InterfaceRef.hpp"
#include "toolkit/core/guid/GUIDSelect.hpp"

#include "engine/math/Vector3.hpp"

#include <vector>

namespace Brambleton::Tools {

class InputGiver {
public:
    virtual ~InputGiver() = default;

    // The name this publisher registers under.
    virtual const GUIDSelect& GiverType() const = 0;
    virtual const std::vector<InterfaceRef<InputReceiver>>& Receivers() const = 0;
    virtual void Register(InputReceiver& receiver) = 0;
    virtual void Unregister(InputReceiver& receiver) = 0;
    virtual void UpdateReceivers(Engine::Vector3 input) = 0;
};

} // namespace Brambleton::Tools
