#pragma once
// The base of every modal panel (exit confirmation, parental gate, rate-me, dialog boxes, info pages).
// Each concrete pop-up type is a singleton of its own type (PopUpBase::Lookup<T>()); it draws above the
// game at canvas order 32767 - OffsetCanvas(); while any pop-up is displayed, touch dispatch to the scene
// is paused; it answers the back key through a BackButtonRegister on its panel; it closes after
// `delayQuit` seconds so that a closing animation can play.
//
// Life of a pop-up:  Display() -> shown (in the display set, on the back-button stack)
//                    ManualHide() -> closing: onQuit fired, off the stack, still in the display set
//                    after delayQuit: Hide() -> out of the display set; touch resumes with the last one.
// A derived pop-up delivers its result by overriding Hide() and calling PopUpBase::Hide() first.
// The pop-up's scene object carries a Canvas and a CanvasScaler; `panel` holds what it shows.

#include "toolkit/core/singleton/MonoSingleton.hpp"
#include "toolkit/interaction/Selector.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Ref.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"

#include <cstddef>
#include <vector>

namespace Brambleton::Tools {

class BackButtonRegister;

class PopUpBase : public MonoSingletonBase {
public:
    Engine::Ref<Engine::GameObject> panel;
    // Seconds between the start of closing and the hide.
    float delayQuit = 0.5f;
    // Each closes the pop-up when clicked.
    std::vector<Engine::Ref<Engine::Button>> buttonsQuit;
    // Fired in order when the pop-up is displayed / when closing starts; they show and hide the panel.
    std::vector<Selector> onShow;
    std::vector<Selector> onQuit;

    // The live T of the current environment, made from its AutoLoad template when the scenes hold none.
    template <typename T>
    static T* Lookup() {
        return MonoSingleton<T>::GetInstance();
    }

    void Init() override;
    void Deinit() override;
    virtual int OffsetCanvas() const { return 10; }
    virtual bool UseBackButton() const { return true; }

    virtual void Display();
    // Starts closing; ignored while the pop-up is already closing (so one request gets one answer) and
    // while it is not displayed.
    virtual void ManualHide();

    bool IsDisplayed() const { return isDisplayed; }
    bool IsClosing() const { return closing; }
    // Pop-ups displayed now, of every type.
    static std::size_t DisplayedCount();

protected:
    virtual Engine::Routine DelayedHide();
    // The end of closing.
    virtual void Hide();

    void OnDestroy() override;

    Engine::Ref<BackButtonRegister> _register;
    Engine::Ref<Engine::Animator> _animator;

private:
    static void AddToDisplay(PopUpBase& popUp);
    static void RemoveFromDisplay(PopUpBase& popUp);
    static void ResetDisplay();
    void SetCanvasOrder();
    void MakeRegister();

    bool isDisplayed = false;
    bool closing = false;
    static inline std::vector<Engine::Ref<PopUpBase>> _display;
};

} // namespace Brambleton::Tools
