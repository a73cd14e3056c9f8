#pragma once
// The act's grown-up way back: the back key asks "back to the menu?" with two large picture buttons (home,
// play on). It stands in for the exit confirmation of the act scene (PopUpExit::Instance() finds it), so the
// act's PopUpExitCaller opens it; unlike the menu's confirmation it takes the back key itself, so a second
// press closes it rather than leaving the game. Home goes to the menu through the transition; the saved
// progress stays as it is.

#include "toolkit/popup/PopUpExit.hpp"
#include "toolkit/transition/LoadScene.hpp"

namespace Brambleton::Nookfinder {

class PopUpBackToMenu : public Tools::PopUpExit {
public:
    // Loads the menu.
    Engine::Ref<Tools::LoadScene> loadMenu;

    bool UseBackButton() const override { return true; }
    // Closes and goes to the menu.
    void GoToMenu();

protected:
    void Start() override;
    void Hide() override;

private:
    bool leaving = false;
};

} // namespace Brambleton::Nookfinder
