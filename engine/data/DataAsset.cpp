/*
 * Makes an asset of a type, or returns null if that type is no DataAsset, and hands it to the
 * current store before OnLoaded runs.
 */
#include "engine/data/DataAsset.hpp"

#include "engine/data/TypeInfo.hpp"
#include "engine/resources/AssetStore.hpp"

namespace Engine {

DataAsset* CreateDataAsset(const TypeInfo& type) {
    std::unique_ptr<Object> made = type.CreateAsset();
    auto* asset = dynamic_cast<DataAsset*>(made.get());
    if (asset == nullptr) {
        return nullptr;
    }
    asset->SetTypeInfo(&type);
    asset->SetName(type.name());
    AssetStore::Current().Adopt(std::move(made));
    asset->OnLoaded();
    return asset;
}

} // namespace Engine
