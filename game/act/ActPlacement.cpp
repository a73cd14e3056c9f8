/*
 * Fills an act with its hidden things: the character first, then the unique items, then the
 * collections. Each thing goes through the same steps: draw a hotspot out of a list owned by the
 * game manager, instantiate the template, put the instance on the hotspot and give its script the
 * manager. The hotspot lists shrink as they are used, and the scripts of unique items and
 * collectibles are gathered in the manager's lists, which the victory check and the hints read
 * later. Collections come last because they may use hotspots that the unique items left over, and
 * because each count depends on the counts drawn before it.
 */
#include "game/act/ActPlacement.hpp"

#include "game/act/GameManager.hpp"
#include "game/act/MainCharacterScript.hpp"
#include "game/act/OngletScript.hpp"
#include "game/act/UniqueObjectScript.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/data/Instantiate.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"

#include <algorithm>

namespace Brambleton::Nookfinder {

namespace {

// The sprite renderer of the "Image" child of the first child, where every template keeps its picture.
Engine::SpriteRenderer* TemplatePicture(const Engine::GameObject& thing) {
    // GetChild(0) needs at least one child, so a childless thing is answered with null here.
    if (thing.transform()->childCount() == 0) {
        return nullptr;
    }
    Engine::Transform* image = thing.transform()->GetChild(0)->Find("Image");
    return image != nullptr ? image->gameObject()->GetComponent<Engine::SpriteRenderer>() : nullptr;
}

// The picture is looked up before the tab, so a thing without one is logged even when there is no
// tab to show it on.
void ShowOnTab(OngletScript* onglet, const Engine::GameObject& thing) {
    Engine::SpriteRenderer* picture = TemplatePicture(thing);
    if (picture == nullptr) {
        Engine::Log::Error("GameManager : " + thing.name() +
                           " has no picture in its first child's \"Image\"");
        return;
    }
    if (onglet != nullptr) {
        onglet->SetSprite(picture->sprite.get());
    }
}

// Makes `child` sit at the hotspot's origin, unturned.
void PutAt(Engine::GameObject& child, Engine::GameObject& hotspot) {
    // Position and rotation are reset after the parent is set, because both are relative to the
    // hotspot. Scale is left alone: the unique items and collectibles get theirs from their
    // callers, the character keeps what it has.
    Engine::Transform& placed = *child.transform();
    placed.SetParent(hotspot.transform(), false);
    placed.SetLocalPosition({});
    placed.SetLocalRotation(Engine::Quaternion::identity());
}

} // namespace

void ActPlacement::PlaceAll() {
    LoadCharacterPrefab();
    // Unique items are numbered from 1, collections from 0. The collection number is also an index
    // into the manager's tabs, sounds and pitch counters, so this loop must run upwards from 0.
    for (int number = 1; number <= 3; ++number) {
        LoadUniqueItemPrefab(number);
    }
    for (int number = 0; number < 4; ++number) {
        LoadItemCollectionPrefab(number);
    }
}

Engine::GameObject* ActPlacement::TakeHotspot(std::vector<Engine::Ref<Engine::GameObject>>& hotspots) {
    if (hotspots.empty()) {
        return nullptr;
    }
    // The index must stay below the list's size: with three hotspots the draw gives 0, 1 or 2.
    const int index = Engine::Random::Range(0, static_cast<int>(hotspots.size()));
    // The pointer is read before the erase, which moves the later entries down by one.
    Engine::GameObject* hotspot = hotspots[static_cast<std::size_t>(index)].get();
    hotspots.erase(hotspots.begin() + index);
    return hotspot;
}

void ActPlacement::LoadCharacterPrefab() {
    const Engine::GameObject* original = act_.HiddenCharacterPrefab.get();
    Engine::GameObject* hotspot = TakeHotspot(act_.HotspotCharacter);
    if (original == nullptr || hotspot == nullptr) {
        Engine::Log::Error("GameManager : " + act_.gameObject()->name() +
                           " has no character template or no character hotspot");
        return;
    }
    Engine::GameObject* character =
        Engine::Instantiate(*original, Engine::Vector3{}, Engine::Quaternion::identity(), nullptr);
    act_.HiddenCharacter = character;
    PutAt(*character, *hotspot);
    if (auto* script = character->GetComponent<MainCharacterScript>()) {
        script->setGameManagerRef(&act_);
    }
    if (OngletScript* onglet = act_.OngletCharacter.get()) {
        onglet->SetSprite(act_.HiddenCharacterSprite.get());
    }
    // Activated last, when the character already sits on its hotspot and its script, if it has
    // one, knows its manager.
    character->SetActive(true);
}

void ActPlacement::LoadUniqueItemPrefab(int pNumber) {
    // A number other than 2 or 3 selects the first unique item; the tab below is chosen by the
    // same rule, so the two selections must stay in step.
    const Engine::Ref<Engine::GameObject>& original =
        pNumber == 3 ? act_.UniqueItem03 : (pNumber == 2 ? act_.UniqueItem02 : act_.UniqueItem01);
    OngletScript* onglet = (pNumber == 3   ? act_.OngletThirdUnique
                            : pNumber == 2 ? act_.OngletSecondUnique
                                           : act_.OngletFirstUnique)
                               .get();
    // What remains in this list is the reserve of the collections: with eight hotspots and three
    // items placed, five are left.
    Engine::GameObject* hotspot = TakeHotspot(act_.HotspotUniqueItem);
    if (original.get() == nullptr || hotspot == nullptr) {
        Engine::Log::Error("GameManager : " + act_.gameObject()->name() + " cannot place unique item " +
                           std::to_string(pNumber) + ": no template or no free hotspot");
        return;
    }
    Engine::GameObject* item =
        Engine::Instantiate(*original.get(), Engine::Vector3{}, Engine::Quaternion::identity(), nullptr);
    PutAt(*item, *hotspot);
    auto* script = item->GetComponent<UniqueObjectScript>();
    // An item without the script is still placed and shown on its tab, but it stays out of
    // UniqueItems, so neither victory nor hints wait for it.
    if (script != nullptr) {
        script->SetGameManagerRef(&act_);
        act_.UniqueItems.emplace_back(script);
    }
    item->transform()->SetLocalScale({1, 1, 1});
    ShowOnTab(onglet, *item);
}

// Collection 0 draws from the whole range, the later ones from its lower or upper half. With
// bounds 4 and 10 the middle is 7: if collection 0 draws 9, the average 9 is above 7 and
// collection 1 draws 4 to 6. If that gives 5, the average is 14 / 2 = 7, not above the middle, and
// collection 2 draws 7 to 9.
int ActPlacement::DrawCollectionCount(int pNumber) const {
    // Far more than any scene has hotspots, and small enough that the sums below cannot overflow.
    constexpr int kMostCollectibles = 1000;
    auto outside = [](int count) { return count < 0 || count > kMostCollectibles; };
    if (outside(act_.CollectionQuantityMin) || outside(act_.CollectionQuantityMax)) {
        Engine::Log::Error("GameManager : act " + act_.gameObject()->scene()->name() +
                           ": CollectionQuantityMin " + std::to_string(act_.CollectionQuantityMin) +
                           " and CollectionQuantityMax " + std::to_string(act_.CollectionQuantityMax) +
                           " are not within 0 to " + std::to_string(kMostCollectibles));
    }
    // Values out of range are logged but do not stop the placement: -3 counts as 0 and 5000 as
    // 1000.
    const int min = std::clamp(act_.CollectionQuantityMin, 0, kMostCollectibles);
    const int max = std::clamp(act_.CollectionQuantityMax, 0, kMostCollectibles);
    // A draw between equal bounds gives that bound.
    auto draw = [](int from, int to) { return from >= to ? from : Engine::Random::Range(from, to); };
    // Collection 0 has no predecessors to balance, and returning here keeps the division below
    // from dividing by zero. If min is at or above max, the count is min.
    if (pNumber == 0) {
        return draw(min, max);
    }
    // Each collection balances the ones before it: small after large ones, large after small ones.
    const int mid = (min + max) / 2;
    const int average = act_.collectionTotalNumber / pNumber;
    return average > mid ? draw(min, mid) : draw(mid, max);
}

// The numbering must match CollectionTemplate, the template order in GetCollectibleIndexFromName
// and the order of the tabs in OngletCollection.
std::vector<Engine::Ref<Engine::GameObject>>& ActPlacement::CollectionHotspots(int pNumber) {
    switch (pNumber) {
    case 1:
        return act_.HotspotSecondaryCollectible;
    case 2:
        return act_.HotspotTertiaryCollectible;
    case 3:
        return act_.HotspotQuaternaryCollectible;
    default:
        return act_.HotspotPrimaryCollectible;
    }
}

Engine::Ref<Engine::GameObject>& ActPlacement::CollectionTemplate(int pNumber) {
    switch (pNumber) {
    case 1:
        return act_.SecondaryCollectible;
    case 2:
        return act_.TertiaryCollectible;
    case 3:
        return act_.QuaternaryCollectible;
    default:
        return act_.PrimaryCollectible;
    }
}

void ActPlacement::LoadItemCollectionPrefab(int pNumber) {
    const int count = DrawCollectionCount(pNumber);
    // The total grows by the count asked for, not the count placed, so a lack of hotspots does not
    // shift the balance of later collections.
    act_.collectionTotalNumber += count;
    const Engine::GameObject* original = CollectionTemplate(pNumber).get();
    OngletScript* onglet = act_.CollectionOnglet(pNumber);
    int placed = 0;
    if (original != nullptr) {
        std::vector<Engine::Ref<Engine::GameObject>>* hotspots = &CollectionHotspots(pNumber);
        for (; placed < count; ++placed) {
            // A collection of six with four hotspots of its own takes those four, then two from
            // the unique items' list. When that list is empty too, TakeHotspot returns null and
            // the loop ends.
            if (hotspots->empty()) {
                hotspots = &act_.HotspotUniqueItem; // the spots the unique items left free
            }
            Engine::GameObject* hotspot = TakeHotspot(*hotspots);
            if (hotspot == nullptr) {
                break;
            }
            Engine::GameObject* collectible =
                Engine::Instantiate(*original, Engine::Vector3{}, Engine::Quaternion::identity(), nullptr);
            PutAt(*collectible, *hotspot);
            collectible->transform()->SetLocalScale({1, 1, 1});
            if (auto* script = collectible->GetComponent<UniqueObjectScript>()) {
                script->SetGameManagerRef(&act_);
                act_.collectibleItems.emplace_back(script);
            }
        }
        // The template's picture is used, not an instance's, so the tab shows it even when nothing
        // could be placed.
        ShowOnTab(onglet, *original);
    }
    // An act short of hotspots still places what fits and stays winnable: its tab counts what is there.
    if (placed < count) {
        Engine::Log::Error("GameManager : act " + act_.gameObject()->scene()->name() + ": collection " +
                           std::to_string(pNumber) + " has hotspots for " + std::to_string(placed) + " of " +
                           std::to_string(count) + " collectibles");
    }
    if (onglet != nullptr) {
        onglet->SetCounter(placed, true);
    }
    // Added even when the collection is empty or has no template, so that the entry's index stays
    // equal to the collection number.
    act_.InitialPitchForObjects.push_back(0);
}

} // namespace Brambleton::Nookfinder
