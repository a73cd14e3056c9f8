#include "engine/render/RenderTarget.hpp"

#include "engine/core/Log.hpp"
#include "engine/io/FileIO.hpp"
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

Error SdlFailure(const std::string& what) {
    return Fail(what + ": " + SDL_GetError());
}

// The first pixel of an area of RGBA pixels.
const void* PixelAt(const SDL_Surface* pixels, const SDL_Rect& area) {
    return static_cast<const Uint8*>(pixels->pixels) + area.y * pixels->pitch + area.x * 4;
}

// Whether the renderer's OpenGL driver is one of Mesa's that draw with the processor; its context is
// current on this thread once the renderer is made.
bool OpenGlDrawsInSoftware(const SDL_RendererInfo& info) {
    if (std::strncmp(info.name, "opengl", 6) != 0) {
        return false;
    }
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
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

} // namespace

RenderTarget::RenderTarget(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer)
    : window_(window), surface_(surface), renderer_(renderer) {
    SDL_RendererInfo info{};
    const bool known = SDL_GetRendererInfo(renderer, &info) == 0;
    software_ = !known || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    processorDrawn_ = software_ || OpenGlDrawsInSoftware(info);
    if (known && info.max_texture_width > 0 && info.max_texture_height > 0) {
        rendererTextureSize_ = std::min(info.max_texture_width, info.max_texture_height);
    }
    maxTextureSize_ = rendererTextureSize_;
}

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
    SDL_Window* window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (window == nullptr) {
        Error error = SdlFailure("cannot open a window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return error;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        Log::Warning(std::string("no accelerated renderer (") + SDL_GetError() + "), drawing in software");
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
    SDL_GetRendererOutputSize(renderer_, &width, nullptr);
    return width;
}

int RenderTarget::height() const {
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, nullptr, &height);
    return height;
}

std::span<const GpuTile> RenderTarget::GpuTiles(const Texture& texture) {
    const std::uint64_t key = texture.GetInstanceID();
    if (const auto found = gpuTextures_.find(key); found != gpuTextures_.end()) {
        GpuCopy& copy = found->second;
        // Pictures that change (video frames) are uploaded again when their pixels did.
        if (copy.revision != texture.revision() && texture.surface() != nullptr) {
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
    // New textures are rare (scene loads), so this is when copies of destroyed ones are let go.
    ForgetDeadTextures();
    return gpuTextures_.emplace(key, GpuCopy{Upload(texture), texture.revision()}).first->second.tiles;
}

SDL_Texture* RenderTarget::GpuTexture(const Texture& texture) {
    const std::span<const GpuTile> tiles = GpuTiles(texture);
    return tiles.size() == 1 ? tiles.front().texture : nullptr;
}

std::vector<GpuTile> RenderTarget::Upload(const Texture& texture) {
    if (Result<void> pixels = texture.LoadPixels(); !pixels) {
        Log::Error("cannot upload the texture " + texture.name() + ": " + pixels.error());
        return {};
    }
    const SDL_Surface* pixels = texture.surface();
    // Tiles as even as the limit allows, so that none is a sliver.
    const int side = maxTextureSize_ > 0 ? maxTextureSize_ : std::max(texture.width(), texture.height());
    const int columns = (texture.width() + side - 1) / side;
    const int rows = (texture.height() + side - 1) / side;
    std::vector<GpuTile> tiles;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int left = texture.width() * column / columns;
            const int top = texture.height() * row / rows;
            const SDL_Rect area{left, top, texture.width() * (column + 1) / columns - left,
                                texture.height() * (row + 1) / rows - top};
            SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                  area.w, area.h);
            if (made == nullptr ||
                SDL_UpdateTexture(made, nullptr, PixelAt(pixels, area), pixels->pitch) != 0) {
                Log::Error("cannot upload the texture " + texture.name() + ": " + SDL_GetError());
                if (made != nullptr) {
                    SDL_DestroyTexture(made);
                }
                for (const GpuTile& tile : tiles) {
                    SDL_DestroyTexture(tile.texture);
                }
                return {};
            }
            // Opaque pictures are copied without blending unless they are drawn see-through.
            SDL_SetTextureBlendMode(made, texture.opaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            tiles.push_back({made, area});
        }
    }
    texture.ReleasePixels();
    return tiles;
}

SDL_Texture* RenderTarget::WhitePixels() {
    if (whitePixels_ == nullptr) {
        whitePixels_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 4, 4);
        const std::array<Uint32, 16> white{0xffffffffu, 0xffffffffu, 0xffffffffu, 0xffffffffu,
                                           0xffffffffu, 0xffffffffu, 0xffffffffu, 0xffffffffu,
                                           0xffffffffu, 0xffffffffu, 0xffffffffu, 0xffffffffu,
                                           0xffffffffu, 0xffffffffu, 0xffffffffu, 0xffffffffu};
        if (whitePixels_ != nullptr && SDL_UpdateTexture(whitePixels_, nullptr, white.data(), 16) != 0) {
            SDL_DestroyTexture(whitePixels_);
            whitePixels_ = nullptr;
        }
    }
    return whitePixels_;
}

void RenderTarget::ForgetGpuTextures() {
    if (whitePixels_ != nullptr) {
        SDL_DestroyTexture(whitePixels_);
        whitePixels_ = nullptr;
    }
    for (const auto& [id, copy] : gpuTextures_) {
        for (const GpuTile& tile : copy.tiles) {
            SDL_DestroyTexture(tile.texture);
        }
    }
    gpuTextures_.clear();
}

void RenderTarget::LimitTextureSize(int pixels) {
    maxTextureSize_ = rendererTextureSize_ > 0 && pixels > 0 ? std::min(rendererTextureSize_, pixels)
                                                             : std::max(rendererTextureSize_, pixels);
    ForgetGpuTextures();
}

std::size_t RenderTarget::textureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [id, copy] : gpuTextures_) {
        for (const GpuTile& tile : copy.tiles) {
            bytes += static_cast<std::size_t>(tile.area.w) * static_cast<std::size_t>(tile.area.h) * 4;
        }
    }
    return bytes;
}

void RenderTarget::ForgetDeadTextures() {
    std::erase_if(gpuTextures_, [](const auto& entry) {
        const ObjectId id{static_cast<std::uint32_t>(entry.first),
                          static_cast<std::uint32_t>(entry.first >> 32)};
        if (Object::Find(id) != nullptr) {
            return false;
        }
        for (const GpuTile& tile : entry.second.tiles) {
            SDL_DestroyTexture(tile.texture);
        }
        return true;
    });
}

void RenderTarget::Present() {
    SDL_RenderPresent(renderer_);
}

Result<Color32> RenderTarget::ReadPixel(int x, int y) const {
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
