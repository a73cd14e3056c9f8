#include "game/act/GameManager.hpp"

#include "game/act/MainCharacterScript.hpp"
#include "game/act/OngletScript.hpp"
#include "game/act/UniqueObjectScript.hpp"
#include "game/motion/FollowWithOffset.hpp"
#include "game/progress/SaveManager.hpp"
#include "game/progress/VictoryProgression.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/data/Instantiate.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/timeline/TimelinePlayer.hpp"
#include "engine/ui/Image.hpp"
#include "toolkit/audio/BackgroundMusic.hpp"
#include "toolkit/audio/PooledAudioManager.hpp"
#include "toolkit/camera/CameraManned.hpp"
#include "toolkit/fx/PooledFxManager.hpp"
#include "toolkit/input/TouchEventManager.hpp"
#include "toolkit/interaction/InteractionController.hpp"
#include "toolkit/motion/Tween.hpp"
#include "toolkit/transition/LoadScene.hpp"

#include <algorithm>

namespace Brambleton::Nookfinder {

namespace {

const auto registration =
    Engine::Reflect<GameManager>("GameManager")
        .Base<Engine::Component>()
        .Field("HiddenCharacterSprite", &GameManager::HiddenCharacterSprite)
        .Field("HiddenCharacterPrefab", &GameManager::HiddenCharacterPrefab)
        .Field("RevealedCharacterHotspot", &GameManager::RevealedCharacterHotspot)
        .Field("EnableOnRevealed", &GameManager::EnableOnRevealed)
        .Field("DisableOnRevealed", &GameManager::DisableOnRevealed)
        .Field("UniqueItem01", &GameManager::UniqueItem01)
        .Field("UniqueItem02", &GameManager::UniqueItem02)
        .Field("UniqueItem03", &GameManager::UniqueItem03)
        .Field("CollectionQuantityMin", &GameManager::CollectionQuantityMin)
        .Field("CollectionQuantityMax", &GameManager::CollectionQuantityMax)
        .Field("PrimaryCollectible", &GameManager::PrimaryCollectible)
        .Field("SecondaryCollectible", &GameManager::SecondaryCollectible)
        .Field("TertiaryCollectible", &GameManager::TertiaryCollectible)
        .Field("QuaternaryCollectible", &GameManager::QuaternaryCollectible)
        .Field("hintIconAnimator", &GameManager::hintIconAnimator)
        .Field("hintIconAnimatorTrigger_Show", &GameManager::hintIconAnimatorTrigger_Show)
        .Field("hintIconAnimatorTrigger_Hide", &GameManager::hintIconAnimatorTrigger_Hide)
        .Field("hint", &GameManager::hint)
        .Field("hintAnimator", &GameManager::hintAnimator)
        .Field("hintAnimatorTrigger_Show", &GameManager::hintAnimatorTrigger_Show)
        .Field("hintAnimatorTrigger_Hide", &GameManager::hintAnimatorTrigger_Hide)
        .Field("delayBeforeShowingHint", &GameManager::delayBeforeShowingHint)
        .Field("hintFollower", &GameManager::hintFollower)
        .Field("delay_move_character_to_reveal_spot", &GameManager::delay_move_character_to_reveal_spot)
        .Field("delay_item_touch", &GameManager::delay_item_touch)
        .Field("speed_easeOut_linearMovement", &GameManager::speed_easeOut_linearMovement)
        .Field("delay_bookmark_validation", &GameManager::delay_bookmark_validation)
        .Field("delay_victory_animation", &GameManager::delay_victory_animation)
        .Field("delay_beforeTouchEffectDeath", &GameManager::delay_beforeTouchEffectDeath)
        .Field("HotspotCharacter", &GameManager::HotspotCharacter)
        .Field("HotspotUniqueItem", &GameManager::HotspotUniqueItem)
        .Field("HotspotPrimaryCollectible", &GameManager::HotspotPrimaryCollectible)
        .Field("HotspotSecondaryCollectible", &GameManager::HotspotSecondaryCollectible)
        .Field("HotspotTertiaryCollectible", &GameManager::HotspotTertiaryCollectible)
        .Field("HotspotQuaternaryCollectible", &GameManager::HotspotQuaternaryCollectible)
        .Field("OngletCharacter", &GameManager::OngletCharacter)
        .Field("OngletFirstUnique", &GameManager::OngletFirstUnique)
        .Field("OngletSecondUnique", &GameManager::OngletSecondUnique)
        .Field("OngletThirdUnique", &GameManager::OngletThirdUnique)
        .Field("OngletCollection", &GameManager::OngletCollection)
        .Field("OutroTimeline", &GameManager::OutroTimeline)
        .Field("sound_Collection", &GameManager::sound_Collection)
        .Field("jingle_CollectionDone", &GameManager::jingle_CollectionDone)
        .Field("jingle_ObjectDone", &GameManager::jingle_ObjectDone)
        .Field("pitch_step", &GameManager::pitch_step)
        .Field("SafeDelayBeforeCheckingVictory", &GameManager::SafeDelayBeforeCheckingVictory)
        .Field("touchParticlePrefab", &GameManager::touchParticlePrefab)
        .Field("missParticlePrefab", &GameManager::missParticlePrefab)
        .Field("sound_Miss", &GameManager::sound_Miss)
        .Method("SetGameStarted", &GameManager::SetGameStarted)
        .Method("LoadNextSceneProperly", &GameManager::LoadNextSceneProperly)
        .Method("FindHidenObject", &GameManager::FindHidenObject)
        .Method("TouchARandomItem", &GameManager::TouchARandomItem)
        .Method("TouchAllItems", &GameManager::TouchAllItems)
        .Method("LaunchVictoryAnimation", &GameManager::LaunchVictoryAnimation)
        .Method("PlayCollectionDoneSound", &GameManager::PlayCollectionDoneSound);

// The part of an instance's name before its parenthesised suffix.
std::string NamePart(const std::string& name) {
    return name.substr(0, name.find('('));
}

bool IsNamed(const Engine::Ref<Engine::GameObject>& original, const std::string& namePart) {
    const Engine::GameObject* object = original.get();
    return object != nullptr && object->name() == namePart;
}

// The sprite renderer of the "Image" child of the first child, where every template keeps its picture.
Engine::SpriteRenderer* TemplatePicture(const Engine::GameObject& thing) {
    if (thing.transform()->childCount() == 0) {
        return nullptr;
    }
    Engine::Transform* image = thing.transform()->GetChild(0)->Find("Image");
    return image != nullptr ? image->gameObject()->GetComponent<Engine::SpriteRenderer>() : nullptr;
}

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
    Engine::Transform& placed = *child.transform();
    placed.SetParent(hotspot.transform(), false);
    placed.SetLocalPosition({});
    placed.SetLocalRotation(Engine::Quaternion::identity());
}

void Fire(const Engine::Ref<Engine::Animator>& animator, const std::string& trigger) {
    if (Engine::Animator* target = animator.get()) {
        target->SetTrigger(trigger);
    }
}

void LiftRenderer(Engine::GameObject& object) {
    if (auto* renderer = object.GetComponent<Engine::SpriteRenderer>()) {
        renderer->SetSortingLayerName(GameManager::FirstPlanLayer);
    }
}

Tools::InteractionController* FindInteraction(Engine::GameObject& thing) {
    if (auto* script = thing.GetComponent<UniqueObjectScript>()) {
        return script->interactionController();
    }
    return thing.GetComponent<Tools::InteractionController>();
}

Tools::CameraManned* MainCameraController() {
    return Tools::CameraManned::MainCamera();
}

// Plays an effect a little in front of the picture under a screen point.
void PlayFxAtScreenPoint(const Engine::GameObject* effect, Engine::Vector2 screen) {
    Engine::Camera* camera = Engine::Camera::main();
    if (camera == nullptr || effect == nullptr) {
        return;
    }
    const Engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    Tools::PooledFxManager::PlayFX(effect, world + camera->transform()->forward());
}

} // namespace

// ---- Set-up and placement ----

void GameManager::Awake() {
    SetInputlocked(true);
    StartCoroutine(UnlockGameInput());
    UniqueItems.clear();
    collectibleItems.clear();
    InitialPitchForObjects.clear();
    LoadCharacterPrefab();
    for (int number = 1; number <= 3; ++number) {
        LoadUniqueItemPrefab(number);
    }
    for (int number = 0; number < 4; ++number) {
        LoadItemCollectionPrefab(number);
    }
    _loadScene = gameObject()->GetComponent<Tools::LoadScene>();
    instance_ = this;
}

void GameManager::OnDestroy() {
    if (instance_.get() == this) {
        instance_ = nullptr;
    }
}

void GameManager::Update() {
    const Tools::TouchEventManager* dispatcher = Tools::TouchEventManager::Instance();
    if (dispatcher->IsInputMissed()) {
        AnswerMissedTouch();
    }
    if (dispatcher->IsInputDown()) {
        CreateTouchFx();
    } else if (!ActOpened && Engine::Input::GetMouseButtonDown(0)) {
        // Until the intro ends touches are locked out, yet a child's first taps still get their sparkle.
        PlayFxAtScreenPoint(touchParticlePrefab.get(), Engine::Input::mousePosition());
    }
}

void GameManager::SetInputlocked(bool value) {
    inputLocked = value;
    Tools::TouchEventManager* dispatcher = Tools::TouchEventManager::Instance();
    if (value) {
        dispatcher->Pause();
    } else {
        dispatcher->Resume();
    }
}

void GameManager::SetGameStarted(bool pGamestarted) {
    if (pGamestarted) {
        ActOpened = true;
    } else {
        ActFinished = true;
    }
}

Engine::GameObject* GameManager::TakeHotspot(std::vector<Engine::Ref<Engine::GameObject>>& hotspots) {
    if (hotspots.empty()) {
        return nullptr;
    }
    const int index = Engine::Random::Range(0, static_cast<int>(hotspots.size()));
    Engine::GameObject* hotspot = hotspots[static_cast<std::size_t>(index)].get();
    hotspots.erase(hotspots.begin() + index);
    return hotspot;
}

void GameManager::LoadCharacterPrefab() {
    const Engine::GameObject* original = HiddenCharacterPrefab.get();
    Engine::GameObject* hotspot = TakeHotspot(HotspotCharacter);
    if (original == nullptr || hotspot == nullptr) {
        Engine::Log::Error("GameManager : " + gameObject()->name() +
                           " has no character template or no character hotspot");
        return;
    }
    Engine::GameObject* character =
        Engine::Instantiate(*original, Engine::Vector3{}, Engine::Quaternion::identity(), nullptr);
    HiddenCharacter = character;
    PutAt(*character, *hotspot);
    if (auto* script = character->GetComponent<MainCharacterScript>()) {
        script->setGameManagerRef(this);
    }
    if (OngletScript* onglet = OngletCharacter.get()) {
        onglet->SetSprite(HiddenCharacterSprite.get());
    }
    character->SetActive(true);
}

void GameManager::LoadUniqueItemPrefab(int pNumber) {
    const Engine::Ref<Engine::GameObject>& original =
        pNumber == 3 ? UniqueItem03 : (pNumber == 2 ? UniqueItem02 : UniqueItem01);
    OngletScript* onglet =
        (pNumber == 3 ? OngletThirdUnique : (pNumber == 2 ? OngletSecondUnique : OngletFirstUnique)).get();
    Engine::GameObject* hotspot = TakeHotspot(HotspotUniqueItem);
    if (original.get() == nullptr || hotspot == nullptr) {
        Engine::Log::Error("GameManager : " + gameObject()->name() + " cannot place unique item " +
                           std::to_string(pNumber) + ": no template or no free hotspot");
        return;
    }
    Engine::GameObject* item =
        Engine::Instantiate(*original.get(), Engine::Vector3{}, Engine::Quaternion::identity(), nullptr);
    PutAt(*item, *hotspot);
    auto* script = item->GetComponent<UniqueObjectScript>();
    if (script != nullptr) {
        script->SetGameManagerRef(this);
        UniqueItems.emplace_back(script);
    }
    item->transform()->SetLocalScale({1, 1, 1});
    ShowOnTab(onglet, *item);
}

int GameManager::DrawCollectionCount(int pNumber) const {
    // Far more than any scene has hotspots, and small enough that the sums below cannot overflow.
    constexpr int kMostCollectibles = 1000;
    auto outside = [](int count) { return count < 0 || count > kMostCollectibles; };
    if (outside(CollectionQuantityMin) || outside(CollectionQuantityMax)) {
        Engine::Log::Error("GameManager : act " + gameObject()->scene()->name() + ": CollectionQuantityMin " +
                           std::to_string(CollectionQuantityMin) + " and CollectionQuantityMax " +
                           std::to_string(CollectionQuantityMax) + " are not within 0 to " +
                           std::to_string(kMostCollectibles));
    }
    const int min = std::clamp(CollectionQuantityMin, 0, kMostCollectibles);
    const int max = std::clamp(CollectionQuantityMax, 0, kMostCollectibles);
    // A draw between equal bounds gives that bound.
    auto draw = [](int from, int to) { return from >= to ? from : Engine::Random::Range(from, to); };
    if (pNumber == 0) {
        return draw(min, max);
    }
    // Each collection balances the ones before it: small after large ones, large after small ones.
    const int mid = (min + max) / 2;
    const int average = collectionTotalNumber / pNumber;
    return average > mid ? draw(min, mid) : draw(mid, max);
}

std::vector<Engine::Ref<Engine::GameObject>>& GameManager::CollectionHotspots(int pNumber) {
    switch (pNumber) {
    case 1:
        return HotspotSecondaryCollectible;
    case 2:
        return HotspotTertiaryCollectible;
    case 3:
        return HotspotQuaternaryCollectible;
    default:
        return HotspotPrimaryCollectible;
    }
}

Engine::Ref<Engine::GameObject>& GameManager::CollectionTemplate(int pNumber) {
    switch (pNumber) {
    case 1:
        return SecondaryCollectible;
    case 2:
        return TertiaryCollectible;
    case 3:
        return QuaternaryCollectible;
    default:
        return PrimaryCollectible;
    }
}

OngletScript* GameManager::CollectionOnglet(int index) const {
    if (index < 0 || index >= static_cast<int>(OngletCollection.size())) {
        return nullptr;
    }
    return OngletCollection[static_cast<std::size_t>(index)].get();
}

void GameManager::LoadItemCollectionPrefab(int pNumber) {
    const int count = DrawCollectionCount(pNumber);
    collectionTotalNumber += count;
    const Engine::GameObject* original = CollectionTemplate(pNumber).get();
    OngletScript* onglet = CollectionOnglet(pNumber);
    int placed = 0;
    if (original != nullptr) {
        std::vector<Engine::Ref<Engine::GameObject>>* hotspots = &CollectionHotspots(pNumber);
        for (; placed < count; ++placed) {
            if (hotspots->empty()) {
                hotspots = &HotspotUniqueItem; // the spots the unique items left free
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
                script->SetGameManagerRef(this);
                collectibleItems.emplace_back(script);
            }
        }
        ShowOnTab(onglet, *original);
    }
    // An act short of hotspots still places what fits and stays winnable: its tab counts what is there.
    if (placed < count) {
        Engine::Log::Error("GameManager : act " + gameObject()->scene()->name() + ": collection " +
                           std::to_string(pNumber) + " has hotspots for " + std::to_string(placed) + " of " +
                           std::to_string(count) + " collectibles");
    }
    if (onglet != nullptr) {
        onglet->SetCounter(placed, true);
    }
    InitialPitchForObjects.push_back(0);
}

// ---- Finds ----

void GameManager::HandleCharacterTouch() {
    // The character is found once; further taps during its find change nothing.
    if (inputLocked || characterTouched_) {
        return;
    }
    characterTouched_ = true;
    StartCoroutine(CharacterTouch());
}

void GameManager::HandleUniqueTouch(Engine::GameObject* pUniqueObject) {
    if (!inputLocked) {
        StartCoroutine(UniqueTouch(pUniqueObject));
    }
}

void GameManager::HandleCollectionTouch(Engine::GameObject* pCollectionObject) {
    StartCoroutine(CollectionTouch(pCollectionObject));
}

void GameManager::ToFirstPlan(UniqueObjectScript& thing, OngletScript* onglet) {
    if (onglet != nullptr) {
        thing.transform()->SetParent(onglet->transform(), true);
    }
    thing.SetSpriteToFirstPlan();
    thing.isFound = true;
}

void GameManager::CollectionToFirstPlan(UniqueObjectScript* pCollection) {
    ToFirstPlan(*pCollection,
                CollectionOnglet(GetCollectibleIndexFromName(NamePart(pCollection->gameObject()->name()))));
}

void GameManager::UniqueToFirstPlan(UniqueObjectScript* pUniqueObject) {
    ToFirstPlan(*pUniqueObject, GetUniqueOngletFromName(NamePart(pUniqueObject->gameObject()->name())));
}

void GameManager::FlyHome(Engine::GameObject& object, void (GameManager::*landed)(Engine::GameObject*)) {
    Engine::Ref<Engine::GameObject> flying = &object;
    const Engine::Vector3 from = object.transform()->localPosition();
    StartCoroutine(Utils::Tween::EasyOut(
        speed_easeOut_linearMovement,
        [flying, from](float progress) {
            if (Engine::GameObject* moved = flying.get()) {
                moved->transform()->SetLocalPosition(from * (1 - std::clamp(progress, 0.f, 1.f)));
            }
        },
        [this, flying, landed] {
            if (Engine::GameObject* arrived = flying.get()) {
                (this->*landed)(arrived);
            }
        }));
}

void GameManager::HandleTraveling(Engine::GameObject* pObject) {
    ResetHintDisplay();
    FlyHome(*pObject, &GameManager::LandCollectible);
}

void GameManager::HandleUniqueTraveling(Engine::GameObject* pObject) {
    ResetHintDisplay();
    FlyHome(*pObject, &GameManager::LandUnique);
}

void GameManager::LandCollectible(Engine::GameObject* pObject) {
    pObject->SetActive(false);
    StartCoroutine(CollectionTouch(pObject));
}

void GameManager::LandUnique(Engine::GameObject* pObject) {
    pObject->SetActive(false);
    HandleUniqueTouch(pObject);
}

void GameManager::LandCharacter(Engine::GameObject* pObject) {
    for (const Engine::Ref<Engine::GameObject>& shown : EnableOnRevealed) {
        if (Engine::GameObject* object = shown.get()) {
            object->SetActive(true);
        }
    }
    for (const Engine::Ref<Engine::GameObject>& hidden : DisableOnRevealed) {
        if (Engine::GameObject* object = hidden.get()) {
            object->SetActive(false);
        }
    }
    pObject->SetActive(false);
}

void GameManager::HandleCount(Engine::GameObject* pObject) {
    if (OngletScript* onglet = CollectionOnglet(GetCollectibleIndexFromName(NamePart(pObject->name())))) {
        onglet->DecreaseCounter();
    }
}

float GameManager::GetSoundPitchForCollection(Engine::GameObject* pObject) {
    const int index = GetCollectibleIndexFromName(NamePart(pObject->name()));
    if (index < 0 || index >= static_cast<int>(InitialPitchForObjects.size())) {
        return 1;
    }
    int& heard = InitialPitchForObjects[static_cast<std::size_t>(index)];
    const int before = heard++;
    return 1 + pitch_step * static_cast<float>(before);
}

int GameManager::GetCollectibleIndexFromName(const std::string& pName) const {
    const Engine::Ref<Engine::GameObject>* templates[] = {&PrimaryCollectible, &SecondaryCollectible,
                                                          &TertiaryCollectible, &QuaternaryCollectible};
    for (int index = 0; index < 4; ++index) {
        if (IsNamed(*templates[index], pName)) {
            return index;
        }
    }
    return -1;
}

OngletScript* GameManager::GetUniqueOngletFromName(const std::string& pName) const {
    if (IsNamed(UniqueItem01, pName)) {
        return OngletFirstUnique.get();
    }
    if (IsNamed(UniqueItem02, pName)) {
        return OngletSecondUnique.get();
    }
    if (IsNamed(UniqueItem03, pName)) {
        return OngletThirdUnique.get();
    }
    return nullptr;
}

const Tools::AudioPlayer* GameManager::PlayClip(const Tools::DataEnum_AudioClipBank& clip, float pitch) {
    return Tools::PooledAudioManager::PlaySound(&clip, nullptr, {}, pitch, false, nullptr);
}

void GameManager::PlayFindClip(const Tools::DataEnum_AudioClipBank& clip, float pitch) {
    // The music steps back while a find is heard.
    if (const Tools::AudioPlayer* player = PlayClip(clip, pitch)) {
        Tools::BackgroundMusic::Duck(player->Lifetime() / pitch);
    }
}

void GameManager::DuckUnderFanfare(const Engine::GameObject& outro) {
    // The outro's fanfare starts as the outro shows.
    const auto* fanfare = outro.GetComponent<Engine::AudioSource>();
    if (fanfare != nullptr && fanfare->clip.get() != nullptr) {
        Tools::BackgroundMusic::Duck(fanfare->clip.get()->length() / fanfare->pitch);
    }
}

void GameManager::PlayCollectibleSound(float pPitch, Engine::GameObject* pCollectionObject) {
    const int index = GetCollectibleIndexFromName(NamePart(pCollectionObject->name()));
    OngletScript* onglet = CollectionOnglet(index);
    if (onglet != nullptr && onglet->internalCollectionCounterOffClock == 1) {
        PlayFindClip(jingle_CollectionDone, 1);
    } else if (index >= 0 && index < static_cast<int>(sound_Collection.size())) {
        PlayFindClip(sound_Collection[static_cast<std::size_t>(index)], pPitch);
    }
}

void GameManager::PlayCollectionDoneSound() {
    PlayFindClip(jingle_CollectionDone, 1);
}

void GameManager::PlayUniqueSound() {
    PlayFindClip(jingle_ObjectDone, 1);
}

void GameManager::CreateTouchFx() {
    if (!inputLocked) {
        const Engine::Vector3 screen = Tools::TouchEventManager::Instance()->lastInputOnWorld();
        PlayFxAtScreenPoint(touchParticlePrefab.get(), {screen.x, screen.y});
    }
}

void GameManager::AnswerMissedTouch() {
    if (!inputLocked) {
        PlayFxAtScreenPoint(missParticlePrefab.get(),
                            Tools::TouchEventManager::Instance()->MissedTapPosition());
        if (sound_Miss.Clip() != nullptr) {
            PlayClip(sound_Miss, 1);
        }
    }
}

void GameManager::Validate(OngletScript& onglet) {
    Fire(onglet.animator, "Validation");
    StartCoroutine(DelayedCheckForVictory(SafeDelayBeforeCheckingVictory));
}

Engine::Routine GameManager::CollectionTouch(Engine::GameObject* pObject) {
    OngletScript* onglet = CollectionOnglet(GetCollectibleIndexFromName(NamePart(pObject->name())));
    if (onglet == nullptr) {
        co_return;
    }
    Engine::Ref<OngletScript> tab = onglet;
    const bool reachedZero = onglet->DecreaseVisualCounter();
    co_await Engine::WaitForSeconds{delay_bookmark_validation};
    if (OngletScript* reacting = tab.get()) {
        if (reachedZero) {
            Validate(*reacting);
        } else {
            Fire(reacting->animator, "Add");
        }
    }
}

Engine::Routine GameManager::UniqueTouch(Engine::GameObject* pObject) {
    Engine::Ref<OngletScript> tab = GetUniqueOngletFromName(NamePart(pObject->name()));
    if (tab.get() == nullptr) {
        co_return;
    }
    co_await Engine::WaitForSeconds{delay_bookmark_validation};
    if (OngletScript* reacting = tab.get()) {
        Validate(*reacting);
    }
}

Engine::Routine GameManager::CharacterTouch() {
    Engine::GameObject* character = HiddenCharacter.get();
    if (character == nullptr) {
        co_return;
    }
    ResetHintDisplay();
    character->transform()->SetLocalPosition({0, 0, -4});
    auto* script = character->GetComponent<MainCharacterScript>();
    if (Engine::SpriteRenderer* picture = script != nullptr ? script->imageSpriteRenderer.get() : nullptr) {
        Engine::Transform& image = *picture->transform();
        LiftRenderer(*image.gameObject());
        for (int child = 0; child < image.childCount(); ++child) {
            Engine::Transform& level1 = *image.GetChild(child);
            LiftRenderer(*level1.gameObject());
            for (int grandchild = 0; grandchild < level1.childCount(); ++grandchild) {
                LiftRenderer(*level1.GetChild(grandchild)->gameObject());
            }
        }
        if (Engine::Transform* circle =
                image.parent() != nullptr ? image.parent()->Find("CircleWinCharacter") : nullptr) {
            for (int child = 0; child < circle->childCount(); ++child) {
                LiftRenderer(*circle->GetChild(child)->gameObject());
            }
        }
    }
    Engine::Ref<Engine::GameObject> flying = character;
    co_await Engine::WaitForSeconds{delay_move_character_to_reveal_spot};
    if (Engine::GameObject* moving = flying.get()) {
        if (Engine::GameObject* spot = RevealedCharacterHotspot.get()) {
            moving->transform()->SetParent(spot->transform(), true);
        }
        FlyHome(*moving, &GameManager::LandCharacter);
    }
    co_await Engine::WaitForSeconds{delay_bookmark_validation};
    MainCharacterIsFound = true;
    if (OngletScript* onglet = OngletCharacter.get()) {
        Fire(onglet->animator, "Validation");
    }
    StartCoroutine(DelayedCheckForVictory(SafeDelayBeforeCheckingVictory));
}

// ---- Hints ----

Engine::Routine GameManager::UnlockGameInput() {
    co_await Engine::WaitUntil{[this] { return ActOpened; }};
    ResetHintDisplay();
}

void GameManager::StopHintTimer() {
    if (_coroutineWaitHint) {
        StopCoroutine(_coroutineWaitHint);
    }
    _coroutineWaitHint = {};
}

void GameManager::ResetHintDisplay() {
    if (FollowWithOffset* follower = hintFollower.get()) {
        follower->target = nullptr;
    }
    Fire(hintIconAnimator, hintIconAnimatorTrigger_Hide);
    StopHintTimer();
    _coroutineWaitHint = StartCoroutine(DisplayHint());
}

Engine::Routine GameManager::DisplayHint() {
    co_await Engine::WaitForSeconds{delayBeforeShowingHint};
    if (Engine::Animator* icon = hintIconAnimator.get()) {
        icon->ResetTrigger(hintIconAnimatorTrigger_Hide);
        icon->SetTrigger(hintIconAnimatorTrigger_Show);
    }
}

Engine::GameObject* GameManager::NextToFind() const {
    if (!MainCharacterIsFound) {
        return HiddenCharacter.get();
    }
    auto firstHidden = [](const std::vector<Engine::Ref<UniqueObjectScript>>& things) -> Engine::GameObject* {
        for (const Engine::Ref<UniqueObjectScript>& thing : things) {
            if (const UniqueObjectScript* script = thing.get(); script != nullptr && !script->isFound) {
                return script->gameObject();
            }
        }
        return nullptr;
    };
    if (!AllUniqueFound) {
        if (Engine::GameObject* unique = firstHidden(UniqueItems)) {
            return unique;
        }
    }
    return firstHidden(collectibleItems);
}

void GameManager::FindHidenObject() {
    Engine::GameObject* target = NextToFind();
    if (target == nullptr) {
        return;
    }
    const Engine::Vector3 offset =
        target == HiddenCharacter.get() ? Engine::Vector3{0, 1, 0} : Engine::Vector3{};
    if (Engine::GameObject* pointer = hint.get()) {
        const Engine::Vector3 at = target->transform()->position();
        pointer->transform()->SetPosition(
            {at.x + offset.x, at.y + offset.y, pointer->transform()->position().z + offset.z});
    }
    if (FollowWithOffset* follower = hintFollower.get()) {
        follower->target = target;
    }
    Fire(hintAnimator, hintAnimatorTrigger_Show);
    if (Tools::CameraManned* camera = MainCameraController()) {
        camera->Focus(*target->transform());
    }
    // A timer still running from an earlier hint would show the icon later, even during the outro.
    StopHintTimer();
    _coroutineWaitHint = StartCoroutine(DisplayHint());
}

void GameManager::TouchARandomItem() {
    if (inputLocked) {
        return;
    }
    if (Engine::GameObject* target = NextToFind()) {
        if (Tools::InteractionController* controller = FindInteraction(*target)) {
            controller->Play(0);
        }
    }
}

void GameManager::TouchAllItems() {
    if (!inputLocked) {
        auto playAll = [](const std::vector<Engine::Ref<UniqueObjectScript>>& things) {
            for (auto thing = things.rbegin(); thing != things.rend(); ++thing) {
                if (UniqueObjectScript* script = thing->get();
                    script != nullptr && script->interactionController() != nullptr) {
                    script->interactionController()->Play(0);
                }
            }
        };
        playAll(UniqueItems);
        playAll(collectibleItems);
        if (Engine::GameObject* character = HiddenCharacter.get()) {
            if (Tools::InteractionController* controller = FindInteraction(*character)) {
                controller->Play(0);
            }
        }
    }
    StartCoroutine(DelayedCheckForVictory(delay_victory_animation + 5));
}

// ---- Victory ----

bool GameManager::CheckVictory() {
    auto allFound = [](const std::vector<Engine::Ref<UniqueObjectScript>>& things) {
        return std::none_of(things.begin(), things.end(), [](const Engine::Ref<UniqueObjectScript>& thing) {
            const UniqueObjectScript* script = thing.get();
            return script != nullptr && !script->isFound;
        });
    };
    if (allFound(collectibleItems)) {
        AllCollectibleFound = true;
    }
    if (allFound(UniqueItems)) {
        AllUniqueFound = true;
    }
    return AllUniqueFound && AllCollectibleFound && MainCharacterIsFound;
}

Engine::Routine GameManager::DelayedCheckForVictory(float pdelay) {
    co_await Engine::WaitForSeconds{pdelay};
    if (CheckVictory()) {
        StopHintTimer();
        Fire(hintIconAnimator, hintIconAnimatorTrigger_Hide);
        StartCoroutine(VictoryAnimation());
    }
}

void GameManager::LaunchVictoryAnimation() {
    StartCoroutine(VictoryAnimation());
}

Engine::Routine GameManager::VictoryAnimation() {
    if (inVictory) {
        co_return;
    }
    inVictory = true;
    co_await Engine::WaitForEndOfFrame{};
    if (!inputLocked) {
        SetInputlocked(true);
        if (Tools::CameraManned* camera = MainCameraController()) {
            camera->ResetCamera();
        }
        if (Engine::TimelinePlayer* outro = OutroTimeline.get()) {
            outro->gameObject()->SetActive(true);
            DuckUnderFanfare(*outro->gameObject());
        }
    }
    SaveManager::Instance(); // an act started on its own loads the progress here
    if (SaveManager::SaveData != nullptr) {
        Story& story =
            SaveManager::SaveData->stories.at(static_cast<std::size_t>(SaveManager::focusedOnStory));
        const std::string next = _loadScene.get() != nullptr ? _loadScene.get()->sceneToLoad : std::string{};
        VictoryProgression outcome = DecideVictory(story, next, SaveManager::lastActWin);
        story = outcome.statuses;
        SaveManager::lastActWin = outcome.lastActWin;
        SaveManager::animationString = outcome.animationString;
        if (outcome.save) {
            SaveManager::SaveOnFile();
        }
    } else {
        Engine::Log::Error("GameManager : no progress loaded; the victory is not recorded");
    }
    co_await Engine::WaitUntil{[this] { return ActFinished; }};
    if (Tools::LoadScene* loader = _loadScene.get()) {
        loader->Load();
    }
}

} // namespace Brambleton::Nookfinder
