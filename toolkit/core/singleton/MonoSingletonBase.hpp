#pragma once
// The part of every component singleton that does not depend on its type: which environment adopted it,
// whether it was initialised, and its own registration when it starts.

#include "toolkit/core/singleton/IEnvironmentObject.hpp"

#include "engine/scene/Component.hpp"

#include <string>
#include <typeindex>

namespace Brambleton::Tools {

class MonoSingletonBase : public Engine::Component, public IEnvironmentObject {
public:
    static inline const std::string DEFAULT_ENV_VALUE = "NOENV";

    // Init has run for this object.
    bool isInit = false;
    // The environment that adopted this object, or DEFAULT_ENV_VALUE while none has.
    std::string env = DEFAULT_ENV_VALUE;

    // True once any environment has adopted this object; only unmanaged objects may be adopted.
    bool IsManaged() const;

    // Called once, when the object is adopted.
    virtual void Init() {}
    // Called when a duplicate gives up and when the object is destroyed.
    virtual void Deinit() {}
    // Its environment closed or replaced it: destroys this component.
    void OnClose() override;

    // True from the moment the engine begins to shut down: no component singleton is made any more. A
    // shutdown hook of the engine sets it, bound when the first singleton component is made or asked for,
    // so the application need not call anything.
    static bool IsQuitting();
    // Clears the flag; done by itself at the first use under a new engine.
    static void ResetQuit();

protected:
    // The lookups of every singleton type adopt the object they find, also for types such as the pop-ups
    // that are singletons of their own type without deriving from MonoSingleton of it.
    template <typename>
    friend class MonoSingleton;

    // Binds the quit flag to the running engine, so that any engine holding a singleton learns of its
    // shutdown.
    MonoSingletonBase();

    // Derived components that override these call them first (or, for Start, RegisterAs instead).
    void Start() override;
    void OnDestroy() override;

    // What Start does under the object's own runtime type: registers this object for `type` in the current
    // environment when nothing live is registered there, and adopts it; a duplicate only gives up. A
    // service looked up through its base type, whatever derived type stands in for it, starts with
    // RegisterAs(typeid(Base)).
    void RegisterAs(std::type_index type);

    // Stamps the current environment on this object and runs Init once.
    void Adopt();

private:
    static void BindQuit();
    static void OnApplicationQuit();

    static inline bool quit = false;
};

} // namespace Brambleton::Tools
