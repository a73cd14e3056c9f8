/*
 * Makes AssetStore able to load .txt files, each read whole into a TextAsset.
 */
#include "engine/resources/TextAsset.hpp"

#include "engine/io/FileIO.hpp"
#include "engine/resources/AssetStore.hpp"

namespace Engine {

void RegisterTextAsset() {
    AssetStore::RegisterLoader(
        ".txt", [](const std::filesystem::path& file, const std::string&) -> Result<std::unique_ptr<Object>> {
            Result<std::string> text = ReadAllText(file);
            if (!text) {
                // The read error is passed on unchanged, without the content path that the loader
                // ignores.
                return Fail(text.error());
            }
            return std::unique_ptr<Object>(std::make_unique<TextAsset>(std::move(*text)));
        });
}

} // namespace Engine
