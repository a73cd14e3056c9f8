#pragma once
// A decoded picture (PNG or JPEG), kept as RGBA pixels in memory; each render target makes its own GPU copy
// on first use, so a texture never depends on which window or off-screen target draws it.

#include "engine/core/Object.hpp"
#include "engine/core/Result.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct SDL_Surface;

namespace Engine {

class Texture : public Object {
public:
    // Takes ownership of the surface, converted to RGBA bytes.
    explicit Texture(SDL_Surface* pixels);
    ~Texture() override;

    // Decodes a picture file; the error names the file and what went wrong.
    static Result<std::unique_ptr<Texture>> Load(const std::filesystem::path& file);
    // Decodes picture bytes (a download, a stored file); `name` is used in messages.
    static Result<std::unique_ptr<Texture>> Decode(std::span<const std::uint8_t> bytes,
                                                   const std::string& name);

    // A picture of one colour (opaque white), to be replaced or drawn into.
    static std::unique_ptr<Texture> Blank(int width, int height);

    // The picture as the bytes of a PNG file, or of a JPEG file of that quality (1 to 100).
    Result<std::vector<std::uint8_t>> EncodeToPNG() const;
    Result<std::vector<std::uint8_t>> EncodeToJPG(int quality = 75) const;

    // Called after the pixels of surface() were changed in place (a video frame): render targets upload
    // them again.
    void MarkChanged() { ++revision_; }
    std::uint32_t revision() const { return revision_; }

    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Surface* surface() const { return surface_; }

private:
    SDL_Surface* surface_;
    int width_;
    int height_;
    std::uint32_t revision_ = 0;
};

} // namespace Engine
