/*
 * Switches the tabs off in Awake, then has a routine started in Start wait for the manager's
 * ActOpened, switch them on in list order and unlock input last. Without a manager the routine is
 * not started.
 */
#include "game/act/InGameUIHandler.hpp"

#include "game/act/GameManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/scene/GameObject.hpp"

namespace Brambleton::Nookfinder {

void InGameUIHandler::Awake() {
    for (const Engine::Ref<Engine::GameObject>& onglet : Onglets) {
        if (Engine::GameObject* tab = onglet.get()) {
            tab->SetActive(false);
        }
    }
}

void InGameUIHandler::Start() {
    gameManager = GameManager::Instance();
    if (gameManager.get() == nullptr) {
        Engine::Log::Error("InGameUIHandler : no GameManager in the act; the tabs stay hidden");
        return;
    }
    StartCoroutine(DelayReval());
}

Engine::Routine InGameUIHandler::DelayReval() {
    co_await Engine::WaitUntil{[this] {
        // Looked up anew at each check; while the manager is gone the wait goes on.
        const GameManager* manager = gameManager.get();
        return manager != nullptr && manager->ActOpened;
    }};
    for (const Engine::Ref<Engine::GameObject>& onglet : Onglets) {
        if (Engine::GameObject* tab = onglet.get()) {
            tab->SetActive(true);
        }
        // The pause also follows an empty entry and the last tab: three tabs at 0.5 seconds unlock
        // input 1.5 seconds after the first shows.
        co_await Engine::WaitForSeconds{delay_betwenReveals};
    }
    if (GameManager* manager = gameManager.get()) {
        manager->SetInputlocked(false);
    }
}

void RegisterInGameUIHandler() {
    Engine::Reflect<InGameUIHandler>("InGameUIHandler")
        .Base<Engine::Component>()
        .Field("Onglets", &InGameUIHandler::Onglets)
        .Field("delay_betwenReveals", &InGameUIHandler::delay_betwenReveals);
}

} // namespace Brambleton::Nookfinder
