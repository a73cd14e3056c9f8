#pragma once
// A bookmark tab at the edge of the act screen: the picture of what is to be found and, for a collection,
// how many of it are still to come. Finds drive its state machine ("Add", "Validation").

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"

#include <cstdint>

namespace Engine {
class Animator;
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Brambleton::Nookfinder {

class OngletScript : public Engine::Component {
public:
    enum class OngletTypes : std::int32_t { Character = 0, Unique = 1, Collection = 2 };

    OngletTypes OngletType = OngletTypes::Character;
    Engine::Ref<Engine::Image> bookmarkImage;
    Engine::Ref<Engine::Text> collectionCounter;
    // Collectibles that have not landed on the tab yet: the number shown.
    int internalCollectionCounter = 0;
    // Collectibles not touched yet; drops at the touch, before the flight.
    int internalCollectionCounterOffClock = 0;
    Engine::Ref<Engine::Animator> animator;

    void SetSprite(Engine::Sprite* pSprite);
    void SetCounter(int pCounter, bool resetOffClockToo);
    int GetActualCounter() const { return internalCollectionCounterOffClock; }
    void DecreaseCounter() { --internalCollectionCounterOffClock; }
    // Lowers the shown count; true once it is zero.
    bool DecreaseVisualCounter();
    // Fills the picture and counter references from the tab's expected layout (content check tool).
    void AutoSet();

protected:
    void Awake() override;
};

} // namespace Brambleton::Nookfinder
