#pragma once
// A decoded picture (PNG or JPEG) as RGBA pixels; each render target makes its own GPU copy on first use,
// so a texture never depends on which window or off-screen target draws it. A texture that knows where
// its pixels came from (a file, encoded bytes) lets them go once they are uploaded and decodes them again
// when a target needs them after losing its GPU copies; one made from pixels in memory keeps them.

#include "engine/core/Object.hpp"
#include "engine/core/Result.hpp"
#include "engine/render/PictureDecoder.hpp"
#include "engine/render/PictureEncoder.hpp"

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

    // A picture's pixels, decoded and waiting to become a texture, with what they can be decoded from again.
    class Decoded {
    public:
        Decoded(Decoded&& other) noexcept;
        Decoded& operator=(Decoded&&) = delete;
        ~Decoded();

    private:
        friend class Texture;
        struct Source;
        Decoded(DecodedPicture picture, std::unique_ptr<Source> source);
        static Result<Decoded> Read(std::unique_ptr<Source> source);

        DecodedPicture picture_;
        std::unique_ptr<Source> source_;
    };

    // Decodes a content picture file; the error names the file and what went wrong. Touches nothing
    // shared, so it may run on a worker thread while the main thread goes on.
    static Result<Decoded> DecodeFile(const std::filesystem::path& file);
    // Decodes the bytes of a picture from outside (a download, a package, a stored download) under the
    // limits for such pictures, keeping the bytes to decode them again; `name` is used in messages. May
    // run on a worker thread too.
    static Result<Decoded> DecodeBytes(std::vector<std::uint8_t> bytes, std::string name);
    // The texture of a decoded picture, on the main thread (textures are engine objects).
    static std::unique_ptr<Texture> FromDecoded(Decoded decoded);
    // Decoding and making the texture at once.
    static Result<std::unique_ptr<Texture>> Load(const std::filesystem::path& file);
    static Result<std::unique_ptr<Texture>> Decode(std::span<const std::uint8_t> bytes,
                                                   const std::string& name);

    // A picture of one colour (opaque white), to be replaced or drawn into.
    static std::unique_ptr<Texture> Blank(int width, int height);

    // The picture as the bytes of a PNG file, or of a JPEG file of that quality (1 to 100).
    Result<std::vector<std::uint8_t>> EncodeToPNG() const;
    Result<std::vector<std::uint8_t>> EncodeToJPG(int quality = kJpegQuality) const;

    // Called after the pixels of surface() were changed in place (a video frame): render targets upload
    // them again.
    void MarkChanged();
    std::uint32_t revision() const { return revision_; }

    int width() const { return width_; }
    int height() const { return height_; }
    // Every pixel fully covers what lies beneath, so the picture can be copied without blending.
    bool opaque() const { return opaque_; }
    // The decoded pixels, rows from the top; null while they are let go.
    SDL_Surface* surface() const { return surface_; }
    // Makes sure the decoded pixels are in memory, decoding them again if they were let go.
    Result<void> LoadPixels() const;
    // Lets the decoded pixels go when they can be decoded again (nothing happens otherwise).
    void ReleasePixels() const;
    // Its pixels come from a file or encoded bytes, and so never change.
    bool fromSource() const { return source_ != nullptr; }

private:
    Texture(SDL_Surface* pixels, bool opaque);

    mutable SDL_Surface* surface_;
    int width_;
    int height_;
    bool opaque_;
    std::unique_ptr<Decoded::Source> source_;
    std::uint32_t revision_ = 0;
};

} // namespace Engine
