/*
 * Keeps the shared list of enabled 2D colliders, separate from the 3D one, and gives the depth of
 * each shape's plane. Enabling appends, while disabling or destruction removes, so the list holds
 * plain pointers without owning them.
 */
#include "engine/physics/Collider2D.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/Transform.hpp"

#include <algorithm>

namespace Engine {
namespace {

// The list is built on first use, so it exists before the first collider is added.
std::vector<Collider2D*>& Registry() {
    static std::vector<Collider2D*> colliders;
    return colliders;
}

} // namespace

// A collider torn down without its OnDisable (engine shutdown) must not stay listed.
Collider2D::~Collider2D() {
    std::erase(Registry(), this);
}

void Collider2D::OnEnable() {
    Registry().push_back(this);
}

void Collider2D::OnDisable() {
    std::erase(Registry(), this);
}

float Collider2D::worldZ() const {
    return transform()->position().z;
}

const std::vector<Collider2D*>& Collider2D::enabledColliders() {
    return Registry();
}

void RegisterCollider2D() {
    Reflect<Collider2D>("Collider2D")
        .Base<Component>()
        .Field("isTrigger", &Collider2D::isTrigger)
        .Field("offset", &Collider2D::offset);
}

} // namespace Engine
