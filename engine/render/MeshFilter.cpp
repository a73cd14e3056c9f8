/*
 * Makes meshes that the holder owns through ownMesh_, while sharedMesh refers to them, and
 * registers sharedMesh for reflection.
 */
#include "engine/render/MeshFilter.hpp"

#include "engine/data/Reflect.hpp"

namespace Engine {

Mesh* MeshFilter::NewMesh() {
    ownMesh_ = std::make_shared<Mesh>();
    ownMesh_->SetName(name() + " mesh");
    sharedMesh = ownMesh_.get();
    return ownMesh_.get();
}

void RegisterMeshFilter() {
    Reflect<MeshFilter>("MeshFilter").Base<Component>().Field("sharedMesh", &MeshFilter::sharedMesh);
}

} // namespace Engine
