/*
 * Forwards Execute, registered by name, to Exit's static quit function, so no Exit instance is
 * needed.
 */
#include "toolkit/popup/ExitApps.hpp"

#include "toolkit/popup/Exit.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {
const auto registration =
    Engine::Reflect<ExitApps>("ExitApps").Base<Engine::Component>().Method("Execute", &ExitApps::Execute);
} // namespace

void ExitApps::Execute() {
    Exit::ExitApps();
}

} // namespace Brambleton::Tools
