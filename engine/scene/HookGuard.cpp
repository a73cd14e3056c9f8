/*
 * Turns an exception caught around a component call into a log line and switches the component
 * off.
 */
#include "engine/scene/HookGuard.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/TypeInfo.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"

#include <typeinfo>

namespace Engine {
namespace {

std::string Describe(const std::exception_ptr& failure) {
    try {
        // An exception_ptr gives access to its exception only by rethrowing it; failure must not
        // be null.
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

std::string TypeName(const Component& component) {
    return component.typeInfo() != nullptr ? component.typeInfo()->name() : typeid(component).name();
}

} // namespace

std::string ObjectPath(const GameObject& object) {
    return object.parent() != nullptr ? ObjectPath(*object.parent()) + "/" + object.name() : object.name();
}

void ReportHookFailure(Component& component, const char* call, const std::exception_ptr& failure) {
    const std::string where =
        component.gameObject() != nullptr ? ObjectPath(*component.gameObject()) : "no object";
    Log::Error(std::string(call) + " of " + TypeName(component) + " on " + where +
               " threw: " + Describe(failure) + "; the component is disabled");
    // If this sets off OnDisable and that throws too, the nested report logs it and its own
    // SetEnabled returns at once, because enabled_ is already false.
    component.SetEnabled(false);
}

} // namespace Engine
