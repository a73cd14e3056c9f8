/*
 * Gives each live object a table slot and an id made of the slot's index and generation.
 * Constructing an Object takes a slot and destroying it gives the slot back. Find compares
 * generations, so an id kept after its object is gone yields null even when the slot is in use
 * again.
 */
#include "engine/core/Object.hpp"

#include <vector>

namespace Engine {
namespace {

// Slots are reused through a free list; each reuse bumps the generation so stale ids find nothing.
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
    std::uint32_t nextFree = 0;
};

struct ObjectTable {
    std::vector<Slot> slots;
    std::uint32_t firstFree = UINT32_MAX;
    std::size_t live = 0;

    ObjectId Add(Object* object) {
        std::uint32_t index;
        if (firstFree != UINT32_MAX) {
            index = firstFree;
            firstFree = slots[index].nextFree;
        } else {
            index = static_cast<std::uint32_t>(slots.size());
            slots.emplace_back();
        }
        slots[index].object = object;
        ++live;
        return {index, slots[index].generation};
    }

    // Removing {0, 1} leaves slot 0 at generation 2, so the next object gets {0, 2}. After
    // UINT32_MAX the generation restarts at 1, as 0 is kept for ids that name nothing.
    void Remove(ObjectId id) {
        Slot& slot = slots[id.index];
        slot.object = nullptr;
        slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
        slot.nextFree = firstFree;
        firstFree = id.index;
        --live;
    }

    Object* Find(ObjectId id) const {
        if (id.index >= slots.size()) {
            return nullptr;
        }
        const Slot& slot = slots[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
};

// Built on first use, so objects made during static initialization find it ready.
ObjectTable& Table() {
    static ObjectTable table;
    return table;
}

} // namespace

Object::Object() : id_(Table().Add(this)) {}

Object::~Object() {
    Table().Remove(id_);
}

Object* Object::Find(ObjectId id) {
    return Table().Find(id);
}

std::size_t Object::LiveCount() {
    return Table().live;
}

} // namespace Engine
