#include "engine/render/DrawBuffer.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/RenderTarget.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace Engine {
namespace {

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(Mathf::Clamp01(channel) * 255.0f + 0.5f);
}

// The rectangle six indices cover on the target and in the texture.
struct QuadExtent {
    SDL_FPoint low;
    SDL_FPoint high;
    SDL_FPoint uvLow;
    SDL_FPoint uvHigh;
};

QuadExtent ExtentOf(const SDL_Vertex* vertices, const int* indices) {
    const SDL_Vertex& first = vertices[indices[0]];
    QuadExtent extent{first.position, first.position, first.tex_coord, first.tex_coord};
    for (int corner = 1; corner < 6; ++corner) {
        const SDL_Vertex& vertex = vertices[indices[corner]];
        extent.low = {std::min(extent.low.x, vertex.position.x), std::min(extent.low.y, vertex.position.y)};
        extent.high = {std::max(extent.high.x, vertex.position.x),
                       std::max(extent.high.y, vertex.position.y)};
        extent.uvLow = {std::min(extent.uvLow.x, vertex.tex_coord.x),
                        std::min(extent.uvLow.y, vertex.tex_coord.y)};
        extent.uvHigh = {std::max(extent.uvHigh.x, vertex.tex_coord.x),
                         std::max(extent.uvHigh.y, vertex.tex_coord.y)};
    }
    return extent;
}

// Two triangles that make an upright rectangle whose picture is neither turned nor mirrored, one colour
// throughout: SDL's software renderer copies those as a rectangle, which is then right.
bool IsUprightQuad(const SDL_Vertex* vertices, const int* indices) {
    const SDL_Vertex& first = vertices[indices[0]];
    const QuadExtent extent = ExtentOf(vertices, indices);
    const float left = extent.low.x;
    const float right = extent.high.x;
    const float top = extent.low.y;
    const float bottom = extent.high.y;
    for (int corner = 0; corner < 6; ++corner) {
        const SDL_Vertex& vertex = vertices[indices[corner]];
        const bool onLeft = vertex.position.x == left;
        const bool onTop = vertex.position.y == top;
        if ((!onLeft && vertex.position.x != right) || (!onTop && vertex.position.y != bottom)) {
            return false;
        }
        // Texture coordinates grow rightwards and downwards with the corners.
        const SDL_Vertex& other = vertices[indices[(corner + 1) % 6]];
        if ((other.position.x > vertex.position.x) != (other.tex_coord.x > vertex.tex_coord.x) &&
            other.position.x != vertex.position.x) {
            return false;
        }
        if ((other.position.y > vertex.position.y) != (other.tex_coord.y > vertex.tex_coord.y) &&
            other.position.y != vertex.position.y) {
            return false;
        }
        if (std::memcmp(&vertex.color, &first.color, sizeof(SDL_Color)) != 0) {
            return false;
        }
    }
    return right > left && bottom > top;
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
            if (observer_) {
                SDL_Rect clip{};
                SDL_RenderGetClipRect(target_->renderer(), &clip);
                observer_(DrawBatch{texture_, clip, vertices_, indices_});
            }
            Submit(gpu);
        }
    }
    vertices_.clear();
    indices_.clear();
}

bool DrawBuffer::CopyQuad(SDL_Texture* texture, const int* indices) const {
    SDL_Renderer* renderer = target_->renderer();
    const QuadExtent extent = ExtentOf(vertices_.data(), indices);
    const SDL_FPoint low = extent.low;
    const SDL_FPoint high = extent.high;
    const SDL_FPoint uvLow = extent.uvLow;
    const SDL_FPoint uvHigh = extent.uvHigh;
    const SDL_FRect area{low.x, low.y, high.x - low.x, high.y - low.y};
    const SDL_Color color = vertices_[static_cast<std::size_t>(indices[0])].color;
    if (texture == nullptr) {
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        return SDL_RenderFillRectF(renderer, &area) == 0;
    }
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const auto pixel = [](float fraction, int size) {
        return static_cast<int>(std::lround(fraction * static_cast<float>(size)));
    };
    const SDL_Rect source{pixel(uvLow.x, width), pixel(uvLow.y, height), pixel(uvHigh.x - uvLow.x, width),
                          pixel(uvHigh.y - uvLow.y, height)};
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    const bool copied = SDL_RenderCopyF(renderer, texture, &source, &area) == 0;
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return copied;
}

Vector2 DrawBuffer::ToPixels(Vector3 world) const {
    const Vector4 clip = worldToClip_ * Vector4{world.x, world.y, world.z, 1.0f};
    return {viewport_.x + (clip.x / clip.w + 1.0f) * 0.5f * viewport_.width,
            viewport_.y + (clip.y / clip.w + 1.0f) * 0.5f * viewport_.height};
}

void DrawBuffer::Submit(SDL_Texture* texture) {
    SDL_Renderer* renderer = target_->renderer();
    const int vertexCount = static_cast<int>(vertices_.size());
    bool failed = false;
    if (!target_->software()) {
        failed = SDL_RenderGeometry(renderer, texture, vertices_.data(), vertexCount, indices_.data(),
                                    static_cast<int>(indices_.size())) != 0;
    }
    // SDL's software renderer re-reads two triangles that make an upright rectangle as a rectangle copy,
    // which loses a quarter turn and mirrors some quads, and draws a large picture's two triangles with a
    // seam between them: upright quads are copied as rectangles here, the rest go one triangle per call.
    const std::size_t count = target_->software() ? indices_.size() : 0;
    for (std::size_t first = 0; first < count;) {
        if (first + 6 <= count && IsUprightQuad(vertices_.data(), indices_.data() + first)) {
            failed |= !CopyQuad(texture, indices_.data() + first);
            first += 6;
            continue;
        }
        failed |= SDL_RenderGeometry(renderer, texture, vertices_.data(), vertexCount,
                                     indices_.data() + first, 3) != 0;
        first += 3;
    }
    if (failed && !reportedFailure_) {
        reportedFailure_ = true;
        Log::Error(std::string("drawing triangles failed: ") + SDL_GetError());
    }
}

} // namespace Engine
