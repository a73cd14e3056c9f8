#include "engine/render/RenderSystem.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/Drawable.hpp"
#include "engine/render/Screen.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/UserInterfacePass.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// The system the runtime's render hook calls, so that only it unhooks itself when it goes away.
RenderSystem* hooked = nullptr;

Result<std::unique_ptr<RenderSystem>> Made(Result<std::unique_ptr<RenderTarget>> target) {
    if (!target) {
        return Fail(target.error());
    }
    return std::make_unique<RenderSystem>(std::move(*target));
}

// Pixel rect of a camera in SDL's top-down rows.
SDL_Rect TopDown(Rect pixels, int targetHeight) {
    const int left = static_cast<int>(std::lround(pixels.xMin()));
    const int right = static_cast<int>(std::lround(pixels.xMax()));
    const int bottom = static_cast<int>(std::lround(pixels.yMin()));
    const int top = static_cast<int>(std::lround(pixels.yMax()));
    return {left, targetHeight - top, right - left, top - bottom};
}

} // namespace

RenderSystem::RenderSystem(std::unique_ptr<RenderTarget> target) : target_(std::move(target)) {
    Screen::SetSize(target_->width(), target_->height());
}

RenderSystem::~RenderSystem() {
    if (hooked == this && Runtime::HasCurrent() && &Runtime::Current() == attached_) {
        attached_->render = nullptr;
    }
    if (hooked == this) {
        hooked = nullptr;
    }
}

Result<std::unique_ptr<RenderSystem>> RenderSystem::CreateWindowed(const std::string& title, int width,
                                                                   int height, bool fullscreen) {
    return Made(RenderTarget::OpenWindow(title, width, height, fullscreen));
}

Result<std::unique_ptr<RenderSystem>> RenderSystem::CreateHeadless(int width, int height) {
    return Made(RenderTarget::CreateOffscreen(width, height));
}

void RenderSystem::Attach(Runtime& runtime) {
    attached_ = &runtime;
    hooked = this;
    runtime.render = [this] { RenderFrame(); };
}

void RenderSystem::RenderFrame() {
    // Finding out what a frame draws costs far less than drawing it (in software above all). It tells the
    // target at what scale each picture is drawn before any is uploaded, and a window keeps showing its
    // frame while the next one would look the same.
    buffer_.SetFingerprinting(true);
    DrawFrame();
    buffer_.SetFingerprinting(false);
    if (!target_->offscreen() && shown_ == buffer_.fingerprint()) {
        target_->EndFrame();
        return;
    }
    shown_ = buffer_.fingerprint();
    DrawFrame();
    target_->Present();
    target_->EndFrame();
}

void RenderSystem::Redraw() {
    shown_.reset();
}

Result<void> RenderSystem::SaveScreenshot(const std::filesystem::path& path) {
    // A window's shown frame cannot be read back, so draw the same frame again without showing it.
    if (!target_->offscreen()) {
        buffer_.SetFingerprinting(true);
        DrawFrame();
        buffer_.SetFingerprinting(false);
        DrawFrame();
    }
    return target_->SavePng(path);
}

void RenderSystem::DrawFrame() {
    // A window's drawable size changes with resizing and moves between screens.
    Screen::SetSize(target_->width(), target_->height());
    SDL_Renderer* renderer = target_->renderer();
    const bool drawing = !buffer_.fingerprinting();
    buffer_.BeginFrame();
    if (drawing) {
        SDL_RenderSetClipRect(renderer, nullptr);
        if (!buffer_.targetHidden()) {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    } else {
        const int size[2] = {target_->width(), target_->height()};
        buffer_.AddToFingerprint(size, sizeof size);
    }
    const int drawnBefore = buffer_.drawCalls();
    Camera::GetAllCameras(cameras_);
    for (const Camera* camera : cameras_) {
        DrawCamera(*camera);
    }
    if (drawing) {
        SDL_RenderSetClipRect(renderer, nullptr);
    }
    DrawUserInterface(buffer_, *target_);
    drawCalls_ = buffer_.drawCalls() - drawnBefore;
}

void RenderSystem::DrawCamera(const Camera& camera) {
    SDL_Renderer* renderer = target_->renderer();
    const Rect pixels = camera.pixelRect();
    const SDL_Rect area = TopDown(pixels, target_->height());
    // The screen has no alpha: the background is always opaque.
    const Color32 background = ToColor32(camera.backgroundColor);
    if (buffer_.fingerprinting()) {
        buffer_.AddToFingerprint(&area, sizeof area);
        buffer_.AddToFingerprint(&background, sizeof background);
    } else {
        SDL_RenderSetClipRect(renderer, &area);
    }

    const Matrix4x4 view = camera.worldToCameraMatrix();
    entries_.clear();
    for (const Drawable* drawable : Drawable::registered()) {
        if ((camera.cullingMask & (1 << (drawable->drawLayer() & 31))) == 0) {
            continue;
        }
        const DrawOrder order = drawable->drawOrder();
        // Camera space looks along -z, so the distance in front is -z.
        const float distance = -view.MultiplyPoint3x4(order.position).z;
        entries_.push_back({order.sortingKey, distance, drawable->creationOrder(), drawable});
    }
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        if (a.sortingKey != b.sortingKey) {
            return a.sortingKey < b.sortingKey;
        }
        if (a.distance != b.distance) {
            return a.distance > b.distance;
        }
        return a.creationOrder < b.creationOrder;
    });

    buffer_.Begin(*target_, camera.projectionMatrix() * view, pixels);
    if (!buffer_.fingerprinting()) {
        buffer_.FillViewport(background);
    }
    for (const Entry& entry : entries_) {
        entry.drawable->Draw(buffer_);
    }
    buffer_.Flush();
}

} // namespace Engine
