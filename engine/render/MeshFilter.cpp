#include "engine/render/MeshFilter.hpp"

#include "engine/data/Reflect.hpp"

namespace Engine {
namespace {

const auto registration =
    Reflect<MeshFilter>("MeshFilter").Base<Component>().Field("sharedMesh", &MeshFilter::sharedMesh);

} // namespace

Mesh* MeshFilter::NewMesh() {
    ownMesh_ = std::make_shared<Mesh>();
    ownMesh_->SetName(name() + " mesh");
    sharedMesh = ownMesh_.get();
    return ownMesh_.get();
}

} // namespace Engine
