#include "engine/render/RenderTarget.hpp"

#include "engine/core/Log.hpp"
#include "engine/io/FileIO.hpp"
#include "engine/render/AreaScale.hpp"
#include "engine/render/PictureEncoder.hpp"
#include "engine/render/Texture.hpp"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace Engine {
namespace {

// SDL keeps only its latest message, so callers build the error before any cleanup call that could
// replace it.
Error SdlFailure(const std::string& what) {
    return Fail(what + ": " + SDL_GetError());
}

// The first pixel of an area of RGBA pixels.
const void* PixelAt(const SDL_Surface* pixels, const SDL_Rect& area) {
    // Pitch is the length of a row in bytes and a pixel takes 4: with a pitch of 400, the area at
    // x = 10, y = 2 starts at byte 840.
    return static_cast<const Uint8*>(pixels->pixels) + area.y * pixels->pitch + area.x * 4;
}

// Whether the renderer's OpenGL driver is one of Mesa's that draw with the processor; its context is
// current on this thread once the renderer is made.
bool OpenGlDrawsInSoftware(const SDL_RendererInfo& info) {
    // Comparing six characters also accepts SDL's OpenGL ES drivers, whose names begin the same
    // way.
    if (std::strncmp(info.name, "opengl", 6) != 0) {
        return false;
    }
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    // Asking SDL for the function at run time avoids linking against an OpenGL library.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString != nullptr ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    if (name == nullptr) {
        return false;
    }
    const std::string_view renderer(name);
    return renderer.find("llvmpipe") != std::string_view::npos ||
           renderer.find("softpipe") != std::string_view::npos ||
           renderer.find("Software Rasterizer") != std::string_view::npos;
}

// The size of a picture drawn at `scale`: never more than its own.
SDL_Point SizeAt(SDL_Point own, float scale) {
    if (scale <= 0.0f || scale >= 1.0f) {
        return own;
    }
    const auto side = [scale](int pixels) {
        return std::clamp(static_cast<int>(std::lround(static_cast<double>(pixels) * scale)), 1, pixels);
    };
    return {side(own.x), side(own.y)};
}

bool SameSize(SDL_Point a, SDL_Point b) {
    return a.x == b.x && a.y == b.y;
}

// A few frames at 60 a second: longer than a tap's bounce, shorter than a child notices.
constexpr int kSettleFrames = 8;
// A piece drawn at one size two frames running is drawn so for a while (a picture that grows or shrinks
// takes a new size every frame); one not drawn for two seconds is let go.
constexpr int kSettlePieceFrames = 2;
constexpr std::uint64_t kForgetPieceFrames = 120;

} // namespace

// Takes ownership of all three handles. The factories pass either a window or a surface and leave
// the other null.
RenderTarget::RenderTarget(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer)
    : window_(window), surface_(surface), renderer_(renderer) {
    SDL_RendererInfo info{};
    const bool known = SDL_GetRendererInfo(renderer, &info) == 0;
    // A renderer that cannot describe itself is treated as a software one.
    software_ = !known || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    processorDrawn_ = software_ || OpenGlDrawsInSoftware(info);
    if (known && info.max_texture_width > 0 && info.max_texture_height > 0) {
        // One limit serves both directions, so the smaller one counts. When SDL reports no limit,
        // the member keeps its initial value.
        rendererTextureSize_ = std::min(info.max_texture_width, info.max_texture_height);
    }
    maxTextureSize_ = rendererTextureSize_;
}

// Order matters: textures belong to the renderer, and the renderer draws into the window or
// surface, so each goes before what it depends on. Only a window started the video subsystem, so
// only a window stops it; freeing a null surface does nothing.
RenderTarget::~RenderTarget() {
    ForgetGpuTextures();
    SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_FreeSurface(surface_);
}

Result<std::unique_ptr<RenderTarget>> RenderTarget::OpenWindow(const std::string& title, int width,
                                                               int height, bool fullscreen) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return SdlFailure("cannot start SDL video");
    }
    const auto openWindow = [&] {
        return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                    (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    };
    SDL_Window* window = openWindow();
    if (window == nullptr) {
        Error error = SdlFailure("cannot open a window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return error;
    }
    // Drawn in software, a frame goes to the window as it is (X11's shared memory, say), not through a
    // texture of a GPU renderer, which with a driver that draws with the processor costs more than the
    // drawing itself.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    SDL_RendererInfo info{};
    // Unless a driver was asked for, one that draws every pixel of every frame with the processor (Mesa's
    // llvmpipe) gives way to our software drawing, which copies pictures one to one; in a window of its
    // own, as the GPU's would take its frames with an alpha channel, through SDL's slowest blending.
    // SDL's off-screen video driver has no one looking: it is there to measure and test GPU drawing.
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const char* video = SDL_GetCurrentVideoDriver();
    if (renderer != nullptr && (asked == nullptr || *asked == '\0') &&
        (video == nullptr || std::strcmp(video, "offscreen") != 0) &&
        SDL_GetRendererInfo(renderer, &info) == 0 && OpenGlDrawsInSoftware(info)) {
        Log::Info("the GPU driver draws with the processor: drawing in software");
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        renderer = nullptr;
        window = openWindow();
        if (window == nullptr) {
            Error error = SdlFailure("cannot open a window");
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return error;
        }
    } else if (renderer == nullptr) {
        Log::Warning(std::string("no accelerated renderer (") + SDL_GetError() + "), drawing in software");
    }
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC);
    }
    if (renderer == nullptr) {
        Error error = SdlFailure("cannot make a renderer for the window");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return error;
    }
    return std::unique_ptr<RenderTarget>(new RenderTarget(window, nullptr, renderer));
}

// Needs no video subsystem: SDL's software renderer draws straight into the surface's memory,
// which must therefore outlive the renderer.
Result<std::unique_ptr<RenderTarget>> RenderTarget::CreateOffscreen(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return SdlFailure("cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " frame");
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        Error error = SdlFailure("cannot make an off-screen renderer");
        SDL_FreeSurface(surface);
        return error;
    }
    return std::unique_ptr<RenderTarget>(new RenderTarget(nullptr, surface, renderer));
}

int RenderTarget::width() const {
    int width = 0;
    // This is the size in pixels, which on high-density screens can be larger than the window's
    // size.
    SDL_GetRendererOutputSize(renderer_, &width, nullptr);
    return width;
}

int RenderTarget::height() const {
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, nullptr, &height);
    return height;
}

RenderTarget::GpuCopy& RenderTarget::CopyOf(const Texture& texture) {
    const auto [at, added] = gpuTextures_.try_emplace(texture.GetInstanceID());
    if (added) {
        // New textures are rare (scene loads), so this is when copies of destroyed ones are let go.
        GpuCopy copy;
        copy.own = copy.size = {texture.width(), texture.height()};
        at->second = std::move(copy);
        ForgetDeadTextures();
        return gpuTextures_.at(texture.GetInstanceID());
    }
    return at->second;
}

std::span<const GpuTile> RenderTarget::GpuTiles(const Texture& texture) {
    GpuCopy& copy = CopyOf(texture);
    if (!copy.made) {
        Upload(texture, copy);
        return copy.tiles;
    }
    // Pictures that change (video frames) are uploaded again when their pixels did; a shrunk one is made
    // again.
    if (copy.revision != texture.revision() && !SameSize(copy.size, copy.own)) {
        DestroyTiles(copy);
        copy.drawn = 0.0f;
        Upload(texture, copy);
    } else if (copy.revision != texture.revision() && texture.surface() != nullptr) {
        const SDL_Surface* pixels = texture.surface();
        for (const GpuTile& tile : copy.tiles) {
            SDL_UpdateTexture(tile.texture, nullptr, PixelAt(pixels, tile.area), pixels->pitch);
            SDL_SetTextureBlendMode(tile.texture,
                                    texture.opaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        }
        copy.revision = texture.revision();
    }
    return copy.tiles;
}

SDL_Texture* RenderTarget::GpuTexture(const Texture& texture) {
    const std::span<const GpuTile> tiles = GpuTiles(texture);
    // Null stands both for a failed upload and for a picture in several tiles, which no single
    // texture can represent.
    return tiles.size() == 1 ? tiles.front().texture : nullptr;
}

SDL_Point RenderTarget::GpuSize(const Texture& texture) const {
    const auto found = gpuTextures_.find(texture.GetInstanceID());
    return found != gpuTextures_.end() ? found->second.size : SDL_Point{texture.width(), texture.height()};
}

void RenderTarget::NoteDrawnScale(const Texture& texture, float scale) {
    // Pictures that change in place (video frames, drawn texts) keep their own size; in software each
    // piece drawn at another size is scaled on its own instead (PieceAtSize).
    if (software_ || !texture.fromSource() || texture.revision() != 0) {
        return;
    }
    GpuCopy& copy = CopyOf(texture);
    copy.drawn = std::max(copy.drawn, scale);
}

void RenderTarget::EndFrame() {
    ++frame_;
    for (auto at = pieces_.begin(); at != pieces_.end();) {
        if (frame_ - at->second.lastDrawn > kForgetPieceFrames) {
            SDL_DestroyTexture(at->second.texture);
            at = pieces_.erase(at);
        } else {
            ++at;
        }
    }
    for (auto& [id, copy] : gpuTextures_) {
        const float drawn = std::exchange(copy.drawn, 0.0f);
        if (drawn <= 0.0f || !copy.made) {
            continue;
        }
        const SDL_Point wanted = SizeAt(copy.own, drawn);
        if (SameSize(wanted, copy.size)) {
            copy.held = 0;
            continue;
        }
        copy.held = SameSize(wanted, copy.next) ? copy.held + 1 : 1;
        copy.next = wanted;
        if (copy.held >= kSettleFrames) {
            // Made again at the new size when next drawn.
            DestroyTiles(copy);
            copy.made = false;
            copy.drawn = drawn;
            copy.held = 0;
        }
    }
}

std::size_t RenderTarget::PieceKeyHash::operator()(const PieceKey& key) const {
    std::size_t hash = std::hash<std::uint64_t>{}(key.texture);
    for (const int value : {key.part.x, key.part.y, key.part.w, key.part.h, key.size.x, key.size.y}) {
        hash = hash * 1000003u ^ static_cast<std::size_t>(value);
    }
    return hash;
}

bool RenderTarget::PieceKey::operator==(const PieceKey& other) const {
    return texture == other.texture && std::memcmp(&part, &other.part, sizeof part) == 0 &&
           SameSize(size, other.size);
}

SDL_Texture* RenderTarget::PieceAtSize(const Texture& texture, const SDL_Rect& part, SDL_Point size) {
    // A piece far larger than the frame (a small picture blown up) is drawn scaled instead.
    const long long area = static_cast<long long>(size.x) * size.y;
    if (!software_ || (maxTextureSize_ > 0 && std::max(size.x, size.y) > maxTextureSize_) ||
        area > 4LL * width() * height()) {
        return nullptr;
    }
    Piece& piece = pieces_[PieceKey{texture.GetInstanceID(), part, size}];
    piece.held = piece.lastDrawn + 1 == frame_ ? piece.held + 1 : 1;
    piece.lastDrawn = frame_;
    const std::span<const GpuTile> tiles = GpuTiles(texture);
    if (piece.texture != nullptr || piece.held < kSettlePieceFrames || tiles.size() != 1) {
        return piece.texture;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(tiles.front().texture, nullptr, &pixels, &pitch) != 0) {
        return nullptr;
    }
    SDL_Surface* own = SDL_CreateRGBSurfaceWithFormatFrom(pixels, texture.width(), texture.height(), 32,
                                                          pitch, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* shrunk = own != nullptr ? ScaleByArea(*own, part, size.x, size.y) : nullptr;
    SDL_FreeSurface(own);
    SDL_UnlockTexture(tiles.front().texture);
    if (shrunk != nullptr) {
        piece.texture = SDL_CreateTextureFromSurface(renderer_, shrunk);
        SDL_FreeSurface(shrunk);
    }
    if (piece.texture != nullptr) {
        SDL_SetTextureBlendMode(piece.texture, texture.opaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    return piece.texture;
}

void RenderTarget::DestroyTiles(GpuCopy& copy) {
    for (const GpuTile& tile : copy.tiles) {
        SDL_DestroyTexture(tile.texture);
    }
    copy.tiles.clear();
}

void RenderTarget::Upload(const Texture& texture, GpuCopy& copy) {
    copy.made = true;
    copy.revision = texture.revision();
    copy.size = copy.own;
    if (Result<void> pixels = texture.LoadPixels(); !pixels) {
        Log::Error("cannot upload the texture " + texture.name() + ": " + pixels.error());
        return;
    }
    SDL_Point size = SizeAt(copy.own, copy.drawn);
    SDL_Surface* scaled = nullptr;
    if (!SameSize(size, copy.own)) {
        scaled = ScaleByArea(*texture.surface(), {0, 0, copy.own.x, copy.own.y}, size.x, size.y);
        if (scaled == nullptr) {
            Log::Warning("cannot shrink the texture " + texture.name() +
                         ", drawing it at its own size: " + SDL_GetError());
            size = copy.own;
        }
    }
    const SDL_Surface* pixels = scaled != nullptr ? scaled : texture.surface();
    // Tiles as even as the limit allows, so that none is a sliver.
    const int side = maxTextureSize_ > 0 ? maxTextureSize_ : std::max(size.x, size.y);
    const int columns = (size.x + side - 1) / side;
    const int rows = (size.y + side - 1) / side;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int left = size.x * column / columns;
            const int top = size.y * row / rows;
            const SDL_Rect area{left, top, size.x * (column + 1) / columns - left,
                                size.y * (row + 1) / rows - top};
            // In software a texture that can be locked lends its pixels to the pieces shrunk from it.
            SDL_Texture* made = SDL_CreateTexture(
                renderer_, SDL_PIXELFORMAT_RGBA32,
                software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, area.w, area.h);
            if (made == nullptr ||
                SDL_UpdateTexture(made, nullptr, PixelAt(pixels, area), pixels->pitch) != 0) {
                Log::Error("cannot upload the texture " + texture.name() + ": " + SDL_GetError());
                if (made != nullptr) {
                    SDL_DestroyTexture(made);
                }
                DestroyTiles(copy);
                SDL_FreeSurface(scaled);
                return;
            }
            // Opaque pictures are copied without blending unless they are drawn see-through.
            SDL_SetTextureBlendMode(made, texture.opaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            copy.tiles.push_back({made, area});
        }
    }
    SDL_FreeSurface(scaled);
    copy.size = size;
    texture.ReleasePixels();
}

// A plain white picture leaves vertex colours unchanged when multiplied with them. It is made on
// first use, and after a failure the next call tries again.
SDL_Texture* RenderTarget::WhitePixels() {
    if (whitePixels_ == nullptr) {
        whitePixels_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 4, 4);
        const std::array<Uint32, 16> white{0xffffffffu, 0xffffffffu, 0xffffffffu, 0xffffffffu,
                                           0xffffffffu, 0xffffffffu, 0xffffffffu, 0xffffffffu,
                                           0xffffffffu, 0xffffffffu, 0xffffffffu, 0xffffffffu,
                                           0xffffffffu, 0xffffffffu, 0xffffffffu, 0xffffffffu};
        // 16 is the row length in bytes, 4 pixels of 4 bytes.
        if (whitePixels_ != nullptr && SDL_UpdateTexture(whitePixels_, nullptr, white.data(), 16) != 0) {
            SDL_DestroyTexture(whitePixels_);
            whitePixels_ = nullptr;
        }
    }
    return whitePixels_;
}

void RenderTarget::ForgetGpuTextures() {
    for (const auto& [key, piece] : pieces_) {
        SDL_DestroyTexture(piece.texture);
    }
    pieces_.clear();
    if (whitePixels_ != nullptr) {
        SDL_DestroyTexture(whitePixels_);
        whitePixels_ = nullptr;
    }
    for (auto& [id, copy] : gpuTextures_) {
        DestroyTiles(copy);
    }
    gpuTextures_.clear();
}

void RenderTarget::LimitTextureSize(int pixels) {
    // When both limits are positive the smaller wins: 4096 and 512 give 512. When one is zero the
    // larger wins, so passing 0 restores the renderer's own limit.
    maxTextureSize_ = rendererTextureSize_ > 0 && pixels > 0 ? std::min(rendererTextureSize_, pixels)
                                                             : std::max(rendererTextureSize_, pixels);
    // Existing copies were cut for the old limit, so they are dropped and cut anew when next asked
    // for.
    ForgetGpuTextures();
}

std::size_t RenderTarget::textureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [id, copy] : gpuTextures_) {
        for (const GpuTile& tile : copy.tiles) {
            bytes += static_cast<std::size_t>(tile.area.w) * static_cast<std::size_t>(tile.area.h) * 4;
        }
    }
    for (const auto& [key, piece] : pieces_) {
        if (piece.texture != nullptr) {
            bytes += static_cast<std::size_t>(key.size.x) * static_cast<std::size_t>(key.size.y) * 4;
        }
    }
    return bytes;
}

void RenderTarget::ForgetDeadTextures() {
    for (auto at = gpuTextures_.begin(); at != gpuTextures_.end();) {
        const ObjectId id{static_cast<std::uint32_t>(at->first), static_cast<std::uint32_t>(at->first >> 32)};
        if (Object::Find(id) != nullptr) {
            ++at;
            continue;
        }
        DestroyTiles(at->second);
        at = gpuTextures_.erase(at);
    }
}

void RenderTarget::Present() {
    SDL_RenderPresent(renderer_);
}

Result<Color32> RenderTarget::ReadPixel(int x, int y) const {
    // Callers count y from the bottom while SDL counts rows from the top: in a frame 720 high, y =
    // 0 reads row 719.
    const SDL_Rect pixel{x, height() - 1 - y, 1, 1};
    Color32 color;
    if (SDL_RenderReadPixels(renderer_, &pixel, SDL_PIXELFORMAT_RGBA32, &color, 4) != 0) {
        return SdlFailure("cannot read the pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")");
    }
    return color;
}

Result<void> RenderTarget::SavePng(const std::filesystem::path& path) const {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, width(), height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (frame == nullptr) {
        return SdlFailure("cannot make a picture for " + path.string());
    }
    Result<void> saved;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, frame->pixels, frame->pitch) != 0) {
        saved = SdlFailure("cannot read the frame for " + path.string());
    } else if (Result<std::vector<std::uint8_t>> png = EncodePng(*frame); !png) {
        saved = Fail("cannot write " + path.string() + ": " + png.error());
    } else {
        saved = WriteAllBytesAtomic(path, *png);
    }
    SDL_FreeSurface(frame);
    return saved;
}

} // namespace Engine
