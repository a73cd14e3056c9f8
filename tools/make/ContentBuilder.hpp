#pragma once
// Makes every picture (*.picture.json → .png, or .jpg for one that says "format": "jpeg") and sound
// (*.sound.json → .wav) under a source folder into an output folder with the same relative paths, or
// checks that the outputs are up to date.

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

    // The bytes one description makes, or an error naming the file and the place in it.
    struct Product {
        std::vector<std::uint8_t> bytes;
        std::string error;
        std::string extension; // of the output: ".png", ".jpg" or ".wav"
    };
    Product Make(const std::filesystem::path& description) const;

    // Relative paths of every description under the source folder, sorted.
    std::vector<std::filesystem::path> Descriptions() const;
    static std::filesystem::path OutputName(const std::filesystem::path& description,
                                            const std::string& extension);

private:
    std::filesystem::path sourceRoot_;
    std::filesystem::path outputRoot_;
};

} // namespace Brambleton::Nookfinder::Make
