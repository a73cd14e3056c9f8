/*
 * Inspects one act scene for what would make its hidden things unfair or impossible to find, and
 * returns a message for each problem. FamilyProblems gathers the panning view, the hidden things
 * and their touch extents once, then hands them to a series of checks that append to one shared
 * list. Distances are in world units and are turned into pixels for one fixed screen size,
 * kCheckScreenWidth by kCheckScreenHeight. The checks that compare a thing with the scenery in
 * front of it share ForEachPlacedThing, which puts each thing on each spot of its kind and passes
 * it on with its covers, so that they can work pixel by pixel.
 */
#include "app/FamilyChecks.hpp"

#include "app/LookAlikeFinder.hpp"

#include "game/act/GameManager.hpp"
#include "game/act/HotspotTools.hpp"
#include "game/act/MainCharacterScript.hpp"
#include "game/act/OngletScript.hpp"
#include "game/act/UniqueObjectScript.hpp"
#include "game/motion/FollowWithOffset.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/RectTransform.hpp"
#include "toolkit/camera/CameraManned.hpp"
#include "toolkit/camera/Delimitor.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>

namespace Brambleton::Nookfinder::App {
namespace {

template <typename T>
std::vector<T*> AllIn(const Engine::Scene& scene) {
    std::vector<T*> found;
    for (const auto& root : scene.roots()) {
        // The flag brings in inactive objects too, so callers that want only what is on screen,
        // such as Covers and ForEachPlacedThing, have to filter by activeInHierarchy.
        root->GetComponentsInChildren(found, true);
    }
    return found;
}

std::string Place(float x, float y) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(x), static_cast<double>(y));
    return text;
}

// The view the checks reason about: the scene's panning camera, its limits and the picture it pans over.
struct View {
    const Tools::Delimitor* limits = nullptr;
    const Engine::Camera* camera = nullptr;
    const Engine::SpriteRenderer* picture = nullptr;

    // orthographicSize is half the height of the view in world units. If the screen were 1000
    // pixels high and the size 5, the view would be 10 units high and a unit would cover 100
    // pixels. The camera must not be null here; FamilyProblems returns early when it is.
    float PixelsPerUnit() const { return kCheckScreenHeight / (2.0f * camera->orthographicSize); }
    float HalfWidth() const { return kCheckScreenWidth / 2.0f / PixelsPerUnit(); }
    float HalfHeight() const { return camera->orthographicSize; }
};

View ViewOf(const Engine::Scene& scene) {
    View view;
    for (const Tools::CameraManned* pan : AllIn<Tools::CameraManned>(scene)) {
        // The first panning camera whose first target has limits decides the view. The picture is
        // the sprite on the same object as those limits and may be null, which FamilyProblems
        // allows for.
        if (!pan->targets.empty() && pan->targets.front().delimitor.get() != nullptr) {
            view.limits = pan->targets.front().delimitor.get();
            view.camera = pan->GetComponent<Engine::Camera>();
            view.picture = view.limits->GetComponent<Engine::SpriteRenderer>();
            break;
        }
    }
    return view;
}

// Every hidden thing with what the act draws of it.
struct Thing {
    const Engine::GameObject* object;
    const Engine::SpriteRenderer* image;
    // The hotspot kind it hides on, as an index of HotspotKinds(): the character, the unique items, then
    // each collection.
    std::size_t kind;
};

std::vector<Thing> ThingsOf(const GameManager& act) {
    const Engine::Ref<Engine::GameObject>* prefabs[] = {
        &act.HiddenCharacterPrefab, &act.UniqueItem01,         &act.UniqueItem02,
        &act.UniqueItem03,          &act.PrimaryCollectible,   &act.SecondaryCollectible,
        &act.TertiaryCollectible,   &act.QuaternaryCollectible};
    // Runs parallel to the prefabs above, so a new prefab needs an entry at the same position in
    // both. The three unique items share kind 1 because they hide on the same list of spots.
    constexpr std::size_t kinds[] = {0, 1, 1, 1, 2, 3, 4, 5};
    std::vector<Thing> things;
    for (std::size_t i = 0; i < std::size(prefabs); ++i) {
        const Engine::GameObject* object = prefabs[i]->get();
        if (object == nullptr) {
            continue;
        }
        // The image stays null when the prefab has neither script. The thing is still listed,
        // since the touch checks need only its collider; whoever uses the image has to test it.
        const Engine::SpriteRenderer* image = nullptr;
        if (const auto* character = object->GetComponent<MainCharacterScript>()) {
            image = character->imageSpriteRenderer.get();
        } else if (const auto* item = object->GetComponent<UniqueObjectScript>()) {
            image = item->imageSpriteRenderer.get();
        }
        things.push_back({object, image, kinds[i]});
    }
    return things;
}

// ---- Decoys ----

using Pixels = std::shared_ptr<const SDL_Surface>;

// The pixels of the sprite's own rectangle of its texture (its region of an atlas, say), borrowed from
// the texture; null when it has none.
Pixels PixelsOf(const Engine::SpriteRenderer* renderer) {
    const Engine::Sprite* sprite = renderer != nullptr ? renderer->sprite.get() : nullptr;
    const Engine::Texture* texture = sprite != nullptr ? sprite->texture() : nullptr;
    // Pixels already uploaded to a render target were let go: they are read again.
    if (texture == nullptr || !texture->LoadPixels()) {
        return nullptr;
    }
    SDL_Surface* all = texture->surface();
    const Engine::Rect rect = sprite->textureRect();
    const int left = static_cast<int>(std::lround(rect.x));
    const int width = static_cast<int>(std::lround(rect.width));
    const int height = static_cast<int>(std::lround(rect.height));
    // Sprite rectangles count rows from the bottom, surfaces from the top.
    const int top = all->h - static_cast<int>(std::lround(rect.y)) - height;
    // The new surface below points straight into the texture's memory, so a rectangle that leaves
    // the texture would read outside it.
    if (left < 0 || top < 0 || width <= 0 || height <= 0 || left + width > all->w || top + height > all->h) {
        return nullptr;
    }
    // No pixels are copied: the part keeps the whole texture's pitch, so its rows lie that far
    // apart and readers must step by pitch, not by width * 4. The deleter frees only the surface
    // header. The texture therefore has to keep its pixels for as long as the result is in use.
    SDL_Surface* part =
        SDL_CreateRGBSurfaceWithFormatFrom(static_cast<Uint8*>(all->pixels) + top * all->pitch + left * 4,
                                           width, height, 32, all->pitch, SDL_PIXELFORMAT_RGBA32);
    return Pixels(part,
                  [](const SDL_Surface* surface) { SDL_FreeSurface(const_cast<SDL_Surface*>(surface)); });
}

void CheckDecoys(const View& view, const std::vector<Thing>& things, std::vector<std::string>& problems) {
    const Pixels background = PixelsOf(view.picture);
    // Past this test the picture is known to have a sprite, since PixelsOf returns null without
    // one; the code below relies on that.
    if (background == nullptr) {
        problems.push_back("the panned picture has no pixels to look for decoys in");
        return;
    }
    const Engine::Sprite& picture = *view.picture->sprite.get();
    const float backgroundScale = view.picture->transform()->lossyScale().x;
    const Engine::Vector3 origin = view.picture->transform()->position();
    const LookAlikeFinder finder(*background);
    for (const Thing& thing : things) {
        const Pixels pixels = PixelsOf(thing.image);
        if (pixels == nullptr) {
            continue;
        }
        // One pixel of the thing covers this many pixels of the picture, as the act draws both.
        const float scale = thing.image->transform()->lossyScale().x /
                            thing.image->sprite.get()->pixelsPerUnit /
                            (backgroundScale / picture.pixelsPerUnit);
        // A decoy is given in picture pixels from the top left. The picture's centre is taken as
        // its position, so in a picture 2000 pixels wide, at 100 pixels per unit and scale 1,
        // pixel 1500 lies (1500 - 1000) / 100 = 5 units right of it. The y term is reversed
        // because rows count downwards.
        for (const LookAlike& decoy : finder.Find(*pixels, scale)) {
            const float x =
                origin.x + (decoy.x - background->w / 2.0f) / picture.pixelsPerUnit * backgroundScale;
            const float y =
                origin.y + (background->h / 2.0f - decoy.y) / picture.pixelsPerUnit * backgroundScale;
            char pixel[64];
            std::snprintf(pixel, sizeof pixel, " (picture pixel %d, %d)", static_cast<int>(decoy.x),
                          static_cast<int>(decoy.y));
            problems.push_back("the picture paints a look-alike of " + thing.object->name() + " at " +
                               Place(x, y) + pixel + ": a child who taps it gets nothing");
        }
    }
}

// ---- Touch size ----

// How far from its centre a thing answers a tap, in world units: the farthest of 16 directions.
float TouchExtent(const Engine::Collider2D& collider, Engine::Vector3 centre) {
    constexpr int kDirections = 16;
    constexpr float kStep = 0.02f;
    constexpr float kFarthest = 5.0f;
    float extent = 0;
    for (int i = 0; i < kDirections; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kDirections;
        // Each direction starts just beyond the best distance so far, because only a farther point
        // can change the result. If one direction reached 0.40, the next tries 0.42 first and
        // stops there when that point is outside. The result is 0 when no direction answers even
        // at the first step.
        for (float distance = extent + kStep; distance < kFarthest; distance += kStep) {
            if (!collider.OverlapPoint(
                    {centre.x + distance * std::cos(angle), centre.y + distance * std::sin(angle)})) {
                break;
            }
            extent = distance;
        }
    }
    return extent;
}

// Per hotspot kind, the farthest any thing that hides there answers a tap from its pivot.
std::vector<float> TouchExtents(const std::vector<Thing>& things) {
    std::vector<float> extents(HotspotKinds().size(), 0.0f);
    for (const Thing& thing : things) {
        if (const auto* collider = thing.object->GetComponent<Engine::Collider2D>()) {
            // The largest extent in a kind counts, because it is not known which of its things
            // will land on a spot. A kind without colliders keeps 0.
            extents[thing.kind] =
                std::max(extents[thing.kind], TouchExtent(*collider, thing.object->transform()->position()));
        }
    }
    return extents;
}

void CheckTouchSize(const GameManager& act, const View& view, const std::vector<Thing>& things,
                    const std::vector<float>& extents, std::vector<std::string>& problems) {
    // The finger's reach is given in screen pixels and the colliders live in world units, so it is
    // converted once for the checked screen.
    const float reach = kTouchReachPixels / view.PixelsPerUnit();
    for (const Thing& thing : things) {
        const auto* collider = thing.object->GetComponent<Engine::Collider2D>();
        if (collider == nullptr) {
            continue; // the solvability check names it
        }
        const Engine::Vector3 centre = thing.object->transform()->position();
        constexpr int kDirections = 16;
        for (int i = 0; i < kDirections; ++i) {
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kDirections;
            // The touch area must contain 16 points on a circle of that radius. One point outside
            // is enough, and the break keeps it to one message for each thing.
            if (!collider->OverlapPoint(
                    {centre.x + reach * std::cos(angle), centre.y + reach * std::sin(angle)})) {
                problems.push_back(thing.object->name() + " does not answer a tap " +
                                   std::to_string(static_cast<int>(kTouchReachPixels)) +
                                   " px from its centre: its touch area is too small for a child's finger");
                break;
            }
        }
    }
    // Any two spots may be taken at once: their things' touch areas must stay apart.
    struct Spot {
        const char* name;
        Engine::Vector3 at;
        float extent;
    };
    std::vector<Spot> spots;
    for (std::size_t index = 0; index < HotspotKinds().size(); ++index) {
        for (const auto& hotspot : act.*HotspotKinds()[index].list) {
            if (const Engine::GameObject* spot = hotspot.get()) {
                // A spot gets the extent of its whole kind, so the comparison below holds for
                // whichever thing is placed there.
                spots.push_back(
                    {HotspotKinds()[index].objectName, spot->transform()->position(), extents[index]});
            }
        }
    }
    for (std::size_t a = 0; a < spots.size(); ++a) {
        // Starting at a + 1 visits each pair once and never compares a spot with itself.
        for (std::size_t b = a + 1; b < spots.size(); ++b) {
            const float apart =
                Engine::Vector2::Distance({spots[a].at.x, spots[a].at.y}, {spots[b].at.x, spots[b].at.y});
            // Touch areas are treated as circles. With extents of 0.6 and 0.5, spots 1.0 apart are
            // reported because 1.0 is less than 1.1; circles that just touch are accepted.
            if (apart < spots[a].extent + spots[b].extent) {
                problems.push_back(std::string("the touch areas of \"") + spots[a].name + "\" at " +
                                   Place(spots[a].at.x, spots[a].at.y) + " and \"" + spots[b].name +
                                   "\" at " + Place(spots[b].at.x, spots[b].at.y) +
                                   " overlap: a tap between them finds either by chance");
            }
        }
    }
}

// ---- Reach: the view never leaves the picture ----

void CheckViewStaysOnPicture(const View& view, std::vector<std::string>& problems) {
    const Engine::Bounds picture = view.picture->bounds();
    const Engine::Rect bounds = view.limits->bounds;
    // The margin holds left, bottom, right and top in x, y, z and w. Without elasticity the view
    // stops at the bounds themselves, so it is zero.
    const Engine::Vector4 margin = view.limits->useElasticity ? view.limits->limits : Engine::Vector4{};
    struct Edge {
        const char* name;
        float shown;
    };
    // A positive value is how far the view can go past the picture on that side. With the
    // picture's left edge at -10, the limits at -9.5 and a margin of 1, the view reaches -10.5 and
    // the value is 0.5. The tolerance below lets small rounding differences pass.
    const Edge edges[] = {{"left", picture.min().x - (bounds.xMin() - margin.x)},
                          {"bottom", picture.min().y - (bounds.yMin() - margin.y)},
                          {"right", bounds.xMax() + margin.z - picture.max().x},
                          {"top", bounds.yMax() + margin.w - picture.max().y}};
    constexpr float kTolerance = 0.01f;
    for (const Edge& edge : edges) {
        if (edge.shown > kTolerance) {
            char amount[32];
            std::snprintf(amount, sizeof amount, "%.2f", static_cast<double>(edge.shown));
            problems.push_back(std::string("the camera's limits show ") + amount +
                               " units beyond the picture's " + edge.name + " edge, elastic margin included");
        }
    }
    if (bounds.width < 2.0f * view.HalfWidth() || bounds.height < 2.0f * view.HalfHeight()) {
        problems.push_back(
            "the camera's limits are smaller than the view: the picture cannot be panned on that axis");
    }
}

// ---- Hiding spots clear of the tabs and the hint icon ----

// How many screen pixels one canvas unit covers at the checked screen size.
float ScaleFactor(const Engine::GameObject& canvas) {
    const auto* scaler = canvas.GetComponent<Engine::CanvasScaler>();
    return scaler != nullptr ? scaler->ScaleFactorFor({kCheckScreenWidth, kCheckScreenHeight}) : 1.0f;
}

// A rectangle of a canvas laid out at the checked screen size, in canvas units from its bottom left.
Engine::Rect CanvasRect(const Engine::RectTransform& area, float scale) {
    const auto* parent = dynamic_cast<const Engine::RectTransform*>(area.parent());
    // The walk up the parents ends at the first object with a Canvas, whose rectangle is the whole
    // screen. Dividing by the scale gives canvas units, which ScreenRect later multiplies back
    // into pixels.
    const bool root = parent == nullptr || area.gameObject()->GetComponent<Engine::Canvas>() != nullptr;
    if (root) {
        return {0, 0, kCheckScreenWidth / scale, kCheckScreenHeight / scale};
    }
    const Engine::Rect outer = CanvasRect(*parent, scale);
    const float left = outer.x + outer.width * area.anchorMin().x;
    const float right = outer.x + outer.width * area.anchorMax().x;
    const float bottom = outer.y + outer.height * area.anchorMin().y;
    const float top = outer.y + outer.height * area.anchorMax().y;
    // The anchors mark out a part of the parent and sizeDelta is added to its size. With a parent
    // 1000 wide, both anchors and the pivot at 1, sizeDelta 200 and anchoredPosition -20, the
    // width is 200 and x is 1000 - 20 - 200 = 780, which leaves 20 units free on the right.
    const float width = right - left + area.sizeDelta().x;
    const float height = top - bottom + area.sizeDelta().y;
    const float x =
        left + (right - left) * area.pivot().x + area.anchoredPosition().x - width * area.pivot().x;
    const float y =
        bottom + (top - bottom) * area.pivot().y + area.anchoredPosition().y - height * area.pivot().y;
    return {x, y, width, height};
}

// The same rectangle in screen pixels.
Engine::Rect ScreenRect(const Engine::RectTransform& area) {
    const Engine::Canvas* canvas = area.gameObject()->GetComponentInParent<Engine::Canvas>();
    const float scale = canvas != nullptr ? ScaleFactor(*canvas->gameObject()) : 1.0f;
    const Engine::Rect rect = CanvasRect(area, scale);
    return {rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
}

// What covers the picture: the tab bar and every button of the act's canvases (the hint icon).
std::vector<std::pair<std::string, Engine::Rect>> Covers(const GameManager& act, const Engine::Scene& scene) {
    std::vector<std::pair<std::string, Engine::Rect>> covers;
    if (const OngletScript* tab = act.OngletCharacter.get()) {
        // The bar is found as the parent of the character's tab, so the tab has to stay a direct
        // child of the bar for its rectangle to be the right one.
        if (const auto* bar = dynamic_cast<const Engine::RectTransform*>(tab->transform()->parent())) {
            covers.emplace_back("the tabs", ScreenRect(*bar));
        }
    }
    for (const Engine::Button* button : AllIn<Engine::Button>(scene)) {
        if (!button->gameObject()->activeInHierarchy()) {
            continue; // a pop-up's button covers nothing until the pop-up shows
        }
        if (const auto* area = dynamic_cast<const Engine::RectTransform*>(button->transform())) {
            covers.emplace_back(button->gameObject()->name(), ScreenRect(*area));
        }
    }
    return covers;
}

// The half size, in world units, of the largest thing that may hide on spots of this kind.
float HalfSizeFor(std::size_t kind, const std::vector<Thing>& things) {
    float half = 0;
    for (const Thing& thing : things) {
        if (thing.kind == kind && thing.image != nullptr) {
            // The longer side is used for both axes, so the caller tests a square that is never
            // smaller than the picture's bounds.
            const Engine::Vector3 size = thing.image->bounds().size();
            half = std::max(half, std::max(size.x, size.y) / 2.0f);
        }
    }
    return half;
}

// Gives the camera centre nearest to the spot on one axis while the view stays inside the limits.
// With limits -10 to 10 and a half view of 4, a spot at 9 gives 6. When the limits are narrower
// than the view, the camera is taken to rest in their middle; that test also keeps clamp from
// getting a lower bound above its upper one.
float ClosestCentre(float spot, float min, float max, float half) {
    return min + half <= max - half ? std::clamp(spot, min + half, max - half) : (min + max) / 2.0f;
}

void CheckSpotsClear(const GameManager& act, const Engine::Scene& scene, const View& view,
                     const std::vector<Thing>& things, std::vector<std::string>& problems) {
    const auto covers = Covers(act, scene);
    const Engine::Rect bounds = view.limits->bounds;
    const float ppu = view.PixelsPerUnit();
    for (std::size_t index = 0; index < HotspotKinds().size(); ++index) {
        const HotspotKind& kind = HotspotKinds()[index];
        const float half = HalfSizeFor(index, things) * ppu;
        for (const auto& hotspot : act.*kind.list) {
            const Engine::GameObject* spot = hotspot.get();
            if (spot == nullptr) {
                continue;
            }
            const Engine::Vector3 at = spot->transform()->position();
            const float cx = ClosestCentre(at.x, bounds.xMin(), bounds.xMax(), view.HalfWidth());
            const float cy = ClosestCentre(at.y, bounds.yMin(), bounds.yMax(), view.HalfHeight());
            // A spot the camera can centre on lands in the middle of the screen. Near the limits
            // it is pushed towards an edge: a spot at 9 with the camera held at 6 lies 3 units, or
            // 3 * ppu pixels, right of the middle. Both this and the covers count pixels from the
            // bottom left, so they can be compared directly.
            const float sx = kCheckScreenWidth / 2.0f + (at.x - cx) * ppu;
            const float sy = kCheckScreenHeight / 2.0f + (at.y - cy) * ppu;
            const Engine::Rect thing{sx - half, sy - half, 2 * half, 2 * half};
            for (const auto& [name, cover] : covers) {
                if (cover.Overlaps(thing)) {
                    problems.push_back(std::string("\"") + kind.objectName + "\" at " + Place(at.x, at.y) +
                                       " stays under " + name + " wherever the camera goes");
                }
            }
        }
    }
}

// ---- Coverage: each hidden thing peeks out from behind the scenery in front of its spot ----

// A picture's opaque pixels (alpha at least a half) and how it lies in the world (no rotation).
struct Placed {
    Pixels pixels;
    Engine::Vector3 centre;
    float unitsPerPixelX;
    float unitsPerPixelY;

    bool OpaqueAt(float x, float y) const {
        // Turns a world point back into a pixel of this picture. With 100 pixels across at 0.01
        // units each and the centre at 0, x = 0.105 gives floor(10.5 + 50) = 60. Points outside
        // the picture count as transparent, so callers need not test its bounds first.
        const int px = static_cast<int>(std::floor((x - centre.x) / unitsPerPixelX + pixels->w / 2.0f));
        const int py = static_cast<int>(std::floor(pixels->h / 2.0f - (y - centre.y) / unitsPerPixelY));
        if (px < 0 || py < 0 || px >= pixels->w || py >= pixels->h) {
            return false;
        }
        return static_cast<const std::uint8_t*>(pixels->pixels)[py * pixels->pitch + px * 4 + 3] >= 128;
    }
};

std::optional<Placed> PlacedOf(const Engine::SpriteRenderer& renderer, Engine::Vector3 centre) {
    Pixels pixels = PixelsOf(&renderer);
    if (pixels == nullptr) {
        return std::nullopt;
    }
    const Engine::Vector3 scale = renderer.transform()->lossyScale();
    const float ppu = renderer.sprite.get()->pixelsPerUnit;
    // A flip is kept as a negative size for each pixel, so that the division in OpaqueAt mirrors
    // the lookup without a separate case.
    return Placed{std::move(pixels), centre, scale.x / ppu * (renderer.flipX ? -1.0f : 1.0f),
                  scale.y / ppu * (renderer.flipY ? -1.0f : 1.0f)};
}

// The share of the thing's opaque pixels, placed on the spot, that nothing drawn above it covers.
float ShownShare(const Placed& thing, const std::vector<Placed>& covers) {
    int opaque = 0;
    int shown = 0;
    for (int py = 0; py < thing.pixels->h; ++py) {
        for (int px = 0; px < thing.pixels->w; ++px) {
            // The half pixel aims at the middle of each pixel, so that the way back through
            // OpaqueAt lands on the same pixel and not on its border. The detour through world
            // units is needed because covers have their own pixel sizes.
            const float x = thing.centre.x + (px + 0.5f - thing.pixels->w / 2.0f) * thing.unitsPerPixelX;
            const float y = thing.centre.y + (thing.pixels->h / 2.0f - py - 0.5f) * thing.unitsPerPixelY;
            if (!thing.OpaqueAt(x, y)) {
                continue;
            }
            ++opaque;
            // A pixel counts once however many covers lie over it. With 200 opaque pixels of which
            // 150 are covered, the share is 50 / 200 = 0.25.
            shown += std::none_of(covers.begin(), covers.end(),
                                  [&](const Placed& cover) { return cover.OpaqueAt(x, y); });
        }
    }
    // A picture without opaque pixels counts as fully shown, which also avoids dividing by zero.
    return opaque == 0 ? 1.0f : static_cast<float>(shown) / static_cast<float>(opaque);
}

// Where a thing's picture lies when its pivot stands on `at`.
Engine::Vector3 PictureCentre(const Thing& thing, Engine::Vector3 at) {
    // The image may sit away from the pivot of its object, so that offset is carried over to the
    // spot.
    return at + (thing.image->transform()->position() - thing.object->transform()->position());
}

using PlacedVisit = std::function<void(const HotspotKind& kind, Engine::Vector3 at, const Thing& thing,
                                       const Placed& placed, const std::vector<Placed>& covers)>;

// Visits every thing on every spot it may hide on, with what the act draws in front of it there.
void ForEachPlacedThing(const GameManager& act, const Engine::Scene& scene, const std::vector<Thing>& things,
                        const PlacedVisit& visit) {
    // Collected once for all spots, and only from renderers that are switched on and active, since
    // a hidden one covers nothing.
    std::vector<const Engine::SpriteRenderer*> drawn;
    for (const Engine::SpriteRenderer* renderer : AllIn<Engine::SpriteRenderer>(scene)) {
        if (renderer->enabled() && renderer->gameObject()->activeInHierarchy()) {
            drawn.push_back(renderer);
        }
    }
    for (std::size_t index = 0; index < HotspotKinds().size(); ++index) {
        const HotspotKind& kind = HotspotKinds()[index];
        for (const auto& hotspot : act.*kind.list) {
            const Engine::GameObject* spot = hotspot.get();
            if (spot == nullptr) {
                continue;
            }
            const Engine::Vector3 at = spot->transform()->position();
            for (const Thing& thing : things) {
                // A thing is tried on every spot of its own kind, so three unique items and four
                // unique spots make twelve visits. Things without an image, or without readable
                // pixels further down, are passed over in silence.
                if (thing.kind != index || thing.image == nullptr) {
                    continue;
                }
                const Engine::Vector3 centre = PictureCentre(thing, at);
                std::optional<Placed> placed = PlacedOf(*thing.image, centre);
                if (!placed) {
                    continue;
                }
                // What the act draws above the thing and near enough to cover some of it.
                const Engine::Bounds area = Engine::Bounds::Make(centre, thing.image->bounds().size());
                std::vector<Placed> covers;
                for (const Engine::SpriteRenderer* renderer : drawn) {
                    const Engine::Bounds bounds = renderer->bounds();
                    // Comparing the bounds first spares the pixel work for scenery that cannot
                    // touch the thing.
                    const bool apart = bounds.max().x < area.min().x || bounds.min().x > area.max().x ||
                                       bounds.max().y < area.min().y || bounds.min().y > area.max().y;
                    // Only a strictly higher sorting key counts as in front; scenery with the same
                    // key is not a cover.
                    if (!apart && renderer->SortingKey() > thing.image->SortingKey()) {
                        if (std::optional<Placed> cover =
                                PlacedOf(*renderer, renderer->transform()->position())) {
                            covers.push_back(*cover);
                        }
                    }
                }
                // The placed thing and its covers live only for this call, so a visitor must not
                // keep references to them.
                visit(kind, at, thing, *placed, covers);
            }
        }
    }
}

void CheckCoverage(const GameManager& act, const Engine::Scene& scene, const std::vector<Thing>& things,
                   std::vector<std::string>& problems) {
    ForEachPlacedThing(act, scene, things,
                       [&](const HotspotKind& kind, Engine::Vector3 at, const Thing& thing,
                           const Placed& placed, const std::vector<Placed>& covers) {
                           const float shown = ShownShare(placed, covers);
                           // Both limits are inclusive. Too little leaves a child nothing to see,
                           // and too much leaves the thing hardly hidden.
                           if (shown >= kLeastShown && shown <= kMostShown) {
                               return;
                           }
                           char text[160];
                           // The temporary string from Place lives until the whole call has ended,
                           // so its c_str can be used here. The object's name is added afterwards
                           // and takes no room in the fixed buffer.
                           std::snprintf(
                               text, sizeof text,
                               " shows %d %% of itself at \"%s\" %s: between %d %% and %d %% should peek out",
                               static_cast<int>(std::lround(shown * 100)), kind.objectName,
                               Place(at.x, at.y).c_str(), static_cast<int>(std::lround(kLeastShown * 100)),
                               static_cast<int>(std::lround(kMostShown * 100)));
                           problems.push_back(thing.object->name() + text);
                       });
}

// ---- Covers hide a thing from below or from one side, never a band across its middle ----

// Whether what covers the thing leaves a part of it showing below a row it hides, with another showing
// above: a stump or a crate laid across its middle, its foot peeking out beneath. Rows count when most of
// their opaque pixels show, or most are hidden; the part beneath counts from kBandFoot of the thing.
bool HidesAMiddleBand(const Placed& thing, const std::vector<Placed>& covers) {
    constexpr float kBandFoot = 0.1f;
    // These two flags only ever go from false to true as the rows run from the top of the picture
    // down: first a row that shows, then a hidden row below it. After that, rows that show are
    // counted as the part beneath.
    bool shownAbove = false;
    bool hiddenBelowThat = false;
    int total = 0;
    int shownBeneath = 0;
    for (int py = 0; py < thing.pixels->h; ++py) {
        const float y = thing.centre.y + (thing.pixels->h / 2.0f - py - 0.5f) * thing.unitsPerPixelY;
        int opaque = 0;
        int shown = 0;
        for (int px = 0; px < thing.pixels->w; ++px) {
            const float x = thing.centre.x + (px + 0.5f - thing.pixels->w / 2.0f) * thing.unitsPerPixelX;
            if (thing.OpaqueAt(x, y)) {
                ++opaque;
                shown += std::none_of(covers.begin(), covers.end(),
                                      [&](const Placed& cover) { return cover.OpaqueAt(x, y); });
            }
        }
        total += opaque;
        // Empty rows, such as a transparent border, say nothing about the cover and must not
        // change the flags.
        if (opaque == 0) {
            continue;
        }
        const bool rowShown = 2 * shown > opaque;
        if (rowShown && hiddenBelowThat) {
            shownBeneath += shown;
        }
        shownAbove = shownAbove || rowShown;
        // A row exactly half covered is neither shown nor hidden. A cover over one side leaves the
        // rows alike, so no hidden row follows a shown one, and a thing hidden only at its top
        // never sets this flag, because nothing has shown above it.
        hiddenBelowThat = hiddenBelowThat || (shownAbove && 2 * shown < opaque);
    }
    // With 100 rows of 10 opaque pixels, where 40 rows show, 30 are hidden and 30 show again, 300
    // pixels lie beneath and 300 is more than 0.1 * 1000, so it is a band. If the lower 60 rows
    // are hidden, nothing lies beneath and the result is false.
    return static_cast<float>(shownBeneath) > kBandFoot * static_cast<float>(total);
}

void CheckCoverShapes(const GameManager& act, const Engine::Scene& scene, const std::vector<Thing>& things,
                      std::vector<std::string>& problems) {
    ForEachPlacedThing(act, scene, things,
                       [&](const HotspotKind& kind, Engine::Vector3 at, const Thing& thing,
                           const Placed& placed, const std::vector<Placed>& covers) {
                           if (HidesAMiddleBand(placed, covers)) {
                               problems.push_back("the scenery at \"" + std::string(kind.objectName) + "\" " +
                                                  Place(at.x, at.y) + " hides a band across the middle of " +
                                                  thing.object->name() +
                                                  ": a cover hides its lower part or one side");
                           }
                       });
}

// ---- Hints: the pointer's tip rests on what peeks out of its target ----

// Where the hint's pointer tips, from the pivot of the thing it follows: the follower's offset, the
// arrow's place under the pointer and the middle of the lowest row its picture draws.
std::optional<Engine::Vector2> PointerTip(const GameManager& act) {
    const Engine::GameObject* hint = act.hint.get();
    const FollowWithOffset* follower = act.hintFollower.get();
    const Engine::SpriteRenderer* arrow =
        hint != nullptr ? hint->GetComponentInChildren<Engine::SpriteRenderer>(true) : nullptr;
    const Pixels pixels = PixelsOf(arrow);
    // A missing hint or arrow also ends here, because PixelsOf gives null for a null renderer; the
    // code below may therefore use both.
    if (follower == nullptr || pixels == nullptr) {
        return std::nullopt;
    }
    const auto* alpha = static_cast<const std::uint8_t*>(pixels->pixels);
    // Rows are read from the bottom up, and the first one with an opaque pixel is the tip.
    for (int row = pixels->h - 1; row >= 0; --row) {
        int count = 0;
        float sum = 0;
        for (int x = 0; x < pixels->w; ++x) {
            if (alpha[row * pixels->pitch + x * 4 + 3] >= 128) {
                ++count;
                sum += static_cast<float>(x) + 0.5f;
            }
        }
        if (count > 0) {
            const Engine::Vector3 scale = arrow->transform()->lossyScale();
            const float ppu = arrow->sprite.get()->pixelsPerUnit;
            const Engine::Vector3 hang = arrow->transform()->position() - hint->transform()->position();
            // In a picture of 64 by 64 pixels, at 100 pixels per unit and scale 1, a lowest row 60
            // with pixels 30 to 33 averages 32, so the tip is not shifted sideways, and it lies
            // (32 - 60 - 0.5) / 100 = -0.285 units from the arrow's centre. The follower's offset
            // and the arrow's place under the hint are added to that.
            return Engine::Vector2{follower->offset.x + hang.x +
                                       (sum / static_cast<float>(count) - pixels->w / 2.0f) / ppu * scale.x,
                                   follower->offset.y + hang.y +
                                       (pixels->h / 2.0f - static_cast<float>(row) - 0.5f) / ppu * scale.y};
        }
    }
    return std::nullopt;
}

void CheckHintTips(const GameManager& act, const Engine::Scene& scene, const std::vector<Thing>& things,
                   const std::vector<float>& extents, std::vector<std::string>& problems) {
    if (act.hint.get() == nullptr) {
        return; // an act without hints points at nothing
    }
    // The tip is measured from the pivot of whatever it follows, so one value serves for every
    // thing and spot.
    const std::optional<Engine::Vector2> tip = PointerTip(act);
    if (!tip) {
        problems.push_back("the hint's pointer has no follower or no picture to tip with");
        return;
    }
    ForEachPlacedThing(
        act, scene, things,
        [&](const HotspotKind& kind, Engine::Vector3 at, const Thing& thing, const Placed& placed,
            const std::vector<Placed>& covers) {
            const float x = at.x + tip->x;
            const float y = at.y + tip->y;
            const std::string where = " at \"" + std::string(kind.objectName) + "\" " + Place(at.x, at.y);
            // The point has to hit an opaque pixel of the thing that no cover hides. When it does
            // not, the visit ends, and the touch areas of other spots are not compared for this
            // placement.
            if (!placed.OpaqueAt(x, y) || std::any_of(covers.begin(), covers.end(), [&](const Placed& cover) {
                    return cover.OpaqueAt(x, y);
                })) {
                problems.push_back("the hint's pointer tips beside what shows of " + thing.object->name() +
                                   where + ": a child who taps where it points finds nothing");
                return;
            }
            for (std::size_t other = 0; other < HotspotKinds().size(); ++other) {
                for (const auto& hotspot : act.*HotspotKinds()[other].list) {
                    const Engine::GameObject* spot = hotspot.get();
                    // Equal positions rule out the target's own spot, and with it any other spot
                    // at exactly the same place.
                    if (spot == nullptr || spot->transform()->position() == at) {
                        continue;
                    }
                    const Engine::Vector3 there = spot->transform()->position();
                    // Here the tip itself is measured against the touch circle of the other spot.
                    // A kind with an extent of 0 can never match, since no distance is below 0.
                    if (Engine::Vector2::Distance({x, y}, {there.x, there.y}) < extents[other]) {
                        problems.push_back("the hint's pointer for " + thing.object->name() + where +
                                           " tips on the touch area of \"" +
                                           HotspotKinds()[other].objectName + "\" at " +
                                           Place(there.x, there.y));
                    }
                }
            }
        });
}

} // namespace

std::vector<std::string> FamilyProblems(const GameManager& act, const Engine::Scene& scene) {
    std::vector<std::string> problems;
    const View view = ViewOf(scene);
    // The checks below use the limits and the camera without testing them, so this return has to
    // come first. An empty list therefore also results when there was no view to judge by.
    if (view.limits == nullptr || view.camera == nullptr) {
        return problems; // the solvability checks name the missing camera
    }
    const std::vector<Thing> things = ThingsOf(act);
    // A camera may pan over several pictures, or one made of many: then there is no one picture to judge.
    if (view.picture != nullptr) {
        CheckDecoys(view, things, problems);
        CheckViewStaysOnPicture(view, problems);
    }
    // Computed once, because probing the colliders takes many steps and both the touch check and
    // the hint check need the result. These remaining checks need no single picture, so they run
    // even when the camera pans over several.
    const std::vector<float> extents = TouchExtents(things);
    CheckTouchSize(act, view, things, extents, problems);
    CheckSpotsClear(act, scene, view, things, problems);
    CheckCoverage(act, scene, things, problems);
    CheckCoverShapes(act, scene, things, problems);
    CheckHintTips(act, scene, things, extents, problems);
    return problems;
}

} // namespace Brambleton::Nookfinder::App
