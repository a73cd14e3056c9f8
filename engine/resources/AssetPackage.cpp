/*
 * Unpacks a whole archive into memory and turns its files into assets on demand. Open walks the
 * entries once and gives back a package only if each passes the checks; files_ then holds raw
 * bytes by plain name, and names_ the archive order. LoadAsset decodes from files_ and keeps the
 * result in loaded_, so a second request returns the same object. For JSON it goes through
 * ReadJson, which hands LoadAsset back to the readers for the paths they meet, so loading can
 * recurse; loading_ stops cycles.
 */
#include "engine/resources/AssetPackage.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/VorbisDecoder.hpp"
#include "engine/audio/WavDecoder.hpp"
#include "engine/data/JsonText.hpp"
#include "engine/data/ObjectReader.hpp"
#include "engine/io/SafeNames.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"
#include "engine/resources/TextAsset.hpp"
#include "engine/scene/GameObject.hpp"

#include <archive.h>
#include <archive_entry.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace Engine {
namespace {

enum class Kind { Unknown, Json, Picture, Sound, Text };

bool EndsWith(std::string_view text, std::string_view end) {
    // The size test must come first: for a text shorter than the ending the subtraction would wrap
    // round and substr would throw.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Matching is by exact case, so "a.PNG" is Unknown. A name ending in ".template.json" counts as
// Json; ReadJson tells templates from data by content.
Kind KindOf(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Kind>, 7> kinds{{{".json", Kind::Json},
                                                                             {".png", Kind::Picture},
                                                                             {".jpg", Kind::Picture},
                                                                             {".jpeg", Kind::Picture},
                                                                             {".wav", Kind::Sound},
                                                                             {".ogg", Kind::Sound},
                                                                             {".txt", Kind::Text}}};
    for (const auto& [extension, kind] : kinds) {
        if (EndsWith(name, extension)) {
            return kind;
        }
    }
    return Kind::Unknown;
}

struct ArchiveReader {
    archive* handle = archive_read_new();
    ~ArchiveReader() { archive_read_free(handle); }

    // libarchive's reason for its last failure; it gives none for some damaged archives.
    std::string Error() const {
        const char* text = archive_error_string(handle);
        return text != nullptr
                   ? std::string(text)
                   : "a damaged archive (libarchive error " + std::to_string(archive_errno(handle)) + ")";
    }
};

// The plain file name of an entry of the package's folder, or an error naming what is wrong with it.
Result<std::string> FileNameOf(std::string_view path, const std::string& package) {
    // The slash is part of the prefix, so for package "pack" the path "pack/hero.png" gives
    // "hero.png", while "pack2/hero.png" is refused.
    const std::string folder = package + "/";
    if (path.substr(0, folder.size()) != folder) {
        return Fail("a file outside the package's folder: '" + std::string(path) + "'");
    }
    const std::string_view name = path.substr(folder.size());
    if (!IsPlainFileName(name)) {
        return Fail("not a plain file name: '" + std::string(path) + "'");
    }
    if (KindOf(name) == Kind::Unknown) {
        return Fail("an unknown kind of file: '" + std::string(path) + "'");
    }
    return std::string(name);
}

} // namespace

AssetPackage::~AssetPackage() = default;

Result<std::unique_ptr<AssetPackage>> AssetPackage::Open(const std::filesystem::path& file,
                                                         const std::string& name) {
    const auto refuse = [&](const std::string& why) {
        return Fail("package " + name + " (" + file.string() + "): " + why);
    };
    if (!IsPlainFileName(name)) {
        return refuse("not a plain package name");
    }
    // Frees the libarchive handle on every return below, refusals included.
    ArchiveReader reader;
    archive_read_support_format_tar(reader.handle);
    archive_read_support_format_zip(reader.handle);
    archive_read_support_filter_gzip(reader.handle);
    if (archive_read_open_filename(reader.handle, file.string().c_str(), 64 * 1024) != ARCHIVE_OK) {
        return refuse(reader.Error());
    }
    // The constructor is private, which rules out make_unique. Until the final return this pointer
    // owns the half-filled package, so a refusal discards everything read so far.
    std::unique_ptr<AssetPackage> package(new AssetPackage());
    package->SetName(name);
    std::size_t total = 0;
    archive_entry* entry = nullptr;
    int status = ARCHIVE_OK;
    while ((status = archive_read_next_header(reader.handle, &entry)) == ARCHIVE_OK) {
        const char* rawPath = archive_entry_pathname(entry);
        // A null path becomes an empty one, which can't pass as lying in the folder. The view
        // points into the entry, which libarchive reuses for the next header, so names that are
        // kept are copied.
        const std::string_view path = rawPath != nullptr ? rawPath : "";
        // Only the package's own folder is skipped, with or without a trailing slash. A folder
        // inside it falls through to the next check and refuses the package.
        if (archive_entry_filetype(entry) == AE_IFDIR && (path == name || path == name + "/")) {
            continue;
        }
        // A hard link can carry the regular file type, so it is asked for separately.
        if (archive_entry_filetype(entry) != AE_IFREG || archive_entry_hardlink(entry) != nullptr) {
            return refuse("not a regular file: '" + std::string(path) + "'");
        }
        Result<std::string> fileName = FileNameOf(path, name);
        if (!fileName) {
            return refuse(fileName.error());
        }
        // Tested before the name is added, so a package holds at most kMaxEntries files; the
        // folder entry isn't counted.
        if (package->files_.contains(*fileName) || package->names_.size() >= kMaxEntries) {
            return refuse("a repeated file or too many files at '" + std::string(path) + "'");
        }
        std::vector<std::uint8_t> bytes;
        std::array<std::uint8_t, 64 * 1024> chunk{};
        la_ssize_t read = 0;
        while ((read = archive_read_data(reader.handle, chunk.data(), chunk.size())) > 0) {
            total += static_cast<std::size_t>(read);
            // The total runs over the unpacked bytes of all entries, not the archive's size, and
            // is tested before each chunk is stored. A small archive that expands hugely is thus
            // stopped at most one chunk past the cap.
            if (total > kMaxBytes) {
                return refuse("more than " + std::to_string(kMaxBytes) + " bytes");
            }
            bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + read);
        }
        // Zero is the normal end of an entry; negative values are libarchive's failures and
        // warnings, and both refuse the package.
        if (read < 0) {
            return refuse(reader.Error());
        }
        package->names_.push_back(*fileName);
        package->files_.emplace(*fileName, std::move(bytes));
    }
    // The loop stops at any status but ARCHIVE_OK. Only ARCHIVE_EOF means that every entry was
    // seen; a warning on a header refuses the package too.
    if (status != ARCHIVE_EOF) {
        return refuse(reader.Error());
    }
    return package;
}

std::string AssetPackage::FirstTemplate() const {
    for (const std::string& name : names_) {
        if (name.find(kTemplateExtension) != std::string::npos) {
            return name;
        }
    }
    return {};
}

Result<Object*> AssetPackage::LoadAsset(std::string_view name) {
    if (const auto found = loaded_.find(name); found != loaded_.end()) {
        return found->second.get();
    }
    const auto file = files_.find(name);
    if (file == files_.end()) {
        return Fail("package " + this->name() + " has no file '" + std::string(name) + "'");
    }
    const std::string displayName = this->name() + "/" + std::string(name);
    const std::vector<std::uint8_t>& bytes = file->second;
    std::unique_ptr<Object> asset;
    switch (KindOf(name)) {
    case Kind::Picture: {
        Result<std::unique_ptr<Texture>> texture = Texture::Decode(bytes, displayName);
        if (!texture) {
            return Fail(texture.error());
        }
        asset = Sprite::FromPicture(std::move(*texture));
        break;
    }
    case Kind::Sound: {
        Result<PcmData> pcm = EndsWith(name, ".wav") ? DecodeWav(bytes) : DecodeVorbis(bytes);
        if (!pcm) {
            return Fail(displayName + ": " + pcm.error());
        }
        asset = std::make_unique<AudioClip>(std::move(*pcm));
        break;
    }
    case Kind::Text:
        asset = std::make_unique<TextAsset>(std::string(bytes.begin(), bytes.end()));
        break;
    case Kind::Json: {
        // If a.json refers to b.json and that to a.json, loading_ holds both names when a.json is
        // asked for again, and the load fails here instead of recursing without end. The cache
        // can't catch this, as an asset enters loaded_ only once complete.
        if (std::find(loading_.begin(), loading_.end(), name) != loading_.end()) {
            return Fail(displayName + ": refers to itself");
        }
        loading_.emplace_back(name);
        Result<std::unique_ptr<Object>> read = ReadJson(name);
        // Popped before the result is looked at, so a failed read doesn't leave its name behind
        // and make a later try look like a cycle.
        loading_.pop_back();
        if (!read) {
            return Fail(read.error());
        }
        asset = std::move(*read);
        break;
    }
    case Kind::Unknown:
        return Fail(displayName + ": an unknown kind of file");
    }
    // The object's name drops the last extension only: "door.template.json" becomes
    // "door.template". The cache key below stays the full file name, so "hero.png" and "hero.wav"
    // don't clash.
    asset->SetName(std::filesystem::path(name).stem().string());
    Object* kept = asset.get();
    loaded_.emplace(std::string(name), std::move(asset));
    return kept;
}

Result<std::unique_ptr<Object>> AssetPackage::ReadJson(std::string_view name) {
    // The name must be in files_, as the lookup isn't checked here; LoadAsset has made sure of it.
    const std::vector<std::uint8_t>& bytes = files_.find(name)->second;
    const std::string displayName = this->name() + "/" + std::string(name);
    Result<nlohmann::json> parsed =
        ParseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!parsed) {
        return Fail(displayName + ": " + parsed.error());
    }
    const nlohmann::json& data = *parsed;
    // Captures the package itself, so it may be called only while the package lives.
    const AssetSource inPackage = [this](std::string_view path) { return LoadAsset(path); };
    // The top-level "object" key decides: {"object": ...} is read as a template, while {"speed":
    // 3} or an array goes to the data asset reader.
    if (!data.is_object() || !data.contains("object")) {
        return ReadDataAsset(data, displayName, inPackage);
    }
    Result<std::unique_ptr<GameObject>> root = ReadTemplate(data, displayName, inPackage);
    if (!root) {
        return Fail(root.error());
    }
    return std::unique_ptr<Object>(std::move(*root));
}

Result<GameObject*> AssetPackage::LoadTemplate(std::string_view name) {
    Result<Object*> original = LoadAsset(name);
    if (!original) {
        return Fail(original.error());
    }
    // A picture or data asset asked for as a template gives an error here, yet stays loaded for
    // later LoadAsset calls.
    auto* root = dynamic_cast<GameObject*>(*original);
    if (root == nullptr) {
        return Fail("package " + this->name() + ": '" + std::string(name) + "' is not a template");
    }
    return root;
}

} // namespace Engine
