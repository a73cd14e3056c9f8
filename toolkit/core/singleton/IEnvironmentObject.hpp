#pragma once
// The role of an object held by the environment registry: it is told when it leaves the registry.

namespace Brambleton::Tools {

class IEnvironmentObject {
public:
    virtual ~IEnvironmentObject() = default;

    // Its environment was closed, or another object took its place in the registry.
    virtual void OnClose() = 0;
};

} // namespace Brambleton::Tools
