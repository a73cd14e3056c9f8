#pragma once
// The act's set-up: hides the character, the three unique items and the four collections on random
// hotspots, no hotspot twice, and shows each thing's picture and count on its bookmark tab.

#include "engine/core/Ref.hpp"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Brambleton::Nookfinder {

class GameManager;

class ActPlacement {
public:
    explicit ActPlacement(GameManager& act) : act_(act) {}

    void PlaceAll();

private:
    void LoadCharacterPrefab();
    void LoadUniqueItemPrefab(int pNumber);
    void LoadItemCollectionPrefab(int pNumber);
    int DrawCollectionCount(int pNumber) const;
    // Takes a random hotspot out of the list, so that no hotspot is used twice in an act.
    static Engine::GameObject* TakeHotspot(std::vector<Engine::Ref<Engine::GameObject>>& hotspots);
    std::vector<Engine::Ref<Engine::GameObject>>& CollectionHotspots(int pNumber);
    Engine::Ref<Engine::GameObject>& CollectionTemplate(int pNumber);

    GameManager& act_;
};

} // namespace Brambleton::Nookfinder
