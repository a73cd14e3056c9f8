/*
 * Forwards Execute to Exit::ExitApps, and registers it by name so that scene data can call it.
 */
#include "toolkit/popup/ExitApps.hpp"

#include "toolkit/backkey/Exit.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {

void ExitApps::Execute() {
    Exit::ExitApps();
}

void RegisterExitApps() {
    Engine::Reflect<ExitApps>("ExitApps").Base<Engine::Component>().Method("Execute", &ExitApps::Execute);
}

} // namespace Brambleton::Tools
