#include "engine/render/Texture.hpp"

#include "engine/render/Sprite.hpp"
#include "engine/resources/AssetStore.hpp"

#include <SDL.h>
#include <SDL_image.h>

namespace Engine {
namespace {

// One pixel layout for every texture, so pixel reads and GPU uploads need no per-format cases.
Result<std::unique_ptr<Texture>> FromDecoded(SDL_Surface* decoded, const std::string& name) {
    if (decoded == nullptr) {
        return Fail("cannot read the picture " + name + ": " + IMG_GetError());
    }
    // Pictures with alpha usually decode in that layout already; a large one is not copied again.
    if (decoded->format->format == SDL_PIXELFORMAT_RGBA32) {
        return std::make_unique<Texture>(decoded);
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (rgba == nullptr) {
        return Fail("cannot convert the picture " + name + ": " + SDL_GetError());
    }
    return std::make_unique<Texture>(rgba);
}

// A picture file loaded where a sprite is expected is the sprite of the whole picture.
Result<std::unique_ptr<Object>> LoadPicture(const std::filesystem::path& file, const std::string& path) {
    Result<std::unique_ptr<Texture>> texture = Texture::Load(file);
    if (!texture) {
        return Fail(texture.error());
    }
    (*texture)->SetName(std::filesystem::path(path).stem().string());
    return std::unique_ptr<Object>(Sprite::FromPicture(std::move(*texture)));
}

const bool pngLoader = AssetStore::RegisterLoader(".png", LoadPicture);
const bool jpgLoader = AssetStore::RegisterLoader(".jpg", LoadPicture);
const bool jpegLoader = AssetStore::RegisterLoader(".jpeg", LoadPicture);

} // namespace

Texture::Texture(SDL_Surface* pixels) : surface_(pixels), width_(pixels->w), height_(pixels->h) {}

Texture::~Texture() {
    SDL_FreeSurface(surface_);
}

Result<void> Texture::LoadPixels() const {
    return {};
}

Result<std::unique_ptr<Texture>> Texture::Load(const std::filesystem::path& file) {
    return FromDecoded(IMG_Load(file.string().c_str()), file.string());
}

Result<std::unique_ptr<Texture>> Texture::Decode(std::span<const std::uint8_t> bytes,
                                                 const std::string& name) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return FromDecoded(stream != nullptr ? IMG_Load_RW(stream, 1) : nullptr, name);
}

} // namespace Engine
