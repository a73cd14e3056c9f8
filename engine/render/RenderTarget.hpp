#pragma once
// What frames are drawn into: a window with its SDL renderer, or an off-screen RGBA picture for headless
// runs. It keeps the GPU copies of the textures it has drawn, made on first use.

#include "engine/core/Result.hpp"
#include "engine/math/Color.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace Engine {

class Texture;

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
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }

    // The GPU copy of a texture for this target; null (reported once) when it cannot be made.
    SDL_Texture* GpuTexture(const Texture& texture);

    void Present();
    // A pixel of what was drawn, from the lower-left corner; for a window, valid before Present only.
    Result<Color32> ReadPixel(int x, int y) const;
    // Writes what was drawn as a PNG; for a window, valid before Present only.
    Result<void> SavePng(const std::filesystem::path& path) const;

private:
    RenderTarget(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer);
    void ForgetDeadTextures();

    SDL_Window* window_;
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    bool software_;
    // The GPU copy of a texture and the revision of the pixels it holds.
    struct GpuCopy {
        SDL_Texture* texture = nullptr;
        std::uint32_t revision = 0;
    };
    // By the texture's instance id, so a new texture at a freed one's address never finds a stale copy.
    std::unordered_map<std::uint64_t, GpuCopy> gpuTextures_;
};

} // namespace Engine
