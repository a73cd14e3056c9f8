#include "engine/render/Texture.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteAtlas.hpp"
#include "engine/resources/AssetStore.hpp"

#include <SDL.h>
#include <SDL_image.h>

namespace Engine {
namespace {

bool AllOpaque(const SDL_Surface* pixels) {
    for (int row = 0; row < pixels->h; ++row) {
        const Uint8* bytes = static_cast<const Uint8*>(pixels->pixels) + row * pixels->pitch;
        for (int column = 0; column < pixels->w; ++column) {
            if (bytes[column * 4 + 3] != 255) {
                return false;
            }
        }
    }
    return true;
}

// A decoded layout that cannot hold a transparent pixel (a JPEG's RGB, say) needs no scan for one.
bool OpaqueLayout(const SDL_Surface* decoded) {
    return !SDL_ISPIXELFORMAT_ALPHA(decoded->format->format) &&
           !SDL_ISPIXELFORMAT_INDEXED(decoded->format->format) &&
           !SDL_HasColorKey(const_cast<SDL_Surface*>(decoded));
}

// One pixel layout for every texture, so pixel reads and GPU uploads need no per-format cases.
Result<SDL_Surface*> ToRgba(SDL_Surface* decoded, const std::string& name) {
    if (decoded == nullptr) {
        return Fail("cannot read the picture " + name + ": " + IMG_GetError());
    }
    // Pictures with alpha usually decode in that layout already; a large one is not copied again.
    if (decoded->format->format == SDL_PIXELFORMAT_RGBA32) {
        return decoded;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (rgba == nullptr) {
        return Fail("cannot convert the picture " + name + ": " + SDL_GetError());
    }
    return rgba;
}

// SDL_image sets up each format's library on first use without a lock; doing it once here, under the
// guard of a function's static, keeps two decoding threads from doing it at the same time.
void PrepareDecoders() {
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SDL_Surface* DecodePath(const std::filesystem::path& file) {
    PrepareDecoders();
    return IMG_Load(file.string().c_str());
}

SDL_Surface* DecodeBytes(std::span<const std::uint8_t> bytes) {
    PrepareDecoders();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return stream != nullptr ? IMG_Load_RW(stream, 1) : nullptr;
}

// A picture file loaded where a sprite is expected is the sprite of the whole picture. The decoding may
// run on a worker thread while the file that names the picture is read.
Result<AssetStore::Finish> DecodePicture(const std::filesystem::path& file, const std::string& path) {
    Result<Texture::Decoded> decoded = Texture::DecodeFile(file);
    if (!decoded) {
        return Fail(decoded.error());
    }
    auto pixels = std::make_shared<Texture::Decoded>(std::move(*decoded));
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
    if (Result<std::unique_ptr<Sprite>> packed = SpriteAtlas::FindPicture(AssetStore::Current(), path);
        !packed) {
        Log::Error("drawing " + path + " from its own file: " + packed.error());
    } else if (*packed) {
        return std::unique_ptr<Object>(std::move(*packed));
    }
    Result<AssetStore::Finish> decoded = DecodePicture(file, path);
    if (!decoded) {
        return Fail(decoded.error());
    }
    return (*decoded)();
}

// The loaders after the decoders, which would otherwise serve as the loaders too.

} // namespace

Texture::Texture(SDL_Surface* pixels) : Texture(pixels, AllOpaque(pixels)) {}

Texture::Texture(SDL_Surface* pixels, bool opaque)
    : surface_(pixels), width_(pixels->w), height_(pixels->h), opaque_(opaque) {}

Texture::~Texture() {
    SDL_FreeSurface(surface_);
}

std::unique_ptr<Texture> Texture::Blank(int width, int height) {
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 255, 255, 255, 255));
    return std::make_unique<Texture>(pixels);
}

namespace {

// Saves through a growing memory stream: SDL_image writes to any SDL_RWops.
template <typename Save>
Result<std::vector<std::uint8_t>> Encode(SDL_Surface* surface, const char* format, Save save) {
    std::vector<std::uint8_t> bytes;
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) {
        return Fail(std::string("cannot encode a picture as ") + format + ": " + SDL_GetError());
    }
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto* out = static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        const auto* from = static_cast<const std::uint8_t*>(data);
        out->insert(out->end(), from, from + size * count);
        return count;
    };
    stream->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(
            static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    const int status = save(surface, stream);
    SDL_RWclose(stream);
    if (status != 0 || bytes.empty()) {
        return Fail(std::string("cannot encode a picture as ") + format + ": " + IMG_GetError());
    }
    return bytes;
}

} // namespace

void Texture::MarkChanged() {
    ++revision_;
    opaque_ = AllOpaque(surface_);
}

Result<std::vector<std::uint8_t>> Texture::EncodeToPNG() const {
    if (Result<void> pixels = LoadPixels(); !pixels) {
        return Fail(pixels.error());
    }
    return Encode(surface_, "PNG",
                  [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

Result<std::vector<std::uint8_t>> Texture::EncodeToJPG(int quality) const {
    if (Result<void> pixels = LoadPixels(); !pixels) {
        return Fail(pixels.error());
    }
    return Encode(surface_, "JPEG", [quality](SDL_Surface* surface, SDL_RWops* out) {
        return IMG_SaveJPG_RW(surface, out, 0, quality);
    });
}

Texture::Decoded::Decoded(SDL_Surface* pixels, bool opaque, std::filesystem::path file)
    : pixels_(pixels), opaque_(opaque), file_(std::move(file)) {}

Texture::Decoded::Decoded(Decoded&& other) noexcept
    : pixels_(std::exchange(other.pixels_, nullptr)), opaque_(other.opaque_), file_(std::move(other.file_)) {}

Texture::Decoded::~Decoded() {
    SDL_FreeSurface(pixels_);
}

Result<Texture::Decoded> Texture::DecodeFile(const std::filesystem::path& file) {
    SDL_Surface* decoded = DecodePath(file);
    const bool opaqueLayout = decoded != nullptr && OpaqueLayout(decoded);
    Result<SDL_Surface*> pixels = ToRgba(decoded, file.string());
    if (!pixels) {
        return Fail(pixels.error());
    }
    return Decoded(*pixels, opaqueLayout || AllOpaque(*pixels), file);
}

std::unique_ptr<Texture> Texture::FromDecoded(Decoded decoded) {
    std::unique_ptr<Texture> texture(new Texture(std::exchange(decoded.pixels_, nullptr), decoded.opaque_));
    texture->source_ = std::make_unique<Source>(Source{decoded.file_, {}, decoded.file_.string()});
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
    Result<SDL_Surface*> pixels = ToRgba(DecodeBytes(bytes), name);
    if (!pixels) {
        return Fail(pixels.error());
    }
    auto texture = std::make_unique<Texture>(*pixels);
    texture->source_ = std::make_unique<Source>(Source{{}, {bytes.begin(), bytes.end()}, name});
    return texture;
}

Result<void> Texture::LoadPixels() const {
    if (surface_ != nullptr) {
        return {};
    }
    Result<SDL_Surface*> pixels = ToRgba(
        source_->file.empty() ? DecodeBytes(source_->bytes) : DecodePath(source_->file), source_->name);
    if (!pixels) {
        return Fail(pixels.error());
    }
    if ((*pixels)->w != width_ || (*pixels)->h != height_) {
        SDL_FreeSurface(*pixels);
        return Fail("the picture " + source_->name + " changed size since it was first read");
    }
    surface_ = *pixels;
    return {};
}

void Texture::ReleasePixels() const {
    if (source_ != nullptr) {
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
}

void RegisterTexture() {
    AssetStore::RegisterDecoder(".png", DecodePicture);
    AssetStore::RegisterDecoder(".jpg", DecodePicture);
    AssetStore::RegisterDecoder(".jpeg", DecodePicture);
    AssetStore::RegisterLoader(".png", LoadPicture);
    AssetStore::RegisterLoader(".jpg", LoadPicture);
    AssetStore::RegisterLoader(".jpeg", LoadPicture);
}

} // namespace Engine
