/*
 * Turns a sprite into textured triangles in world space. The sprite's size and pivot give four
 * local corners, which both bounds and Draw take through the object's matrix, so the two agree on
 * the quad's place. Draw also maps the sprite's rectangle to texture coordinates and splits the
 * quad where a texture offset makes the picture wrap. Enabling and disabling the component
 * registers and unregisters it.
 */
#include "engine/render/SpriteRenderer.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/render/DrawBuffer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

#include <array>
#include <cmath>

namespace Engine {
namespace {

// Lower left, lower right, upper right, upper left.
constexpr std::array<int, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

// The quad's corners in the object's space, in the order of kQuadIndices.
std::array<Vector3, 4> LocalCorners(const Sprite& sprite, bool flipX, bool flipY) {
    // The pivot lands on the object's origin. A 2 by 1 unit sprite with pivot (0.5, 0.5) spans -1
    // to 1 across and -0.5 to 0.5 up; with pivot (0, 0) it spans 0 to 2 and 0 to 1.
    const Vector2 size = sprite.size();
    const float left = -sprite.pivot.x * size.x;
    const float bottom = -sprite.pivot.y * size.y;
    const float right = left + size.x;
    const float top = bottom + size.y;
    const float sx = flipX ? -1.0f : 1.0f;
    const float sy = flipY ? -1.0f : 1.0f;
    // The corners keep their order when mirrored, so the picture's lower left stays at index 0
    // even if it now lies on the right. With left 0 and right 2, flipX puts them at 0 and -2.
    return {Vector3{sx * left, sy * bottom, 0}, Vector3{sx * right, sy * bottom, 0},
            Vector3{sx * right, sy * top, 0}, Vector3{sx * left, sy * top, 0}};
}

// One piece of a quad's side: where it lies along the side (0..1) and which part of the picture it shows.
struct Span {
    float from, to;
    float uvFrom, uvTo;
};

// A texture offset shifts the picture along the side and wraps it around: the side shows the picture
// from the offset to its end, then from its start up to the offset.
int WrappedSpans(float offset, std::array<Span, 2>& spans) {
    // Whole turns drop out and negative offsets wrap too: 1.25 gives 0.25, and -0.25 gives 0.75.
    const float shift = offset - std::floor(offset);
    if (shift == 0) {
        spans[0] = {0, 1, 0, 1};
        return 1;
    }
    // For a shift of 0.25, the first 0.75 of the side shows the picture from 0.25 to 1, and the
    // last 0.25 shows it from 0 to 0.25.
    spans[0] = {0, 1 - shift, shift, 1};
    spans[1] = {1 - shift, 1, 0, shift};
    return 2;
}

float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

} // namespace

Bounds SpriteRenderer::bounds() const {
    const Matrix4x4 world = transform()->localToWorldMatrix();
    const Sprite* picture = sprite.get();
    if (picture == nullptr) {
        return {world.MultiplyPoint3x4(Vector3::zero()), Vector3::zero()};
    }
    const std::array<Vector3, 4> corners = LocalCorners(*picture, flipX, flipY);
    const Vector3 first = world.MultiplyPoint3x4(corners[0]);
    // Starts as a point at the first corner, so that the box does not take in the world origin.
    // The other corners are all added because a turned quad can have its extremes at any of them.
    Bounds box{first, Vector3::zero()};
    for (std::size_t index = 1; index < corners.size(); ++index) {
        box.Encapsulate(world.MultiplyPoint3x4(corners[index]));
    }
    return box;
}

DrawOrder SpriteRenderer::drawOrder() const {
    return {SortingKey(), transform()->position()};
}

int SpriteRenderer::drawLayer() const {
    return gameObject()->layer;
}

void SpriteRenderer::Draw(DrawBuffer& buffer) const {
    const Sprite* picture = sprite.get();
    const Texture* texture = picture != nullptr ? picture->texture() : nullptr;
    if (texture == nullptr) {
        return;
    }
    const Rect area = picture->textureRect();
    // Pixel edges become fractions of the whole texture: a region at x 64, 32 wide, in a texture
    // 256 wide runs from 0.25 to 0.375.
    const float u0 = area.xMin() / static_cast<float>(texture->width());
    const float u1 = area.xMax() / static_cast<float>(texture->width());
    const float v0 = area.yMin() / static_cast<float>(texture->height());
    const float v1 = area.yMax() / static_cast<float>(texture->height());

    const Matrix4x4 world = transform()->localToWorldMatrix();
    const std::array<Vector3, 4> corners = LocalCorners(*picture, flipX, flipY);
    // The sides are taken from the mirrored corners, so the pieces of a split quad are mirrored
    // along with it.
    const Vector3 across = corners[1] - corners[0];
    const Vector3 up = corners[3] - corners[0];
    // Without an offset this is one quad; an offset splits it where the picture wraps.
    const Vector2 offset = GetTextureOffset(kMainTexture);
    std::array<Span, 2> columns;
    std::array<Span, 2> rows;
    const int columnCount = WrappedSpans(offset.x, columns);
    const int rowCount = WrappedSpans(offset.y, rows);
    // An offset on one axis gives two quads, on both axes four.
    for (int row = 0; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            const Span& x = columns[static_cast<std::size_t>(column)];
            const Span& y = rows[static_cast<std::size_t>(row)];
            const std::array<Vector2, 4> at{Vector2{x.from, y.from}, Vector2{x.to, y.from},
                                            Vector2{x.to, y.to}, Vector2{x.from, y.to}};
            const std::array<Vector2, 4> uv{Vector2{x.uvFrom, y.uvFrom}, Vector2{x.uvTo, y.uvFrom},
                                            Vector2{x.uvTo, y.uvTo}, Vector2{x.uvFrom, y.uvTo}};
            std::array<DrawVertex, 4> vertices;
            for (std::size_t index = 0; index < vertices.size(); ++index) {
                const Vector3 local = corners[0] + across * at[index].x + up * at[index].y;
                // The piece's coordinates are relative to the sprite's rectangle and are mapped
                // into it here, so wrapping stays inside the sprite's own region of an atlas. With
                // edges 0.25 and 0.375, a coordinate of 0.5 becomes 0.3125.
                vertices[index] = {world.MultiplyPoint3x4(local),
                                   Vector2{Lerp(u0, u1, uv[index].x), Lerp(v0, v1, uv[index].y)}, color_};
            }
            buffer.AddTriangles(texture, vertices, kQuadIndices);
        }
    }
}

void SpriteRenderer::OnEnable() {
    Register();
}

void SpriteRenderer::OnDisable() {
    Unregister();
}

void RegisterSpriteRenderer() {
    Reflect<SpriteRenderer>("SpriteRenderer")
        .Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Property("color", &SpriteRenderer::color, &SpriteRenderer::SetColor)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
}

} // namespace Engine
