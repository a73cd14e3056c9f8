#pragma once
// An authored entry of a controller, identified by a GUIDSelect, that starts a player when played.
// `Container<>` is the common base; `Container<T>` starts players of type T.

#include "toolkit/core/guid/GUIDSelect.hpp"

#include "engine/core/Ref.hpp"

#include <string>

namespace Engine {
class GameObject;
}

namespace Brambleton::Tools {

template <typename T1, typename T2>
class Controller;

template <typename T = void>
class Container;

template <>
class Container<void> {
public:
    virtual ~Container() = default;

    // The entry's identity.
    GUIDSelect name;
    // Optional; derived containers say what it is for.
    Engine::Ref<Controller<void, void>> reference;

    const std::string& Id() const { return name.value; }
    std::string Name() const { return name.Name(); }
};

template <typename T>
class Container : public Container<> {
public:
    // Starts the entry under `obj` (the controller passes its own object), driving `player`: a fresh or
    // recycled player lent by the controller, its base state cleared. False when nothing was started; the
    // controller then takes the player back.
    virtual bool Play(Engine::GameObject* obj, T& player) = 0;
};

} // namespace Brambleton::Tools
