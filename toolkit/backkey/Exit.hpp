#pragma once
// The device back key (Escape, Android's back button, the "Cancel" button): once a frame, after the
// updates, a press resolves the top register of the back-button stack, or, when the stack is empty, does
// Execute (quits the application). One press resolves exactly one register.
//
//   Exit::Instance()->Add(register);   // done by every IBackButtonRegister when it is enabled

#include "toolkit/backkey/IBackButtonRegister.hpp"
#include "toolkit/core/containers/StackList.hpp"
#include "toolkit/core/singleton/MonoSingleton.hpp"

#include "engine/core/Ref.hpp"

namespace Brambleton::Tools {

class Exit : public MonoSingleton<Exit> {
public:
    bool isVerbose = false;
    // The back-button stack; its top is what the back key resolves.
    StackList<Engine::Ref<IBackButtonRegister>> toInterract;

    void Init() override;

    void Add(IBackButtonRegister* toRegister);
    // Takes the register out wherever it lies; nothing when it is not on the stack.
    void UnRegister(IBackButtonRegister* toUnRegister);
    // Pops and resolves the register when it is the top of the stack; nothing otherwise.
    void ClickAutoResolve(IBackButtonRegister* toUnRegister);
    // The back key with an empty stack.
    virtual void Execute();
    static void ExitApps();

protected:
    void LateUpdate() override;

private:
    static bool BackKeyPressed();
    // Drops registers destroyed while on the stack, so they never take a press.
    void DropDestroyed();
};

} // namespace Brambleton::Tools
