/*
 * Decodes pictures into textures and manages how long their pixels stay in memory. Decoding yields
 * a Decoded, which pairs the pixels with the source they came from; FromDecoded hands both to a
 * texture. That source lets ReleasePixels drop the surface and LoadPixels bring it back. For
 * assets, the decoder returns a second step that builds the texture and its sprite, while the
 * loader tries the atlases first and otherwise runs both steps in a row.
 */
#include "engine/render/Texture.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/PictureEncoder.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteAtlas.hpp"
#include "engine/resources/AssetStore.hpp"

#include <SDL.h>

namespace Engine {
namespace {

// A picture file loaded where a sprite is expected is the sprite of the whole picture. The decoding may
// run on a worker thread while the file that names the picture is read.
Result<AssetStore::Finish> DecodePictureAsset(const std::filesystem::path& file, const std::string& path) {
    Result<Texture::Decoded> decoded = Texture::DecodeFile(file);
    if (!decoded) {
        return Fail(decoded.error());
    }
    // Decoded can be moved but not copied; holding it through a shared pointer keeps the lambda
    // below copyable.
    auto pixels = std::make_shared<Texture::Decoded>(std::move(*decoded));
    // The texture is made in this step and not during decoding, because textures belong to the
    // main thread. The step moves the pixels out, so it can be run only once. The name is the file
    // name without folder or extension: "Pictures/Common/HintIcon.png" gives "HintIcon".
    return AssetStore::Finish(
        [pixels, name = std::filesystem::path(path).stem().string()]() -> Result<std::unique_ptr<Object>> {
            std::unique_ptr<Texture> texture = Texture::FromDecoded(std::move(*pixels));
            texture->SetName(name);
            return std::unique_ptr<Object>(Sprite::FromPicture(std::move(texture)));
        });
}

// A picture packed into an atlas is drawn from its region there, and its own file is never decoded
// (nor fetched: the store prefetches the atlas's picture in its place).
Result<std::unique_ptr<Object>> LoadPicture(const std::filesystem::path& file, const std::string& path) {
    // There are three outcomes: an atlas error is logged and the picture's own file is used, a
    // packed sprite is returned at once, and a null sprite falls through to the own file.
    if (Result<std::unique_ptr<Sprite>> packed = SpriteAtlas::FindPicture(AssetStore::Current(), path);
        !packed) {
        Log::Error("drawing " + path + " from its own file: " + packed.error());
    } else if (*packed) {
        return std::unique_ptr<Object>(std::move(*packed));
    }
    Result<AssetStore::Finish> decoded = DecodePictureAsset(file, path);
    if (!decoded) {
        return Fail(decoded.error());
    }
    return (*decoded)();
}

} // namespace

// Reads every argument from the surface, so it must not be null.
Texture::Texture(SDL_Surface* pixels) : Texture(pixels, AllOpaque(*pixels)) {}

// The size is copied out of the surface, so width and height still answer while the pixels are let
// go.
Texture::Texture(SDL_Surface* pixels, bool opaque)
    : surface_(pixels), width_(pixels->w), height_(pixels->h), opaque_(opaque) {}

Texture::~Texture() {
    SDL_FreeSurface(surface_);
}

std::unique_ptr<Texture> Texture::Blank(int width, int height) {
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 255, 255, 255, 255));
    // Made without a source, so ReleasePixels leaves these pixels alone and anything drawn into
    // them is kept.
    return std::make_unique<Texture>(pixels);
}

void Texture::MarkChanged() {
    ++revision_;
    // The new pixels may have gained or lost transparency. The surface must be in memory here, as
    // it is read directly.
    opaque_ = AllOpaque(*surface_);
}

Result<std::vector<std::uint8_t>> Texture::EncodeToPNG() const {
    // The pixels may have been let go after an upload. Once decoded again they stay in memory
    // until the next ReleasePixels.
    if (Result<void> pixels = LoadPixels(); !pixels) {
        return Fail(pixels.error());
    }
    return EncodePng(*surface_);
}

Result<std::vector<std::uint8_t>> Texture::EncodeToJPG(int quality) const {
    if (Result<void> pixels = LoadPixels(); !pixels) {
        return Fail(pixels.error());
    }
    return EncodeJpeg(*surface_, quality);
}

// Where the pixels can be decoded from again: a file, or the encoded bytes kept, under the limits they
// were first read with.
struct Texture::Decoded::Source {
    std::filesystem::path file;
    std::vector<std::uint8_t> bytes;
    std::string name;
    // Not owned, so the limits must outlive every texture that may decode again.
    const PictureLimits* limits;

    Result<DecodedPicture> Decode() const {
        // An empty path marks a source made from bytes.
        return file.empty() ? DecodePicture(bytes, name, *limits) : DecodePictureFile(file, *limits);
    }
};

Texture::Decoded::Decoded(DecodedPicture picture, std::unique_ptr<Source> source)
    : picture_(std::move(picture)), source_(std::move(source)) {}

// Defined here, after Source, because destroying the unique pointer to it needs the complete type.
Texture::Decoded::Decoded(Decoded&& other) noexcept = default;

Texture::Decoded::~Decoded() = default;

Result<Texture::Decoded> Texture::Decoded::Read(std::unique_ptr<Source> source) {
    // Decoding comes before the source is moved into the result, and a failure drops the source
    // with it.
    Result<DecodedPicture> picture = source->Decode();
    if (!picture) {
        return Fail(picture.error());
    }
    return Decoded(std::move(*picture), std::move(source));
}

Result<Texture::Decoded> Texture::DecodeFile(const std::filesystem::path& file) {
    return Decoded::Read(std::make_unique<Decoded::Source>(
        Decoded::Source{file, {}, file.string(), &PictureLimits::Content()}));
}

Result<Texture::Decoded> Texture::DecodeBytes(std::vector<std::uint8_t> bytes, std::string name) {
    return Decoded::Read(std::make_unique<Decoded::Source>(
        Decoded::Source{{}, std::move(bytes), std::move(name), &PictureLimits::Downloaded()}));
}

std::unique_ptr<Texture> Texture::FromDecoded(Decoded decoded) {
    // The surface passes from the decoded picture to the texture, whose destructor frees it. The
    // opacity found while decoding is reused, which spares another pass over the pixels. The
    // constructor is private, so make_unique cannot call it.
    std::unique_ptr<Texture> texture(new Texture(decoded.picture_.pixels.release(), decoded.picture_.opaque));
    texture->source_ = std::move(decoded.source_);
    return texture;
}

Result<std::unique_ptr<Texture>> Texture::Load(const std::filesystem::path& file) {
    Result<Decoded> decoded = DecodeFile(file);
    if (!decoded) {
        return Fail(decoded.error());
    }
    return FromDecoded(std::move(*decoded));
}

Result<std::unique_ptr<Texture>> Texture::Decode(std::span<const std::uint8_t> bytes,
                                                 const std::string& name) {
    // The span only borrows the bytes, so they are copied for the source to keep.
    Result<Decoded> decoded = DecodeBytes({bytes.begin(), bytes.end()}, name);
    if (!decoded) {
        return Fail(decoded.error());
    }
    return FromDecoded(std::move(*decoded));
}

Result<void> Texture::LoadPixels() const {
    if (surface_ != nullptr) {
        return {};
    }
    // A null surface implies a source, since ReleasePixels clears the surface only when there is
    // one. After a failure the surface stays null and a later call tries again.
    Result<DecodedPicture> picture = source_->Decode();
    if (!picture) {
        return Fail(picture.error());
    }
    // The file may have been replaced in the meantime. Sprite rectangles and texture coordinates
    // are worked out from the stored size, so pixels of another size are refused.
    if (picture->pixels->w != width_ || picture->pixels->h != height_) {
        return Fail("the picture " + source_->name + " changed size since it was first read");
    }
    surface_ = picture->pixels.release();
    return {};
}

void Texture::ReleasePixels() const {
    // Pixels without a source could not be brought back. A repeated call does no harm, as
    // SDL_FreeSurface ignores null.
    if (source_ != nullptr) {
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
}

void RegisterTexture() {
    AssetStore::RegisterDecoder(".png", DecodePictureAsset);
    AssetStore::RegisterDecoder(".jpg", DecodePictureAsset);
    AssetStore::RegisterDecoder(".jpeg", DecodePictureAsset);
    // The loaders after the decoders, which would otherwise serve as the loaders too.
    AssetStore::RegisterLoader(".png", LoadPicture);
    AssetStore::RegisterLoader(".jpg", LoadPicture);
    AssetStore::RegisterLoader(".jpeg", LoadPicture);
}

} // namespace Engine
