#pragma once
// What frames are drawn into: a window with its SDL renderer, or an off-screen RGBA picture for headless
// runs. It keeps the GPU copies of the textures it has drawn, made on first use; a picture larger than
// the renderer's largest texture is kept as several tiles. Once uploaded, a texture's decoded pixels are
// let go; a lost device (ForgetGpuTextures) has them decoded and uploaded again.
// Pictures are kept at the size they are drawn (scaled by area averaging), so that drawing them copies
// pixels one to one instead of scaling each of them every frame: in software each piece drawn at another
// size, on a GPU each picture drawn smaller, at the largest scale a frame draws it. When the window's
// size or the camera's zoom changes and the new size holds for a few frames, they are made again. The
// picture's own pixels stay what touch areas and checks read.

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

// One GPU texture holding a part of a picture; `area` is that part in the pixels of the picture's GPU
// copy (its own, or fewer when it is kept shrunk), rows from the top.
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
    // The size in pixels of a texture's GPU copy, which its tiles' areas are in; the picture's own size
    // before the copy is made.
    SDL_Point GpuSize(const Texture& texture) const;
    // Says that a picture is being drawn at `scale` target pixels to one of its own (the largest of a
    // frame counts). The first copy is made at that scale; a copy is made again at another one once that
    // held for a few frames, which keeps pictures that grow and shrink for a moment from being remade.
    void NoteDrawnScale(const Texture& texture, float scale);
    // In software: `part` of a picture (in its own pixels, rows from the top) scaled by area averaging to
    // `size`, to be copied one to one; made once that draw held for two frames, and let go when it is not
    // drawn for a while. Null until then, on a GPU, or when it cannot be made.
    SDL_Texture* PieceAtSize(const Texture& texture, const SDL_Rect& part, SDL_Point size);
    // Ends a frame's notes of drawn scales and pieces.
    void EndFrame();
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
    // The GPU copy of a texture and what it was made from; `size` is the copy's, `drawn` the largest
    // scale the frame drew it at (0: none yet), `next` a size that held `held` frames in a row.
    struct GpuCopy {
        std::vector<GpuTile> tiles;
        std::uint32_t revision = 0;
        bool made = false;
        SDL_Point own{};
        SDL_Point size{};
        float drawn = 0.0f;
        SDL_Point next{};
        int held = 0;
    };

    struct PieceKey {
        std::uint64_t texture;
        SDL_Rect part;
        SDL_Point size;
        bool operator==(const PieceKey& other) const;
    };
    struct PieceKeyHash {
        std::size_t operator()(const PieceKey& key) const;
    };
    struct Piece {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastDrawn = 0;
        int held = 0;
    };

    void ForgetDeadTextures();
    GpuCopy& CopyOf(const Texture& texture);
    void Upload(const Texture& texture, GpuCopy& copy);
    static void DestroyTiles(GpuCopy& copy);

    SDL_Window* window_;
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    bool software_;
    bool processorDrawn_;
    SDL_Texture* whitePixels_ = nullptr;
    int rendererTextureSize_ = 0;
    int maxTextureSize_ = 0;
    // By the texture's instance id, so a new texture at a freed one's address never finds a stale copy.
    std::unordered_map<std::uint64_t, GpuCopy> gpuTextures_;
    std::unordered_map<PieceKey, Piece, PieceKeyHash> pieces_;
    std::uint64_t frame_ = 1;
};

} // namespace Engine
