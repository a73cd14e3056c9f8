#include "toolkit/interaction/Controller.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {
using Mode = Controller<>::Mode;
// Every controller family inherits these: scenes play, pause, resume and abort any of them.
} // namespace

void RegisterController() {
    Engine::Reflect<Controller<>>("Controller")
        .Base<Engine::Component>()
        .Field("playMode", &Controller<>::playMode)
        .Method("Play", static_cast<void (Controller<>::*)(int)>(&Controller<>::Play))
        .Method("Pause", static_cast<void (Controller<>::*)()>(&Controller<>::Pause))
        .Method("Resume", static_cast<void (Controller<>::*)()>(&Controller<>::Resume))
        .Method("Abort", static_cast<void (Controller<>::*)()>(&Controller<>::Abort));
    Engine::RegisterEnum<Mode>(
        {{"Random", Mode::Random}, {"Loop", Mode::Loop}, {"All", Mode::All}, {"Position", Mode::Position}});
}

} // namespace Brambleton::Tools
