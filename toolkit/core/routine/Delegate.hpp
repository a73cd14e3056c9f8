#pragma once
// A callable that knows what it calls: two delegates are equal when they run the same operation on the
// same object, so a registration can be found again and removed (as listener lists need) without
// comparing std::function objects.
//
//   auto step = Delegate<bool()>::Of<&Fade::Step>(this);               // a member function of an object
//   auto free = Delegate<bool()>::Of<&TickAll>();                      // a free function
//   auto wrapped = Delegate<bool()>::Wrap(this, [this] { return --frames > 0; }); // identity given
//
// A delegate of a member function of an engine object belongs to that object: OwnerGone() tells, without
// touching it, that the object has been destroyed, so holders drop the delegate instead of calling it.

#include "engine/core/Object.hpp"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Brambleton::Tools {

template <typename Signature>
class Delegate;

template <typename R, typename... Args>
class Delegate<R(Args...)> {
public:
    // Calls nothing; reads as false.
    Delegate() = default;

    template <auto Method, typename C>
    static Delegate Of(C* object) {
        Delegate made(object, &operationTag<Method>, &CallMember<Method, C>, nullptr);
        if constexpr (std::is_base_of_v<Engine::Object, C>) {
            made.owner_ = object != nullptr ? object->id() : Engine::ObjectId{};
            made.owned_ = object != nullptr;
        }
        return made;
    }
    template <auto Function>
    static Delegate Of() {
        return Delegate(nullptr, &operationTag<Function>, &CallFree<Function>, nullptr);
    }
    // Any callable, equal to every other one wrapped under the same identity (an address the caller owns,
    // typically the object the callable works on).
    template <typename F>
    static Delegate Wrap(const void* identity, F callable) {
        return Delegate(identity, &wrappedTag, &CallWrapped,
                        std::make_shared<const std::function<R(Args...)>>(std::move(callable)));
    }

    explicit operator bool() const { return call_ != nullptr; }
    bool OwnerGone() const { return owned_ && Engine::Object::Find(owner_) == nullptr; }
    R operator()(Args... args) const { return call_(*this, std::forward<Args>(args)...); }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.object_ == b.object_ && a.operation_ == b.operation_;
    }

private:
    using Call = R (*)(const Delegate&, Args...);

    Delegate(const void* object, const void* operation, Call call,
             std::shared_ptr<const std::function<R(Args...)>> wrapped)
        : object_(object), operation_(operation), call_(call), wrapped_(std::move(wrapped)) {}

    // One address per operation: what tells two member functions of one object apart. Writable, so that
    // no linker folds them together.
    template <auto Operation>
    static inline char operationTag = 0;
    static inline char wrappedTag = 0;

    template <auto Method, typename C>
    static R CallMember(const Delegate& self, Args... args) {
        return (static_cast<C*>(const_cast<void*>(self.object_))->*Method)(std::forward<Args>(args)...);
    }
    template <auto Function>
    static R CallFree(const Delegate&, Args... args) {
        return Function(std::forward<Args>(args)...);
    }
    static R CallWrapped(const Delegate& self, Args... args) {
        return (*self.wrapped_)(std::forward<Args>(args)...);
    }

    const void* object_ = nullptr;
    const void* operation_ = nullptr;
    Call call_ = nullptr;
    std::shared_ptr<const std::function<R(Args...)>> wrapped_; // shared, so copies never allocate
    Engine::ObjectId owner_;
    bool owned_ = false;
};

} // namespace Brambleton::Tools
