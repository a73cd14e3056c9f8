/*
 * Registers a starting component under its runtime type; the first for a type is adopted and
 * initialised. One that a lookup already registered passes through Start unchanged. All singleton
 * types share one quit flag.
 */
#include "toolkit/core/singleton/MonoSingletonBase.hpp"

#include "toolkit/core/singleton/ManagedEnvironment.hpp"
#include "toolkit/core/singleton/RuntimeBinding.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/Lifecycle.hpp"

namespace Brambleton::Tools {

MonoSingletonBase::MonoSingletonBase() {
    BindQuit();
}

bool MonoSingletonBase::IsManaged() const {
    return env == ManagedEnvironment::CurrentEnvironment() || env != DEFAULT_ENV_VALUE;
}

void MonoSingletonBase::OnClose() {
    Engine::Destroy(this);
}

bool MonoSingletonBase::IsQuitting() {
    BindQuit();
    return quit;
}

void MonoSingletonBase::BindQuit() {
    BindToRuntime(&ResetQuit, &OnApplicationQuit);
}

void MonoSingletonBase::ResetQuit() {
    quit = false;
}

void MonoSingletonBase::OnApplicationQuit() {
    quit = true;
}

void MonoSingletonBase::Start() {
    RegisterAs(typeid(*this));
}

void MonoSingletonBase::RegisterAs(std::type_index type) {
    ManagedEnvironment& registry = ManagedEnvironment::Instance();
    IEnvironmentObject* registered = registry.Get(type);
    if (registered == nullptr) {
        // Registered before Adopt, so an Init that asks for this singleton finds this object
        // instead of making another.
        registry.Set(type, *this);
        Adopt();
    } else if (registered != this) {
        // A duplicate stays alive; it only gives up its service.
        Deinit();
    }
}

// A duplicate that gave up in RegisterAs gets Deinit a second time here.
void MonoSingletonBase::OnDestroy() {
    Deinit();
}

void MonoSingletonBase::Adopt() {
    env = ManagedEnvironment::CurrentEnvironment();
    // A later adoption restamps env but skips Init.
    if (!isInit) {
        Init();
        isInit = true;
    }
}

void RegisterMonoSingletonBase() {
    Engine::Reflect<MonoSingletonBase>("MonoSingletonBase").Base<Engine::Component>();
}

} // namespace Brambleton::Tools
