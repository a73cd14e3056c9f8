#include "engine/render/RenderTarget.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/Texture.hpp"

#include <SDL.h>
#include <SDL_image.h>

namespace Engine {
namespace {

Error SdlFailure(const std::string& what) {
    return Fail(what + ": " + SDL_GetError());
}

} // namespace

RenderTarget::RenderTarget(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer)
    : window_(window), surface_(surface), renderer_(renderer) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

RenderTarget::~RenderTarget() {
    for (const auto& [id, copy] : gpuTextures_) {
        if (copy.texture != nullptr) {
            SDL_DestroyTexture(copy.texture);
        }
    }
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

SDL_Texture* RenderTarget::GpuTexture(const Texture& texture) {
    const std::uint64_t key = texture.GetInstanceID();
    if (const auto found = gpuTextures_.find(key); found != gpuTextures_.end()) {
        GpuCopy& copy = found->second;
        // Pictures that change (video frames) are uploaded again when their pixels did.
        if (copy.texture != nullptr && copy.revision != texture.revision()) {
            SDL_UpdateTexture(copy.texture, nullptr, texture.surface()->pixels, texture.surface()->pitch);
            copy.revision = texture.revision();
        }
        return copy.texture;
    }
    // New textures are rare (scene loads), so this is when copies of destroyed ones are let go.
    ForgetDeadTextures();
    SDL_Texture* made = SDL_CreateTextureFromSurface(renderer_, texture.surface());
    if (made == nullptr) {
        Log::Error("cannot upload the texture " + texture.name() + ": " + SDL_GetError());
    } else {
        SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    }
    gpuTextures_.emplace(key, GpuCopy{made, texture.revision()});
    return made;
}

void RenderTarget::ForgetDeadTextures() {
    std::erase_if(gpuTextures_, [](const auto& entry) {
        const ObjectId id{static_cast<std::uint32_t>(entry.first),
                          static_cast<std::uint32_t>(entry.first >> 32)};
        if (Object::Find(id) != nullptr) {
            return false;
        }
        if (entry.second.texture != nullptr) {
            SDL_DestroyTexture(entry.second.texture);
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
    } else if (IMG_SavePNG(frame, path.string().c_str()) != 0) {
        saved = Fail("cannot write " + path.string() + ": " + IMG_GetError());
    }
    SDL_FreeSurface(frame);
    return saved;
}

} // namespace Engine
