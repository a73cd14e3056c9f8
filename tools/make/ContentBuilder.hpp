#pragma once
// Makes every picture (*.picture.json → .png, or .jpg for one that says "format": "jpeg"), sound
// (*.sound.json → .wav) and atlas (*.atlas.json → .png and .atlas) under a source folder into an output
// folder with the same relative paths, or checks that the outputs are up to date.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Brambleton::Nookfinder::Make {

struct BuildReport {
    std::vector<std::string> written;  // relative output paths
    std::vector<std::string> outdated; // checking: missing or different outputs
    std::vector<std::string> errors;   // descriptions that could not be made, with the reason
    bool ok() const { return outdated.empty() && errors.empty(); }
};

class ContentBuilder {
public:
    ContentBuilder(std::filesystem::path sourceRoot, std::filesystem::path outputRoot);

    // Descriptions are made in parallel; the report lists them in path order.
    BuildReport Build(bool checkOnly) const;

    // A file one description makes, at its path relative to the output folder.
    struct Output {
        std::filesystem::path path;
        std::vector<std::uint8_t> bytes;
        std::filesystem::path replaces; // a file of another format it takes the place of, if any
    };
    // The files one description makes (an atlas makes its picture and its regions), or an error naming
    // the file and the place in it.
    struct Product {
        std::vector<Output> outputs;
        std::string error;
    };
    Product Make(const std::filesystem::path& description) const;

    // Relative paths of every description under the source folder, sorted.
    std::vector<std::filesystem::path> Descriptions() const;
    // The description's path with the extension of an output in place of its own suffix.
    static std::filesystem::path OutputName(const std::filesystem::path& description,
                                            const std::string& extension);

private:
    std::filesystem::path sourceRoot_;
    std::filesystem::path outputRoot_;
};

} // namespace Brambleton::Nookfinder::Make
