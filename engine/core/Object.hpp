#pragma once
// Base of everything that has an identity in the engine: scene objects, components and assets.
// Every object owns a slot in the object table, so weak references can tell when it is gone.

#include <cstdint>
#include <string>

namespace Engine {

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0; // 0 never names a live object

    bool valid() const { return generation != 0; }
    friend bool operator==(ObjectId, ObjectId) = default;
};

class TypeInfo;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    // A number unique among live objects; never 0.
    std::uint64_t GetInstanceID() const { return (std::uint64_t{id_.generation} << 32) | id_.index; }

    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // The registered type of this object, or null for types that were never registered.
    const TypeInfo* typeInfo() const { return typeInfo_; }
    void SetTypeInfo(const TypeInfo* info) { typeInfo_ = info; }

    // Marked for destruction at the end of the frame; still usable until then.
    bool IsPendingDestroy() const { return pendingDestroy_; }
    void MarkPendingDestroy() { pendingDestroy_ = true; }

    // Looks up a live object by id; null once it has been destroyed.
    static Object* Find(ObjectId id);
    static std::size_t LiveCount();

private:
    std::string name_;
    const TypeInfo* typeInfo_ = nullptr;
    ObjectId id_;
    bool pendingDestroy_ = false;
};

} // namespace Engine
