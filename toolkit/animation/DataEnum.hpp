#pragma once
// An authored reference to one entry of a bank or list (or one parameter of an object's state machine):
// the bank or object, the entry's name and its position. Specialisations may derive the name.

#include "engine/core/Ref.hpp"

#include <string>

namespace Brambleton::Tools {

template <typename T>
class DataEnum {
public:
    virtual ~DataEnum() = default;

    bool init = false;
    Engine::Ref<T> item;
    // The selected entry's or parameter's name.
    std::string trigger;
    // The selected entry's position.
    int index = 0;

    virtual T* Item() const { return item.get(); }
    virtual void SetItem(T* value) { item = value; }
    virtual std::string Trigger() const { return trigger; }
    virtual void SetTrigger(std::string value) { trigger = std::move(value); }
    virtual int Index() const { return index; }
    virtual void SetIndex(int value) { index = value; }
};

} // namespace Brambleton::Tools
