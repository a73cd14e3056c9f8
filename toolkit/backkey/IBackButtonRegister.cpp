/*
 * Pushes the component onto the back-button stack when it is enabled, so the register enabled last
 * answers the next press.
 */
#include "toolkit/backkey/IBackButtonRegister.hpp"

#include "toolkit/backkey/Exit.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {

void IBackButtonRegister::OnEnable() {
    if (Exit* exit = Exit::Instance()) {
        exit->Add(this);
    }
}

void RegisterIBackButtonRegister() {
    Engine::Reflect<IBackButtonRegister>("IBackButtonRegister").Base<Engine::Component>();
}

} // namespace Brambleton::Tools
