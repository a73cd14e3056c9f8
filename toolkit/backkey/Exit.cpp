/*
 * Holds the stack of back-key registers and hands each press to the top one, or quits when none is
 * left. Both resolving paths first drop destroyed entries, then pop, then resolve.
 */
#include "toolkit/backkey/Exit.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Application.hpp"

namespace Brambleton::Tools {

void Exit::Init() {
    Engine::Application::TrapBackButton();
    MonoSingletonBase::Init();
}

void Exit::Add(IBackButtonRegister* toRegister) {
    toInterract.Push(Engine::Ref<IBackButtonRegister>(toRegister));
}

void Exit::UnRegister(IBackButtonRegister* toUnRegister) {
    if (toInterract.Count() > 0 && toUnRegister != nullptr) {
        toInterract.Remove(Engine::Ref<IBackButtonRegister>(toUnRegister));
    }
}

void Exit::ClickAutoResolve(IBackButtonRegister* toUnRegister) {
    DropDestroyed();
    if (toUnRegister != nullptr && toInterract.Count() > 0 && toInterract.Peek().get() == toUnRegister) {
        // Popped before resolving, so that a register which adds itself again in ToResolve stays
        // on the stack instead of being popped straight away.
        toInterract.Pop();
        toUnRegister->ToResolve();
    }
}

void Exit::Execute() {
    ExitApps();
}

void Exit::ExitApps() {
    Engine::Application::Quit();
}

void Exit::LateUpdate() {
    if (!BackKeyPressed()) {
        return;
    }
    DropDestroyed();
    // Checked after the cleanup, so a stack holding nothing but destroyed registers counts as
    // empty and the press quits.
    if (toInterract.Count() == 0) {
        Execute();
        return;
    }
    const Engine::Ref<IBackButtonRegister> top = toInterract.Pop();
    top->ToResolve();
}

bool Exit::BackKeyPressed() {
    // The sources are joined into one answer, so a press reported by several of them in a frame
    // still resolves one register.
    return Engine::Input::GetKeyDown(Engine::KeyCode::Escape) || Engine::Input::GetButtonDown("Cancel") ||
           Engine::Input::GetKeyDown("escape");
}

void Exit::DropDestroyed() {
    // Clears from the top only; a destroyed entry under a live one stays until it surfaces.
    while (toInterract.Count() > 0 && toInterract.Peek() == nullptr) {
        toInterract.Pop();
    }
}

void RegisterExit() {
    Engine::Reflect<Exit>("Exit")
        .Base<MonoSingletonBase>()
        .Field("isVerbose", &Exit::isVerbose)
        .Method("Execute", &Exit::Execute);
}

} // namespace Brambleton::Tools
