/*
 * Makes sprites from a whole picture, from a rectangle of an existing texture, or from data
 * through the registered properties. Drawing code reads the texture through one reference, whoever
 * owns the texture; a sprite made by FromPicture also owns it.
 */
#include "engine/render/Sprite.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/resources/AssetStore.hpp"

namespace Engine {

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

std::unique_ptr<Sprite> Sprite::FromPicture(std::unique_ptr<Texture> texture) {
    auto sprite = std::make_unique<Sprite>();
    sprite->SetTypeInfo(TypeOf<Sprite>());
    // Taken before the move below, which leaves the pointer null.
    sprite->texture_ = texture.get();
    sprite->owned_ = std::move(texture);
    return sprite;
}

Sprite* Sprite::Create(Texture& texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    auto sprite = std::make_unique<Sprite>();
    sprite->SetTypeInfo(TypeOf<Sprite>());
    sprite->SetName(texture.name());
    sprite->texture_ = &texture;
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    return static_cast<Sprite*>(AssetStore::Current().Adopt(std::move(sprite)));
}

Rect Sprite::textureRect() const {
    const Texture* pixels = texture();
    // A rect with either side at zero or less counts as not given. Without a texture there is no
    // size to fall back on, so the rect is returned unchanged.
    if ((rect.width > 0 && rect.height > 0) || pixels == nullptr) {
        return rect;
    }
    return {0, 0, static_cast<float>(pixels->width()), static_cast<float>(pixels->height())};
}

Vector2 Sprite::size() const {
    // A 200 by 100 pixel rect at 100 pixels per unit is 2 by 1 world units.
    return textureRect().size() / pixelsPerUnit;
}

void Sprite::SetPicture(Ref<Sprite> picture) {
    picture_ = picture;
    // The texture is copied from the picture at this moment; an empty picture clears it.
    texture_ = picture ? picture->texture() : nullptr;
}

void Sprite::OnLoaded() {
    if (texture() == nullptr) {
        Log::Error("a Sprite asset has no texture: give it \"texture\": {\"asset\": \"Pictures/....png\"}");
    }
}

void RegisterSprite() {
    Reflect<Sprite>("Sprite")
        .Property("texture", &Sprite::picture, &Sprite::SetPicture)
        .Field("rect", &Sprite::rect)
        .Field("pivot", &Sprite::pivot)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
}

} // namespace Engine
