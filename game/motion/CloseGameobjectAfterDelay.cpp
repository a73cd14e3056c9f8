#include "game/motion/CloseGameobjectAfterDelay.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Nookfinder {

namespace {

const auto registration = Engine::Reflect<CloseGameobjectAfterDelay>("CloseGameobjectAfterDelay")
                              .Base<Engine::Component>()
                              .Field("GameobjectToClose", &CloseGameobjectAfterDelay::GameobjectToClose)
                              .Field("DelayBeforeClosing", &CloseGameobjectAfterDelay::DelayBeforeClosing)
                              .Method("Action", &CloseGameobjectAfterDelay::Action);

} // namespace

void CloseGameobjectAfterDelay::Action() {
    StartCoroutine(Close(DelayBeforeClosing));
}

Engine::Routine CloseGameobjectAfterDelay::Close(float seconds) {
    co_await Engine::WaitForSeconds{seconds};
    if (GameobjectToClose) {
        GameobjectToClose->SetActive(false);
    }
}

} // namespace Brambleton::Nookfinder
