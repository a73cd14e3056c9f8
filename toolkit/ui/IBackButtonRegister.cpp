/*
 * Puts a register on Exit's stack each time it is enabled, leaving derived classes to define how
 * it resolves and leaves.
 */
#include "toolkit/ui/IBackButtonRegister.hpp"

#include "toolkit/popup/Exit.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {
const auto registration =
    Engine::Reflect<IBackButtonRegister>("IBackButtonRegister").Base<Engine::Component>();
} // namespace

void IBackButtonRegister::OnEnable() {
    if (Exit* exit = Exit::Instance()) {
        exit->Add(this);
    }
}

} // namespace Brambleton::Tools
