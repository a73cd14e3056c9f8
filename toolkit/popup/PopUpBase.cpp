/*
 * Gives pop-ups a common life cycle and keeps one shared list of those on show. Display adds the
 * pop-up to the list, and the first entry pauses touch input; ManualHide fires the quit selectors,
 * waits delayQuit and calls the virtual Hide, which takes it off again, and the last one out
 * resumes touch. The back key and the quit buttons both go through ManualHide, so all of them get
 * the same delay and the same protection against closing twice.
 */
#include "toolkit/popup/PopUpBase.hpp"

#include "toolkit/backkey/BackButtonRegister.hpp"
#include "toolkit/core/singleton/RuntimeBinding.hpp"
#include "toolkit/input/TouchEventManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"

#include <algorithm>

namespace Brambleton::Tools {
namespace {

using Self = PopUpBase;

constexpr int kTopOrder = 32767;

void FireAll(std::vector<Selector>& selectors) {
    for (Selector& selector : selectors) {
        selector.Fire();
    }
}

} // namespace

void PopUpBase::Init() {
    MonoSingletonBase::Init();
    // The display list is static and outlives any single pop-up, so its reset is bound to the
    // runtime rather than to an instance.
    BindToRuntime(&ResetDisplay, &ResetDisplay);
    _animator = Engine::Ref<Engine::Animator>(gameObject()->GetComponentInChildren<Engine::Animator>(true));
    SetCanvasOrder();
    isDisplayed = false;
    if (UseBackButton()) {
        MakeRegister();
    }
    for (const Engine::Ref<Engine::Button>& button : buttonsQuit) {
        if (button != nullptr) {
            button->onClick.AddListener([self = Engine::Ref<PopUpBase>(this)] {
                if (PopUpBase* popUp = self.get()) {
                    popUp->ManualHide();
                }
            });
        }
    }
}

void PopUpBase::SetCanvasOrder() {
    auto* canvas = GetComponent<Engine::Canvas>();
    auto* scaler = GetComponent<Engine::CanvasScaler>();
    if (canvas == nullptr || scaler == nullptr) {
        Engine::Log::Error("pop-up " + gameObject()->name() +
                           " needs a Canvas and a CanvasScaler on its object");
        return;
    }
    // A smaller offset draws higher: an offset of 0 gives 32767, while 10 gives 32757 and lies
    // beneath it.
    canvas->sortingOrder = kTopOrder - OffsetCanvas();
    // Portrait screens fit the pop-up to their width, the others to their height.
    const Engine::Camera* camera = Engine::Camera::main();
    scaler->matchWidthOrHeight = camera != nullptr && camera->aspect() < 1 ? 0.0f : 1.0f;
}

void PopUpBase::MakeRegister() {
    if (panel == nullptr) {
        Engine::Log::Error("pop-up " + gameObject()->name() + " uses the back key but has no panel");
        return;
    }
    // Adding the component to an active panel enables it immediately and puts it on the back key
    // stack, though nothing is displayed yet. The state is noted beforehand so that this entry can
    // be taken off again.
    const bool pushedAtOnce = panel->activeInHierarchy();
    auto* made = panel->AddComponent<BackButtonRegister>();
    made->backCallback.AddListener([self = Engine::Ref<PopUpBase>(this)] {
        if (PopUpBase* popUp = self.get()) {
            popUp->ManualHide();
        }
    });
    if (pushedAtOnce) {
        made->UnRegister();
    }
    // Enabled again at each display: its enabling puts it on the stack as soon as the panel shows.
    made->SetEnabled(false);
    _register = Engine::Ref<BackButtonRegister>(made);
}

void PopUpBase::Deinit() {
    MonoSingletonBase::Deinit();
    // The whole hierarchy goes, from the topmost parent down, not just this object.
    Engine::Destroy(transform()->root()->gameObject());
}

void PopUpBase::Display() {
    // Listing comes before the selectors, so whatever onShow triggers already finds the pop-up
    // displayed.
    AddToDisplay(*this);
    FireAll(onShow);
}

void PopUpBase::ManualHide() {
    // Further presses during the quit delay stop here, so one display leads to one delayed Hide.
    if (closing || !isDisplayed) {
        return;
    }
    closing = true;
    StartCoroutine(DelayedHide());
}

Engine::Routine PopUpBase::DelayedHide() {
    // The quit selectors fire before the wait, which leaves them delayQuit seconds to play out.
    // The back key is released at once, so another press during the wait is not taken by this
    // pop-up.
    FireAll(onQuit);
    if (BackButtonRegister* backRegister = _register.get()) {
        backRegister->UnRegister();
    }
    co_await Engine::WaitForSeconds{delayQuit};
    // Cleared before Hide, so that code run from an override of Hide can display and close the
    // pop-up again.
    closing = false;
    Hide();
}

void PopUpBase::Hide() {
    RemoveFromDisplay(*this);
}

void PopUpBase::OnDestroy() {
    // A pop-up destroyed while shown must not keep touch paused for ever.
    if (isDisplayed) {
        RemoveFromDisplay(*this);
    }
    MonoSingletonBase::OnDestroy();
}

std::size_t PopUpBase::DisplayedCount() {
    return _display.size();
}

void PopUpBase::AddToDisplay(PopUpBase& popUp) {
    // Tested before the entry is added, so only the first pop-up pauses touch; a second one over
    // it finds the list occupied.
    if (_display.empty()) {
        if (TouchEventManager* touch = TouchEventManager::Instance()) {
            touch->Pause();
        }
    }
    if (BackButtonRegister* backRegister = popUp._register.get()) {
        backRegister->SetEnabled(true);
    }
    popUp.isDisplayed = true;
    const Engine::Ref<PopUpBase> entry(&popUp);
    // Displaying a pop-up that is already listed adds no second entry.
    if (std::find(_display.begin(), _display.end(), entry) == _display.end()) {
        _display.push_back(entry);
    }
}

void PopUpBase::RemoveFromDisplay(PopUpBase& popUp) {
    std::erase(_display, Engine::Ref<PopUpBase>(&popUp));
    if (BackButtonRegister* backRegister = popUp._register.get()) {
        // Off the stack too: a hidden pop-up never takes the back key, however it was hidden.
        backRegister->UnRegister();
        backRegister->SetEnabled(false);
    }
    popUp.isDisplayed = false;
    // With two pop-ups open, closing one leaves an entry and touch stays paused; closing the other
    // resumes it.
    if (_display.empty()) {
        if (TouchEventManager* touch = TouchEventManager::TryGetInstance()) {
            touch->Resume();
        }
    }
}

void PopUpBase::ResetDisplay() {
    _display.clear();
}

void RegisterPopUpBase() {
    Engine::Reflect<Self>("PopUpBase")
        .Base<MonoSingletonBase>()
        .Field("panel", &Self::panel)
        .Field("delayQuit", &Self::delayQuit)
        .Field("buttonsQuit", &Self::buttonsQuit)
        .Field("onShow", &Self::onShow)
        .Field("onQuit", &Self::onQuit)
        .Method("Display", &Self::Display)
        .Method("ManualHide", &Self::ManualHide);
}

} // namespace Brambleton::Tools
