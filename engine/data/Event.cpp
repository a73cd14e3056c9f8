/*
 * Resolves one authored call at the moment it fires: target first, then argument, then the object
 * or component that receives the method.
 */
#include "engine/data/Event.hpp"

#include "engine/scene/GameObject.hpp"
#include "engine/scene/HookGuard.hpp"

namespace Engine {

void InvokePersistentCall(const PersistentCall& call, const Value* dynamicArgument) {
    GameObject* target = call.target.get();
    // A call with no method is skipped silently too; past this point type must be set, since it is
    // read unchecked.
    if (target == nullptr || call.method == nullptr) {
        return;
    }
    // A dynamic call from an event without arguments gets null here and falls back to its authored
    // value.
    const Value& argument = call.dynamic && dynamicArgument != nullptr ? *dynamicArgument : call.argument;
    if (call.type->kind() == TypeInfo::Kind::Object) {
        call.method->invoke(*target, argument);
        return;
    }
    Component* component = target->GetComponent(*call.type);
    if (component == nullptr) {
        Log::Error("Event call " + call.type->name() + "." + call.method->name + ": " + target->name() +
                   " has no " + call.type->name());
        return;
    }
    GuardedCall(*component, call.method->name.c_str(), [&] { call.method->invoke(*component, argument); });
}

} // namespace Engine
