#pragma once
// State shared while one file is read: where we are (for error messages), references to resolve once
// every object exists, and how to reach objects and assets by path.

#include "engine/core/Object.hpp"
#include "engine/core/Result.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class GameObject;

using AssetSource = std::function<Result<Object*>(std::string_view path)>;

struct LoadContext {
    std::string file;
    std::string objectPath; // of the object being read, for messages
    // Looks up an object of the file being read by its path ("Root/Child", "." for a template's root).
    std::function<GameObject*(std::string_view path)> findObject;
    // Run once every object of the file exists; each names what it failed to resolve.
    std::vector<std::function<Result<void>()>> fixups;
    // Where asset paths lead when set (the files of a downloaded package); the asset store otherwise.
    AssetSource assets;

    // An asset (or a template's root object) by its path under the content folder, or in `assets`.
    Result<Object*> LoadAsset(std::string_view path) const;
    // "file: object: field: message".
    std::string Where(std::string_view field) const;
};

// Both halves count where `size_t` has only 32 bits (the browser build).
struct ObjectIdHash {
    std::size_t operator()(ObjectId id) const {
        return std::hash<std::uint64_t>{}((std::uint64_t{id.generation} << 32) | id.index);
    }
};

// Copies made by instantiation: references into the copied tree point into the copy.
struct CopyContext {
    std::unordered_map<ObjectId, Object*, ObjectIdHash> remap;

    Object* Map(Object* original) const {
        if (original == nullptr) {
            return nullptr;
        }
        const auto found = remap.find(original->id());
        return found != remap.end() ? found->second : original;
    }
};

} // namespace Engine
