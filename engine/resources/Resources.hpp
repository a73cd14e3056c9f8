#pragma once
// Lookup of built-in resources by path under content/Resources, without extension ("AudioPool",
// "Translations/TranslationsAsset"), one at a time or a whole folder.

#include "engine/core/Object.hpp"

#include <string_view>
#include <vector>

namespace Engine {

class Resources {
public:
    // The resource at the path, or null when there is none; a file that exists but cannot be read is
    // logged as an error.
    static Object* Load(std::string_view path);
    template <typename T>
    static T* Load(std::string_view path) {
        return dynamic_cast<T*>(Load(path));
    }

    // Every resource directly in the folder, by file name.
    static std::vector<Object*> LoadAll(std::string_view folder);
    template <typename T>
    static std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> found;
        for (Object* object : LoadAll(folder)) {
            if (T* match = dynamic_cast<T*>(object)) {
                found.push_back(match);
            }
        }
        return found;
    }
};

} // namespace Engine
