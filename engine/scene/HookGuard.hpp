#pragma once
// Every call into a component from the engine (a lifecycle hook, a scene-wired event, a pointer handler)
// goes through one guard: what the call throws is logged once with the object's path and the component's
// type, the component is disabled so the fault does not repeat every frame, and the frame goes on.

#include <exception>
#include <string>

namespace Engine {

class Component;
class GameObject;

// "Root/Child/Grandchild".
std::string ObjectPath(const GameObject& object);

// Logs what `call` (named for the message: "Update", "OnPointerClick") threw on the component, and disables
// it.
void ReportHookFailure(Component& component, const char* call, const std::exception_ptr& failure);

template <typename Call>
void GuardedCall(Component& component, const char* name, Call&& call) {
    try {
        call();
    } catch (...) {
        ReportHookFailure(component, name, std::current_exception());
    }
}

} // namespace Engine
