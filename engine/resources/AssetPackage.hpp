#pragma once
// A downloaded asset package: an archive (tar or zip, read with libarchive) of one folder named after
// the package, holding data only: templates and data assets in JSON, pictures and sounds. Nothing in it
// runs; its templates are read through the type registry and instantiate only registered types, and their
// asset paths lead only to files of the same package.
//
// Opening checks the whole archive before anything is used: every entry a regular file (or the folder)
// directly inside "<name>/", every file name plain, every kind of file known, within the size caps. Any
// breach refuses the package and names the entry.

#include "engine/core/Object.hpp"
#include "engine/core/Result.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

class AssetPackage : public Object {
public:
    // Names of template files end with this.
    static constexpr std::string_view kTemplateExtension = ".template.json";
    static constexpr std::size_t kMaxEntries = 512;
    static constexpr std::size_t kMaxBytes = 64u << 20;

    ~AssetPackage() override;

    static Result<std::unique_ptr<AssetPackage>> Open(const std::filesystem::path& file,
                                                      const std::string& name);

    // The files of the package, in archive order, by their plain names.
    const std::vector<std::string>& assetNames() const { return names_; }
    // The first file whose name holds the template extension; empty when there is none.
    std::string FirstTemplate() const;

    // A picture (as the sprite of the whole picture), sound, text or data asset of the package, loaded on
    // first use and owned by the package.
    Result<Object*> LoadAsset(std::string_view name);
    // The root of one of the package's templates, owned by the package; Instantiate makes the copies.
    Result<GameObject*> LoadTemplate(std::string_view name);

private:
    AssetPackage() = default;
    Result<std::unique_ptr<Object>> ReadJson(std::string_view name);

    std::vector<std::string> names_;
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> files_;
    std::map<std::string, std::unique_ptr<Object>, std::less<>> loaded_;
    std::vector<std::string> loading_; // JSON files being read, against files that refer to themselves
};

} // namespace Engine
