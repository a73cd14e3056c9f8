#pragma once
// Holds the mesh an object draws (with a MeshRenderer) and can be hit by (with a MeshCollider): an
// authored mesh asset, or one made at run time that this holder owns.

#include "engine/core/Ref.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/scene/Component.hpp"

#include <memory>

namespace Engine {

class MeshFilter : public Component {
public:
    Ref<Mesh> sharedMesh;

    // Gives the holder a new empty mesh of its own and returns it; the mesh it made before goes away
    // (references to it read as none) unless another user keeps a share of it; an authored one stays.
    Mesh* NewMesh();
    // The mesh this holder made, for a user that must keep it past the next NewMesh (a collider made
    // from it); none when the holder shows an authored mesh or none.
    std::shared_ptr<Mesh> OwnMesh() const { return sharedMesh.get() == ownMesh_.get() ? ownMesh_ : nullptr; }

private:
    std::shared_ptr<Mesh> ownMesh_;
};

} // namespace Engine
