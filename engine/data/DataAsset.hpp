#pragma once
// Base of authored data assets: records of settings loaded from a JSON file through the type registry.

#include "engine/core/Object.hpp"

namespace Engine {

class DataAsset : public Object {
public:
    // Called once after the fields were read (or after a run-time creation).
    virtual void OnLoaded() {}
};

// Makes a data asset of the registered type at run time; the asset store keeps it.
DataAsset* CreateDataAsset(const TypeInfo& type);

} // namespace Engine
