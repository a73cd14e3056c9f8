#pragma once
// The act's finds and tabs: a touched thing is lifted above the picture, flies onto its bookmark tab,
// counts down the tab's counter and validates the tab when its last member lands; the character goes
// to its reveal spot first. Also the sparkle of every tap and the answer to a tap on nothing.

#include "engine/routine/Routine.hpp"

namespace Engine {
class GameObject;
}

namespace Brambleton::Nookfinder {

class GameManager;
class OngletScript;
class UniqueObjectScript;

class ActFinds {
public:
    explicit ActFinds(GameManager& act) : act_(act) {}

    // The sparkle and the miss answer of this frame's tap.
    void AnswerTouches();
    bool CharacterTouched() const { return characterTouched_; }

    void HandleCharacterTouch();
    void HandleUniqueTouch(Engine::GameObject* pUniqueObject);
    void HandleCollectionTouch(Engine::GameObject* pCollectionObject);
    void CollectionToFirstPlan(UniqueObjectScript* pCollection);
    void UniqueToFirstPlan(UniqueObjectScript* pUniqueObject);
    void HandleTraveling(Engine::GameObject* pObject);
    void HandleUniqueTraveling(Engine::GameObject* pObject);
    void HandleCount(Engine::GameObject* pObject);
    void CreateTouchFx();
    void AnswerMissedTouch();
    void TouchARandomItem();
    void TouchAllItems();
    Engine::Routine CollectionTouch(Engine::GameObject* pObject);
    Engine::Routine UniqueTouch(Engine::GameObject* pObject);
    Engine::Routine CharacterTouch();

private:
    // Re-parents a found thing under its tab (when it has one) and lifts it above the picture.
    static void ToFirstPlan(UniqueObjectScript& thing, OngletScript* onglet);
    // Flies the object on its tab's origin over speed_easeOut_linearMovement, then runs `landed`.
    void FlyHome(Engine::GameObject& object, void (ActFinds::*landed)(Engine::GameObject*));
    void LandCollectible(Engine::GameObject* pObject);
    void LandUnique(Engine::GameObject* pObject);
    void LandCharacter(Engine::GameObject* pObject);
    void Validate(OngletScript& onglet);

    GameManager& act_;
    bool characterTouched_ = false;
};

} // namespace Brambleton::Nookfinder
