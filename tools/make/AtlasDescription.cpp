/*
 * Turns an atlas description into the bytes of one PNG and of a JSON regions file. MakeAtlas lists
 * the pictures described under the source root, takes those that match each pattern, renders each
 * from its own description, then packs and encodes the lot. Problems in the description or in a
 * member picture travel as DescriptionError to the single catch, while packing and encoding errors
 * come back as results; each error it returns begins with the given name.
 */
#include "tools/make/AtlasDescription.hpp"

#include "tools/make/AtlasPacker.hpp"
#include "tools/make/Description.hpp"
#include "tools/make/PictureRenderer.hpp"
#include "tools/make/PngEncoder.hpp"

#include <algorithm>
#include <string_view>

namespace Brambleton::Nookfinder::Make {

namespace {

constexpr int kLargestAtlas = 2048; // what the smallest GPUs we run on take in one texture

constexpr std::string_view kPicture = ".picture.json";

// The content path of every picture described under the source folder ("Pictures/Common/HintIcon.png"
// for Pictures/Common/HintIcon.picture.json), sorted.
std::vector<std::string> DescribedPictures(const std::filesystem::path& sourceRoot) {
    std::vector<std::string> pictures;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceRoot)) {
        // The generic form has forward slashes on every platform, which Matches relies on to find
        // the end of a folder name.
        std::string name = std::filesystem::relative(entry.path(), sourceRoot).generic_string();
        if (entry.is_regular_file() && name.ends_with(kPicture)) {
            name.resize(name.size() - kPicture.size());
            pictures.push_back(name + ".png");
        }
    }
    // Directory iteration comes in no fixed order; sorting makes the order of the entries the same
    // on every run.
    std::sort(pictures.begin(), pictures.end());
    return pictures;
}

// A pattern where * stands for any part of one folder or file name.
bool Matches(std::string_view pattern, std::string_view path) {
    if (pattern.empty()) {
        return path.empty();
    }
    if (pattern.front() == '*') {
        // Tries every length for the star, none included, up to the next slash. "*.png" takes
        // "A.png" with one character, but on "Items/A.png" it reaches the slash after five and
        // gives up. The rest of the pattern is tried before the slash test, so that a pattern can
        // go on with "/" after a star.
        for (std::size_t taken = 0; taken <= path.size(); ++taken) {
            if (Matches(pattern.substr(1), path.substr(taken))) {
                return true;
            }
            if (taken < path.size() && path[taken] == '/') {
                break;
            }
        }
        return false;
    }
    return !path.empty() && pattern.front() == path.front() && Matches(pattern.substr(1), path.substr(1));
}

} // namespace

Engine::Result<AtlasFiles> MakeAtlas(const nlohmann::json& description, const std::string& name,
                                     const std::string& picture, const std::filesystem::path& sourceRoot) {
    std::vector<AtlasEntry> entries;
    int maxSize = kLargestAtlas;
    try {
        const Description root(description, "");
        root.AllowOnly({"maxSize", "pictures"});
        maxSize = root.Int("maxSize", kLargestAtlas);
        const Description patterns = root["pictures"];
        const std::vector<std::string> described = DescribedPictures(sourceRoot);
        PictureRenderer renderer(sourceRoot);
        for (std::size_t index = 0; index < patterns.Size(); ++index) {
            const Description entry = patterns.At(index);
            const std::string& pattern = entry.AsString();
            if (!pattern.ends_with(".png"))
                entry.Fail("must name .png pictures");
            bool found = false;
            for (const std::string& member : described) {
                // A picture that an earlier pattern already took is passed over, so no name enters
                // the atlas twice.
                if (!Matches(pattern, member) ||
                    std::any_of(entries.begin(), entries.end(),
                                [&](const AtlasEntry& e) { return e.name == member; }))
                    continue;
                found = true;
                // Swaps the four characters of ".png" for the description suffix, undoing what
                // DescribedPictures did.
                const std::string source = member.substr(0, member.size() - 4) + std::string(kPicture);
                auto json = ReadJsonFile(sourceRoot / source);
                // Read and render errors go through entry.Fail, so the message also says which
                // pattern asked for the picture.
                if (!json)
                    entry.Fail(json.error());
                auto canvas = renderer.Render(*json, source);
                if (!canvas)
                    entry.Fail(canvas.error());
                entries.push_back({member, {canvas->width(), canvas->height(), canvas->ToRgba8()}});
            }
            if (!found)
                entry.Fail("names no picture described here");
        }
    } catch (const DescriptionError& error) {
        return Engine::Fail(name + ": " + error.what());
    }
    auto atlas = PackAtlas(entries, maxSize);
    if (!atlas)
        return Engine::Fail(name + ": " + atlas.error());
    auto png = EncodePng(atlas->pixels);
    if (!png)
        return Engine::Fail(name + ": " + png.error());
    nlohmann::json regions = nlohmann::json::object();
    for (const AtlasRegion& region : atlas->regions) {
        // The packer measures y from the top, the regions file from the bottom: in an atlas 64
        // high, a picture 20 high at y 2 gets 64 - 2 - 20 = 42.
        regions[region.name] = {region.x, atlas->pixels.height - region.y - region.height, region.width,
                                region.height};
    }
    // The JSON library keeps object keys sorted, so the text doesn't depend on the order in which
    // regions were added.
    const std::string text = nlohmann::json{{"picture", picture}, {"regions", regions}}.dump(1) + "\n";
    return AtlasFiles{std::move(*png), std::vector<std::uint8_t>(text.begin(), text.end())};
}

} // namespace Brambleton::Nookfinder::Make
