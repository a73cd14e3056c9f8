#pragma once
// The registry behind every `X::Instance()`: named environments, each mapping a type to the one live
// service object of that type. Closing an environment closes its objects, so a scene change can drop a
// whole set of services at once.

#include "toolkit/core/singleton/IEnvironmentObject.hpp"
#include "toolkit/core/singleton/ITransitionEvents.hpp"

#include "engine/core/Ref.hpp"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <vector>

namespace Brambleton::Tools {

class ManagedEnvironment {
public:
    static inline const std::string ROOT_NAME = "Root Environment";

    // The registry, made on first use with the root environment current.
    static ManagedEnvironment& Instance();
    static const std::string& CurrentEnvironment();
    // Drops the registry with every environment, without closing their objects; the next use starts from
    // the root again. Runs by itself when the engine shuts down and at the first use under a new engine.
    static void Reset();

    // The live object registered for the type in the current (or the named) environment, or null.
    IEnvironmentObject* Get(std::type_index type) const;
    IEnvironmentObject* Get(std::type_index type, const std::string& envName) const;
    // Registers a component or data asset for the type in the current environment. The registry holds it
    // weakly: once destroyed it reads as missing. A live object it replaces is told OnClose().
    void Set(std::type_index type, IEnvironmentObject& engineObject);
    // Registers a plain object, which the environment owns until it is closed or the entry replaced.
    void Set(std::type_index type, std::unique_ptr<IEnvironmentObject> plainObject);

    // Adds an empty environment under envName, or envName_001, envName_002... when taken; does not switch.
    std::string CreateNewEnvironment(const std::string& envName);
    bool SwitchEnvironment(const std::string& envName);
    // Closes every object of the environment and removes it, switching to toEnv when it was current.
    // Refuses the root environment and unknown names.
    bool CloseEnvironment(const std::string& envName, const std::string& toEnv);

    // Arranges that the current environment's transition, at PreLoading, switches to envDestination
    // (created when missing) and closes the environment left; then runs loadFunction.
    void EnvironmentTransition(const std::string& envDestination, const std::function<void()>& loadFunction);
    void EventOnTransition(Engine::Object* sender, const TransitionEvent& e);

    std::string ToString() const;

private:
    struct Entry {
        std::type_index type;
        Engine::Ref<Engine::Object> handle;        // components and data assets, null once destroyed
        IEnvironmentObject* object = nullptr;      // the same entry in its registry role
        std::unique_ptr<IEnvironmentObject> owned; // plain objects

        IEnvironmentObject* Live() const { return owned != nullptr || handle != nullptr ? object : nullptr; }
    };
    struct Environment {
        std::string name;
        std::vector<Entry> entries; // in registration order, so closing and listing follow it
    };

    ManagedEnvironment();
    void Init();
    void Place(Entry entry);
    Environment* FindEnvironment(const std::string& name);
    const Environment* FindEnvironment(const std::string& name) const;
    void StopListeningToTransition();
    static std::string Describe(const Entry& entry);

    static inline std::unique_ptr<ManagedEnvironment> _instance;
    static inline std::mutex _lock;

    std::vector<Environment> _environments;
    std::string _currentEnv;
    std::string _transitionEnv;
    Engine::Ref<Engine::Object> transitionSource_; // the transition we listen to while a switch is pending
    ITransitionEvents::ListenerId transitionListener_ = 0;
};

} // namespace Brambleton::Tools
