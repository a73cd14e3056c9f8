#include "engine/render/Drawable.hpp"

namespace Engine {
namespace {

std::vector<Drawable*>& Registry() {
    static std::vector<Drawable*> drawables;
    return drawables;
}

std::uint64_t nextCreationOrder = 0;

} // namespace

Drawable::Drawable() : creationOrder_(nextCreationOrder++) {}

Drawable::~Drawable() {
    Unregister();
}

const std::vector<Drawable*>& Drawable::registered() {
    return Registry();
}

void Drawable::Register() {
    if (slot_ != SIZE_MAX) {
        return;
    }
    slot_ = Registry().size();
    Registry().push_back(this);
}

// Order in the registry does not matter (the pass sorts), so the last entry fills the gap.
void Drawable::Unregister() {
    if (slot_ == SIZE_MAX) {
        return;
    }
    auto& drawables = Registry();
    drawables[slot_] = drawables.back();
    drawables[slot_]->slot_ = slot_;
    drawables.pop_back();
    slot_ = SIZE_MAX;
}

} // namespace Engine
