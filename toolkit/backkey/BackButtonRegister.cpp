/*
 * Resolves a back press through a callback or by deactivating objects, and lets other code do the
 * same by hand. It has no disable handler of its own, so leaving the stack early takes UnRegister.
 */
#include "toolkit/backkey/BackButtonRegister.hpp"

#include "toolkit/backkey/Exit.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {
using Self = BackButtonRegister;
} // namespace

void BackButtonRegister::ToResolve() {
    // Persistent and runtime listeners are both checked; either kind is enough to replace the
    // deactivation below entirely.
    if (!backCallback.persistent.empty() || backCallback.listenerCount() > 0) {
        backCallback.Invoke();
        return;
    }
    for (const Engine::Ref<Engine::GameObject>& object : toRegister) {
        if (object != nullptr) {
            object->SetActive(false);
        }
    }
}

void BackButtonRegister::ManualResolve() {
    ToResolve();
    // On this path Exit has not popped the register, so without this call a later back press would
    // resolve it a second time.
    UnRegister();
}

void BackButtonRegister::UnRegister() {
    if (Exit* exit = Exit::TryGetInstance()) {
        exit->UnRegister(this);
    }
}

void RegisterBackButtonRegister() {
    Engine::Reflect<Self>("BackButtonRegister")
        .Base<IBackButtonRegister>()
        .Field("toRegister", &Self::toRegister)
        .Field("backCallback", &Self::backCallback)
        .Method("ManualResolve", &Self::ManualResolve)
        .Method("UnRegister", &Self::UnRegister);
}

} // namespace Brambleton::Tools
