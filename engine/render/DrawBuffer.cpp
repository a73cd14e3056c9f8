#include "engine/render/DrawBuffer.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/RenderTarget.hpp"

#include <cmath>
#include <string>

namespace Engine {
namespace {

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(Mathf::Clamp01(channel) * 255.0f + 0.5f);
}

} // namespace

void DrawBuffer::Begin(RenderTarget& target, const Matrix4x4& worldToClip, Rect viewport) {
    target_ = &target;
    worldToClip_ = worldToClip;
    viewport_ = viewport;
    targetHeight_ = static_cast<float>(target.height());
    texture_ = nullptr;
    clip_.reset();
    clipEmpty_ = false;
    vertices_.clear();
    indices_.clear();
}

void DrawBuffer::AddTriangles(const Texture* texture, std::span<const DrawVertex> vertices,
                              std::span<const int> indices) {
    if (clipEmpty_) {
        return;
    }
    if (texture != texture_) {
        Flush();
        texture_ = texture;
    }
    const int base = static_cast<int>(vertices_.size());
    for (const DrawVertex& vertex : vertices) {
        const Vector2 pixel = ToPixels(vertex.position);
        // SDL counts rows and texture rows from the top.
        vertices_.push_back(SDL_Vertex{SDL_FPoint{pixel.x, targetHeight_ - pixel.y},
                                       SDL_Color{ToByte(vertex.color.r), ToByte(vertex.color.g),
                                                 ToByte(vertex.color.b), ToByte(vertex.color.a)},
                                       SDL_FPoint{vertex.uv.x, 1.0f - vertex.uv.y}});
    }
    for (const int index : indices) {
        indices_.push_back(base + index);
    }
}

void DrawBuffer::SetClipRect(std::optional<Rect> area) {
    if (area == clip_) {
        return;
    }
    Flush();
    clip_ = area;
    // Without a limit, the camera's viewport is the limit, as the render pass set it.
    Vector2 low = viewport_.position();
    Vector2 high = low + viewport_.size();
    if (area) {
        const Vector2 a = ToPixels({area->xMin(), area->yMin(), 0});
        const Vector2 b = ToPixels({area->xMax(), area->yMax(), 0});
        low = Vector2::Max(low, Vector2::Min(a, b));
        high = Vector2::Min(high, Vector2::Max(a, b));
    }
    const int left = static_cast<int>(std::lround(low.x));
    const int right = static_cast<int>(std::lround(high.x));
    const int bottom = static_cast<int>(std::lround(low.y));
    const int top = static_cast<int>(std::lround(high.y));
    // SDL reads an empty clip rectangle as no clipping at all.
    clipEmpty_ = right <= left || top <= bottom;
    const SDL_Rect pixels{left, static_cast<int>(targetHeight_) - top, right - left, top - bottom};
    SDL_RenderSetClipRect(target_->renderer(), clipEmpty_ ? nullptr : &pixels);
}

void DrawBuffer::Flush() {
    if (!indices_.empty() && target_ != nullptr) {
        SDL_Texture* gpu = texture_ != nullptr ? target_->GpuTexture(*texture_) : nullptr;
        // A texture the target could not take is reported once by the target and skipped here.
        if (texture_ == nullptr || gpu != nullptr) {
            Submit(gpu);
        }
    }
    vertices_.clear();
    indices_.clear();
}

Vector2 DrawBuffer::ToPixels(Vector3 world) const {
    const Vector4 clip = worldToClip_ * Vector4{world.x, world.y, world.z, 1.0f};
    return {viewport_.x + (clip.x / clip.w + 1.0f) * 0.5f * viewport_.width,
            viewport_.y + (clip.y / clip.w + 1.0f) * 0.5f * viewport_.height};
}

void DrawBuffer::Submit(SDL_Texture* texture) {
    SDL_Renderer* renderer = target_->renderer();
    const int vertexCount = static_cast<int>(vertices_.size());
    // SDL's software renderer re-reads two triangles that make an upright rectangle as a rectangle copy,
    // which loses a quarter turn and mirrors some quads; one triangle per call keeps them triangles.
    const int step = target_->software() ? 3 : static_cast<int>(indices_.size());
    bool failed = false;
    for (std::size_t first = 0; first < indices_.size(); first += static_cast<std::size_t>(step)) {
        failed |= SDL_RenderGeometry(renderer, texture, vertices_.data(), vertexCount,
                                     indices_.data() + first, step) != 0;
    }
    if (failed && !reportedFailure_) {
        reportedFailure_ = true;
        Log::Error(std::string("drawing triangles failed: ") + SDL_GetError());
    }
}

} // namespace Engine
