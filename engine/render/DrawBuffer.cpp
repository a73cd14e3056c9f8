#include "engine/render/DrawBuffer.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/RenderTarget.hpp"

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
    vertices_.clear();
    indices_.clear();
}

void DrawBuffer::AddTriangles(const Texture* texture, std::span<const DrawVertex> vertices,
                              std::span<const int> indices) {
    if (texture != texture_) {
        Flush();
        texture_ = texture;
    }
    const int base = static_cast<int>(vertices_.size());
    for (const DrawVertex& vertex : vertices) {
        const Vector4 clip =
            worldToClip_ * Vector4{vertex.position.x, vertex.position.y, vertex.position.z, 1.0f};
        const float x = viewport_.x + (clip.x / clip.w + 1.0f) * 0.5f * viewport_.width;
        const float y = viewport_.y + (clip.y / clip.w + 1.0f) * 0.5f * viewport_.height;
        // SDL counts rows and texture rows from the top.
        vertices_.push_back(SDL_Vertex{SDL_FPoint{x, targetHeight_ - y},
                                       SDL_Color{ToByte(vertex.color.r), ToByte(vertex.color.g),
                                                 ToByte(vertex.color.b), ToByte(vertex.color.a)},
                                       SDL_FPoint{vertex.uv.x, 1.0f - vertex.uv.y}});
    }
    for (const int index : indices) {
        indices_.push_back(base + index);
    }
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
