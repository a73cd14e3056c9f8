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
    // (references to it read as none), an authored one stays.
    Mesh* NewMesh();

private:
    std::unique_ptr<Mesh> ownMesh_;
};

} // namespace Engine
