#pragma once
// What frames are drawn into: a window with its SDL renderer, or an off-screen RGBA picture for headless
// runs. It keeps the GPU copies of the textures it has drawn, made on first use; a picture larger than
// the renderer's largest texture is kept as several tiles. Once uploaded, a texture's decoded pixels are
// let go; a lost device (ForgetGpuTextures) has them decoded and uploaded again.

#include "engine/core/Result.hpp"
#include "engine/math/Color.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_rect.h>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace Engine {

class Texture;

// One GPU texture holding a part of a picture; `area` is that part in the picture's pixels, rows from the
// top.
struct GpuTile {
    SDL_Texture* texture;
    SDL_Rect area;
};

class RenderTarget {
public:
    // A resizable window with a vsynced renderer (accelerated when the system has one).
    static Result<std::unique_ptr<RenderTarget>> OpenWindow(const std::string& title, int width, int height,
                                                            bool fullscreen = false);
    // An off-screen picture; needs no video driver.
    static Result<std::unique_ptr<RenderTarget>> CreateOffscreen(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Size in pixels; for a window its drawable size, which differs from the window size on dense screens.
    int width() const;
    int height() const;
    bool offscreen() const { return window_ == nullptr; }
    // Drawing in software (always off-screen; windows without a usable GPU driver too).
    bool software() const { return software_; }
    // Frames drawn by the processor: in software, or by a GPU driver that draws with the processor itself
    // (Mesa's llvmpipe on a virtual display or a machine without a GPU).
    bool processorDrawn() const { return processorDrawn_; }
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }

    // The GPU copy of a texture for this target, in tiles when it is larger than the largest texture the
    // renderer takes; empty (reported once) when it cannot be made.
    std::span<const GpuTile> GpuTiles(const Texture& texture);
    // The GPU copy of a texture that fits in one; null when it cannot be made or is in tiles.
    SDL_Texture* GpuTexture(const Texture& texture);
    // A small opaque white picture, for drawing triangles of plain colour; null if it cannot be made.
    SDL_Texture* WhitePixels();
    // Drops every GPU copy, as when the device was lost; each texture is uploaded again when next drawn.
    void ForgetGpuTextures();
    // Bytes of the GPU copies it keeps.
    std::size_t textureBytes() const;
    // The largest texture side the renderer takes (0: no limit).
    int maxTextureSize() const { return maxTextureSize_; }
    // Makes textures no larger than `pixels` a side (0: the renderer's own limit), as a small GPU would.
    void LimitTextureSize(int pixels);

    void Present();
    // A pixel of what was drawn, from the lower-left corner; for a window, valid before Present only.
    Result<Color32> ReadPixel(int x, int y) const;
    // Writes what was drawn as a PNG; for a window, valid before Present only.
    Result<void> SavePng(const std::filesystem::path& path) const;

private:
    RenderTarget(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer);
    void ForgetDeadTextures();
    std::vector<GpuTile> Upload(const Texture& texture);

    SDL_Window* window_;
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    bool software_;
    bool processorDrawn_;
    SDL_Texture* whitePixels_ = nullptr;
    int rendererTextureSize_ = 0;
    int maxTextureSize_ = 0;
    // The GPU copy of a texture and the revision of the pixels it holds.
    struct GpuCopy {
        std::vector<GpuTile> tiles;
        std::uint32_t revision = 0;
    };
    // By the texture's instance id, so a new texture at a freed one's address never finds a stale copy.
    std::unordered_map<std::uint64_t, GpuCopy> gpuTextures_;
};

} // namespace Engine
