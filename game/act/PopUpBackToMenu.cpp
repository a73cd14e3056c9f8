#include "game/act/PopUpBackToMenu.hpp"

#include "game/act/GameManager.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Nookfinder {

void PopUpBackToMenu::Start() {
    RegisterAs(typeid(Tools::PopUpExit));
}

void PopUpBackToMenu::GoToMenu() {
    if (leaving) {
        return;
    }
    leaving = true;
    ManualHide();
    if (Tools::LoadScene* load = loadMenu.get()) {
        load->Load();
    }
}

void PopUpBackToMenu::Hide() {
    PopUpExit::Hide();
    // Closing resumes touch; the act keeps it locked while its intro or outro plays, and on the way out.
    if (GameManager* act = GameManager::Instance(); act != nullptr && (leaving || act->Inputlocked())) {
        act->SetInputlocked(true);
    }
}

void RegisterPopUpBackToMenu() {
    Engine::Reflect<PopUpBackToMenu>("PopUpBackToMenu")
        .Base<Tools::PopUpExit>()
        .Field("loadMenu", &PopUpBackToMenu::loadMenu)
        .Method("GoToMenu", &PopUpBackToMenu::GoToMenu);
}

} // namespace Brambleton::Nookfinder
