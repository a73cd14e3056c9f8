/*
 * Builds the development buttons at run time by copying one template, ButtonPrefab. Start checks
 * the build and the references, has MakeButton clone and place each button, and then wires the
 * clicks. The first click goes straight to SaveManager; the second asks the parental gate and, on
 * a pass, reaches MenuManager through the menuManager reference.
 */
#include "game/menu/MainMenu_CheatScript.hpp"

#include "game/menu/MenuManager.hpp"
#include "game/progress/SaveManager.hpp"
#include "toolkit/core/platform/PlatformIdentifier.hpp"
#include "toolkit/localization/Translation.hpp"
#include "toolkit/popup/ParentalCheckManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Instantiate.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace Brambleton::Nookfinder {
namespace {

using Self = MainMenu_CheatScript;

} // namespace

void MainMenu_CheatScript::Start() {
    if (!Tools::PlatformIdentifier::IsDevelopmentBuild()) {
        return;
    }
    // MakeButton dereferences both references unchecked, so this test has to come before the first
    // call.
    if (ButtonPrefab == nullptr || MenuCanvas == nullptr) {
        Engine::Log::Error("MainMenu_CheatScript on " + gameObject()->name() +
                           ": needs a ButtonPrefab and a MenuCanvas");
        return;
    }
    if (Engine::Button* unlockAll = MakeButton(CornerTopRight, CornerBottomLeft)) {
        unlockAll->onClick.AddListener(&SaveManager::UpdateActUnlockAll);
    }
    if (Engine::Button* deleteSave = MakeButton(DeleteButtonCornerTopRight, DeleteButtonCornerBottomLeft)) {
        if (auto* label = deleteSave->gameObject()->GetComponentInChildren<Engine::Text>()) {
            label->SetText("Delete Save");
            // The template's label is the unlock button's text of the translation table; this one has its
            // own.
            if (auto* translation = label->GetComponent<Tools::Translation>()) {
                // The label belongs to this copy, so the unlock button keeps its own text entry.
                translation->ShowEntry("DeleteSave");
            }
        }
        // Even in a development build, erasing the progress is a grown-up's decision.
        deleteSave->onClick.AddListener([manager = menuManager] {
            // The gate is looked up at each click; without one the click does nothing and the
            // progress stays.
            if (Tools::ParentalCheckManager* gate = Tools::ParentalCheckManager::Instance()) {
                gate->NewControl([manager](bool pass) {
                    // The answer comes through a callback, so the menu is taken from the reference
                    // at that point; a missing menu or a refused check ends here.
                    if (MenuManager* menu = manager.get(); menu != nullptr && pass) {
                        menu->DeleteSaveAndReset();
                    }
                });
            }
        });
    }
}

Engine::Button* MainMenu_CheatScript::MakeButton(Engine::Vector2 topRight, Engine::Vector2 bottomLeft) const {
    Engine::Transform* canvas = MenuCanvas->transform();
    Engine::GameObject* made = Engine::Instantiate(*ButtonPrefab, canvas);
    // The copy is already counted among the children: with four there before, childCount is 5 and
    // the copy takes index 4, the last.
    made->transform()->SetSiblingIndex(canvas->childCount() - 1);
    if (auto* area = dynamic_cast<Engine::RectTransform*>(made->transform())) {
        area->SetAnchorMax(topRight);
        area->SetAnchorMin(bottomLeft);
        // With both offsets at zero the button's edges lie exactly on its anchors: anchors from
        // (0.8, 0.9) to (1, 1) on a 1000 by 500 canvas give a button of 200 by 50.
        area->SetOffsetMin({});
        area->SetOffsetMax({});
    }
    auto* button = made->GetComponent<Engine::Button>();
    if (button == nullptr) {
        Engine::Log::Error("MainMenu_CheatScript on " + gameObject()->name() + ": " + ButtonPrefab->name() +
                           " has no Button");
    }
    return button;
}

void RegisterMainMenu_CheatScript() {
    Engine::Reflect<Self>("MainMenu_CheatScript")
        .Base<Engine::Component>()
        .Field("ButtonPrefab", &Self::ButtonPrefab)
        .Field("MenuCanvas", &Self::MenuCanvas)
        .Field("CornerTopRight", &Self::CornerTopRight)
        .Field("CornerBottomLeft", &Self::CornerBottomLeft)
        .Field("DeleteButtonCornerTopRight", &Self::DeleteButtonCornerTopRight)
        .Field("DeleteButtonCornerBottomLeft", &Self::DeleteButtonCornerBottomLeft)
        .Field("menuManager", &Self::menuManager);
}

} // namespace Brambleton::Nookfinder
