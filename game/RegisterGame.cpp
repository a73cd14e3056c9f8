/*
 * Calls one registration function per type, in a fixed order and behind a flag local to
 * RegisterGame, so the list runs once per process. The functions have no header: they are declared
 * by hand here, and each name and namespace must match its definition or the program does not
 * link. Adding a type takes two lines, a declaration and a call.
 */
#include "game/RegisterGame.hpp"

#include "toolkit/RegisterToolkit.hpp"

// Each registers what one source file defines; it is defined in that file.
namespace Brambleton::Nookfinder {
void RegisterCollectibleScript();
void RegisterGameManager();
void RegisterHomeHoldButton();
void RegisterInGameUIHandler();
void RegisterMainCharacterScript();
void RegisterOngletScript();
void RegisterPopUpBackToMenu();
void RegisterUniqueObjectScript();
void RegisterButtonActScript();
void RegisterMainMenu_CheatScript();
void RegisterMenuManager();
void RegisterStoryListSnap();
void RegisterStoryUIHandler();
void RegisterActionAfterDelay();
void RegisterCloseGameobjectAfterDelay();
void RegisterFollowPath();
void RegisterFollowTarget();
void RegisterFollowWithOffset();
void RegisterSaveManager();
} // namespace Brambleton::Nookfinder

namespace Brambleton::TovelLauncher::Menu {
// These two live in a namespace of their own, which is why their calls below are qualified.
void RegisterUIParallax();
void RegisterUISizer();
} // namespace Brambleton::TovelLauncher::Menu

namespace Brambleton::Nookfinder {

void RegisterGame() {
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the work starts, so a call made while registration is still running returns at
    // once instead of registering everything twice.
    registered = true;
    Tools::RegisterToolkit();
    // act
    RegisterCollectibleScript();
    RegisterGameManager();
    RegisterHomeHoldButton();
    RegisterInGameUIHandler();
    RegisterMainCharacterScript();
    RegisterOngletScript();
    RegisterPopUpBackToMenu();
    RegisterUniqueObjectScript();

    // menu
    RegisterButtonActScript();
    RegisterMainMenu_CheatScript();
    RegisterMenuManager();
    RegisterStoryListSnap();
    RegisterStoryUIHandler();

    // motion
    RegisterActionAfterDelay();
    RegisterCloseGameobjectAfterDelay();
    RegisterFollowPath();
    RegisterFollowTarget();
    RegisterFollowWithOffset();
    TovelLauncher::Menu::RegisterUIParallax();
    TovelLauncher::Menu::RegisterUISizer();

    // progress
    RegisterSaveManager();
}

} // namespace Brambleton::Nookfinder
