#pragma once
// The component of every unique item and collectible: its find at the touch and its flight to the tab
// when the find animation is over.

#include "engine/core/Ref.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Component.hpp"

namespace Engine {
class Animator;
class SpriteRenderer;
} // namespace Engine

namespace Brambleton::Tools {
class AudioController;
class InteractionController;
} // namespace Brambleton::Tools

namespace Brambleton::Nookfinder {

class GameManager;

class UniqueObjectScript : public Engine::Component {
public:
    bool isUnique = false;
    Engine::Ref<Engine::SpriteRenderer> imageSpriteRenderer;
    bool isFound = false;
    Engine::Ref<GameManager> gameManager;
    Engine::Ref<Tools::AudioController> Audio;
    float delay_timerTraveltoThumbnail = 0;

    bool IsFound() const { return isFound; }
    void SetIsFound(bool value) { isFound = value; }
    Tools::InteractionController* interactionController() const;

    void SetGameManagerRef(GameManager* pGameManager);
    // Bound to the find interaction: the sound and the lift above the scene.
    void ActionOnTouch();
    // Bound to the end of the find animation: the flight to the tab.
    void TravelToFingernail();
    void SetSpriteToFirstPlan();

protected:
    void Awake() override;

private:
    // Waits, then hands the thing to its flight (unique items and collectibles fly alike).
    Engine::Routine DelayThumbnailTraveling();
    // Puts the picture back whole (the find animation may have hidden or scaled it) before it flies.
    void PrepareForFlight();

    Engine::WaitForSeconds _waitForTimer;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Tools::InteractionController> interactionController_;
    // One flight per find, however often the find animation's end is reached.
    bool flightStarted_ = false;
};

} // namespace Brambleton::Nookfinder
