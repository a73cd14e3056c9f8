#pragma once
// Draws picture descriptions (*.picture.json) onto a canvas. Figures that "use" and "scatter" name are
// figure descriptions (*.figure.json) found by their path under the content source folder.

#include "engine/core/Result.hpp"
#include "tools/make/Canvas.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>

namespace Brambleton::Nookfinder::Make {

class PictureRenderer {
public:
    explicit PictureRenderer(std::filesystem::path sourceRoot);

    // `name` stands for the description in error messages.
    Engine::Result<Canvas> Render(const nlohmann::json& picture, const std::string& name);

    // Parsed once and kept: a figure is typically used many times in one picture.
    const nlohmann::json& Figure(const std::string& path);

private:
    std::filesystem::path sourceRoot_;
    std::map<std::string, nlohmann::json> figures_;
};

// Reads a JSON file, or says why it cannot.
Engine::Result<nlohmann::json> ReadJsonFile(const std::filesystem::path& file);

} // namespace Brambleton::Nookfinder::Make
