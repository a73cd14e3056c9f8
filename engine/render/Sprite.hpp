#pragma once
// A picture to draw: a rectangle of a texture, the pivot it is placed and turned around, and how many of
// its pixels make one world unit. A picture file loaded as an asset is the sprite of the whole picture;
// a {"type": "Sprite", "texture": {"asset": ...}, "rect": [...]} file cuts one out of an atlas.

#include "engine/core/Ref.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/render/Texture.hpp"

#include <memory>

namespace Engine {

class Sprite : public DataAsset {
public:
    Sprite();
    ~Sprite() override;

    // The sprite of a whole picture, owning it; pivot at the centre.
    static std::unique_ptr<Sprite> FromPicture(std::unique_ptr<Texture> texture);
    // A sprite made at run time on a texture someone else keeps; the asset store keeps the sprite.
    // `rect` is in texture pixels from the lower-left corner; `pivot` is normalised within the rect.
    static Sprite* Create(Texture& texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                          float pixelsPerUnit = 100.0f);

    Texture* texture() const { return texture_.get(); }
    // Pixels of the texture, from its lower-left corner; a zero-sized rect is the whole texture.
    Rect rect;
    // Normalised within the rect: (0, 0) lower left, (1, 1) upper right.
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;

    // The rect in texture pixels, the whole texture when none was given.
    Rect textureRect() const;
    // Size in world units.
    Vector2 size() const;

    // Read from data: the picture asset (the sprite of a whole picture) whose texture this one cuts.
    Ref<Sprite> picture() const { return picture_; }
    void SetPicture(Ref<Sprite> picture);

    void OnLoaded() override;

private:
    Ref<Texture> texture_;
    Ref<Sprite> picture_;
    std::unique_ptr<Texture> owned_;
};

} // namespace Engine
