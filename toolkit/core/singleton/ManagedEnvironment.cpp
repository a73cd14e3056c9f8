/*
 * Keeps named lists of services with one entry per type, and answers lookups from the current
 * list. Both Set overloads end in Place, which puts the entry in and closes the object it
 * displaces. A scene change runs in two stages: EnvironmentTransition arms a listener, then
 * EventOnTransition switches lists and closes the one left. The mutex covers only making and
 * dropping the instance; work on the registry itself takes no lock.
 */
#include "toolkit/core/singleton/ManagedEnvironment.hpp"

#include "toolkit/core/singleton/RuntimeBinding.hpp"
#include "toolkit/core/singleton/TypeName.hpp"

#include "engine/core/Log.hpp"

#include <algorithm>
#include <cstdio>

namespace Brambleton::Tools {

ManagedEnvironment& ManagedEnvironment::Instance() {
    // Comes before the lock because Reset takes the same mutex, which is not recursive.
    BindToRuntime(&Reset, &Reset);
    const std::lock_guard guard(_lock);
    if (_instance == nullptr) {
        _instance.reset(new ManagedEnvironment());
        // Runs with the lock held, so Init must not go through Instance().
        _instance->Init();
    }
    return *_instance;
}

// The reference follows later switches and dies with the registry, so copy the string to remember
// an environment.
const std::string& ManagedEnvironment::CurrentEnvironment() {
    return Instance()._currentEnv;
}

void ManagedEnvironment::Reset() {
    std::unique_ptr<ManagedEnvironment> dropped;
    {
        const std::lock_guard guard(_lock);
        // The instance is already null when the old registry dies, so a destructor that asks for a
        // service gets a fresh registry, not the one being torn down.
        dropped = std::move(_instance);
    }
    // Plain objects die here, outside the lock, in case their destructors look services up.
}

ManagedEnvironment::ManagedEnvironment() : _currentEnv(ROOT_NAME) {}

void ManagedEnvironment::Init() {
    // Emptying the list first keeps the root name free; otherwise CreateNewEnvironment would add a
    // suffix and CloseEnvironment would no longer recognise the root.
    _environments.clear();
    SwitchEnvironment(CreateNewEnvironment(ROOT_NAME));
}

IEnvironmentObject* ManagedEnvironment::Get(std::type_index type) const {
    return Get(type, _currentEnv);
}

IEnvironmentObject* ManagedEnvironment::Get(std::type_index type, const std::string& envName) const {
    const Environment* environment = FindEnvironment(envName);
    if (environment == nullptr) {
        return nullptr;
    }
    // Types match exactly: an object registered under its base type is not found under its derived
    // one. An entry whose component was destroyed stays in the list but yields null through Live.
    const auto found = std::find_if(environment->entries.begin(), environment->entries.end(),
                                    [type](const Entry& entry) { return entry.type == type; });
    return found != environment->entries.end() ? found->Live() : nullptr;
}

void ManagedEnvironment::Set(std::type_index type, IEnvironmentObject& engineObject) {
    // A cross-cast between two bases of the same object. The entry needs both views: the engine
    // handle to notice destruction, the interface pointer to call OnClose.
    auto* object = dynamic_cast<Engine::Object*>(&engineObject);
    if (object == nullptr) {
        Engine::Log::Error("ManagedEnvironment: " + TypeName(type) +
                           " is not an engine object; register plain objects by handing them over");
        return;
    }
    Place(Entry{type, Engine::Ref<Engine::Object>(object), &engineObject, nullptr});
}

void ManagedEnvironment::Set(std::type_index type, std::unique_ptr<IEnvironmentObject> plainObject) {
    if (plainObject == nullptr) {
        return;
    }
    IEnvironmentObject* object = plainObject.get();
    Place(Entry{type, {}, object, std::move(plainObject)});
}

// Keeps at most one entry per type in the current environment. A replacement reuses the old slot,
// so it keeps that slot's position in the closing and listing order.
void ManagedEnvironment::Place(Entry entry) {
    Environment* environment = FindEnvironment(_currentEnv);
    if (environment == nullptr) {
        Engine::Log::Error("ManagedEnvironment: the current environment '" + _currentEnv +
                           "' does not exist; " + TypeName(entry.type) + " is not registered");
        return;
    }
    const auto found = std::find_if(environment->entries.begin(), environment->entries.end(),
                                    [&entry](const Entry& held) { return held.type == entry.type; });
    if (found == environment->entries.end()) {
        environment->entries.push_back(std::move(entry));
        return;
    }
    // The new entry goes in before the old object is closed, so that whatever OnClose does to the registry
    // cannot invalidate the slot being written.
    IEnvironmentObject* replaced = found->Live();
    // Holds a replaced plain object until this method returns, so it is still alive when OnClose
    // is called on it.
    std::unique_ptr<IEnvironmentObject> retired = std::move(found->owned);
    *found = std::move(entry);
    // Registering the same object again must not close it, and an entry whose component is already
    // destroyed has nothing to tell.
    if (replaced != nullptr && replaced != found->object) {
        replaced->OnClose();
    }
}

// Each suffix is added to the requested name, not to the last attempt: with "Menu" and "Menu_001"
// taken the result is "Menu_002". Callers must use the returned name, which may differ from the
// one they passed.
std::string ManagedEnvironment::CreateNewEnvironment(const std::string& envName) {
    std::string name = envName;
    for (int counter = 1; FindEnvironment(name) != nullptr; ++counter) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "_%03d", counter);
        name = envName + suffix;
    }
    _environments.push_back(Environment{name, {}});
    return name;
}

bool ManagedEnvironment::SwitchEnvironment(const std::string& envName) {
    if (FindEnvironment(envName) == nullptr) {
        return false;
    }
    _currentEnv = envName;
    return true;
}

// The root stays because it is the fallback environment. toEnv is not looked up here, so it must
// name an existing environment, or later registrations are refused.
bool ManagedEnvironment::CloseEnvironment(const std::string& envName, const std::string& toEnv) {
    if (envName == ROOT_NAME) {
        return false;
    }
    const auto found =
        std::find_if(_environments.begin(), _environments.end(),
                     [&envName](const Environment& environment) { return environment.name == envName; });
    if (found == _environments.end()) {
        return false;
    }
    // Taken out first: closing objects may look services up, and must not find the closing environment.
    Environment closing = std::move(*found);
    _environments.erase(found);
    if (_currentEnv == envName) {
        _currentEnv = toEnv;
    }
    for (const Entry& entry : closing.entries) {
        if (IEnvironmentObject* object = entry.Live()) {
            object->OnClose();
        }
    }
    return true;
}

// Listens to the first live entry, in registration order, that raises transition events. The
// listener is in place before loadFunction runs, so a PreLoading event raised during the load is
// caught. Without a transition the load still runs, but the environment stays as it is.
void ManagedEnvironment::EnvironmentTransition(const std::string& envDestination,
                                               const std::function<void()>& loadFunction) {
    _transitionEnv = envDestination;
    // One pending switch at a time: a second request replaces the first.
    StopListeningToTransition();
    const Environment* environment = FindEnvironment(_currentEnv);
    ITransitionEvents* transition = nullptr;
    if (environment != nullptr) {
        for (const Entry& entry : environment->entries) {
            if ((transition = dynamic_cast<ITransitionEvents*>(entry.Live())) != nullptr) {
                transitionSource_ = entry.handle;
                break;
            }
        }
    }
    if (transition != nullptr) {
        // The listener goes through Instance() rather than holding this registry, which a reset may drop.
        transitionListener_ =
            transition->AddTransitionListener([](Engine::Object* sender, const TransitionEvent& e) {
                Instance().EventOnTransition(sender, e);
            });
    } else {
        Engine::Log::Warning("ManagedEnvironment: no transition in environment '" + _currentEnv +
                             "'; the switch to '" + envDestination + "' will not happen");
    }
    if (loadFunction) {
        loadFunction();
    }
}

void ManagedEnvironment::EventOnTransition(Engine::Object* /*sender*/, const TransitionEvent& e) {
    if (e.state != TransitionState::PreLoading) {
        return;
    }
    // Copied because the switch overwrites _currentEnv. With "Menu" current and "Level" pending,
    // "Level" becomes current first, then "Menu" is closed.
    const std::string left = _currentEnv;
    if (!SwitchEnvironment(_transitionEnv)) {
        SwitchEnvironment(CreateNewEnvironment(_transitionEnv));
    }
    _transitionEnv = left;
    // Done before closing, since the transition usually belongs to the environment left and may be
    // destroyed with it.
    StopListeningToTransition();
    CloseEnvironment(left, ROOT_NAME);
}

// A source that was never set or has been destroyed casts to null and is skipped. Clearing both
// fields makes a repeated call harmless.
void ManagedEnvironment::StopListeningToTransition() {
    if (auto* transition = dynamic_cast<ITransitionEvents*>(transitionSource_.get())) {
        transition->RemoveTransitionListener(transitionListener_);
    }
    transitionSource_.Reset();
    transitionListener_ = 0;
}

std::string ManagedEnvironment::ToString() const {
    std::string text = "Active Environment : " + _currentEnv + "\n\n";
    for (const Environment& environment : _environments) {
        text += "Environment : " + environment.name + ",";
        for (const Entry& entry : environment.entries) {
            text += "\n\t- " + TypeName(entry.type) + " = " + Describe(entry);
        }
        text += "\n\n";
    }
    return text;
}

// Shows the object's runtime type, which can differ from the type it is registered under.
std::string ManagedEnvironment::Describe(const Entry& entry) {
    IEnvironmentObject* object = entry.Live();
    if (object == nullptr) {
        return "null";
    }
    if (Engine::Object* engineObject = entry.handle.get()) {
        return engineObject->name() + " (" + TypeName(typeid(*engineObject)) + ")";
    }
    return TypeName(typeid(*object));
}

// The pointer leads into the vector, so adding or removing an environment invalidates it.
ManagedEnvironment::Environment* ManagedEnvironment::FindEnvironment(const std::string& name) {
    const auto found =
        std::find_if(_environments.begin(), _environments.end(),
                     [&name](const Environment& environment) { return environment.name == name; });
    return found != _environments.end() ? &*found : nullptr;
}

const ManagedEnvironment::Environment* ManagedEnvironment::FindEnvironment(const std::string& name) const {
    return const_cast<ManagedEnvironment*>(this)->FindEnvironment(name);
}

} // namespace Brambleton::Tools
