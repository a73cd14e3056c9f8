#include "engine/render/SpriteRenderer.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/render/DrawBuffer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

#include <array>

namespace Engine {
namespace {

const auto registration = Reflect<SpriteRenderer>("SpriteRenderer")
                              .Base<Renderer>()
                              .Field("sprite", &SpriteRenderer::sprite)
                              .Property("color", &SpriteRenderer::color, &SpriteRenderer::SetColor)
                              .Field("flipX", &SpriteRenderer::flipX)
                              .Field("flipY", &SpriteRenderer::flipY);

// Lower left, lower right, upper right, upper left.
constexpr std::array<int, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

// The quad's corners in the object's space, in the order of kQuadIndices.
std::array<Vector3, 4> LocalCorners(const Sprite& sprite, bool flipX, bool flipY) {
    const Vector2 size = sprite.size();
    const float left = -sprite.pivot.x * size.x;
    const float bottom = -sprite.pivot.y * size.y;
    const float right = left + size.x;
    const float top = bottom + size.y;
    const float sx = flipX ? -1.0f : 1.0f;
    const float sy = flipY ? -1.0f : 1.0f;
    return {Vector3{sx * left, sy * bottom, 0}, Vector3{sx * right, sy * bottom, 0},
            Vector3{sx * right, sy * top, 0}, Vector3{sx * left, sy * top, 0}};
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
    const float u0 = area.xMin() / static_cast<float>(texture->width());
    const float u1 = area.xMax() / static_cast<float>(texture->width());
    const float v0 = area.yMin() / static_cast<float>(texture->height());
    const float v1 = area.yMax() / static_cast<float>(texture->height());
    const std::array<Vector2, 4> uvs{Vector2{u0, v0}, Vector2{u1, v0}, Vector2{u1, v1}, Vector2{u0, v1}};

    const Matrix4x4 world = transform()->localToWorldMatrix();
    const std::array<Vector3, 4> corners = LocalCorners(*picture, flipX, flipY);
    std::array<DrawVertex, 4> vertices;
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        vertices[index] = {world.MultiplyPoint3x4(corners[index]), uvs[index], color_};
    }
    buffer.AddTriangles(texture, vertices, kQuadIndices);
}

void SpriteRenderer::OnEnable() {
    Register();
}

void SpriteRenderer::OnDisable() {
    Unregister();
}

} // namespace Engine
