/*
 * Turns an instance id into a link id and fires the selectors when that link is pressed. InitData
 * prepares the value and the canvas check; UpdateReplace then polls the pointer, before the driver
 * rebuilds the texts of that frame.
 */
#include "toolkit/localization/TextReplacer_Interaction.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Canvas.hpp"

namespace Brambleton::Tools {

void TextReplacer_Interaction::InitData() {
    const Engine::Canvas* root = transform()->root()->gameObject()->GetComponent<Engine::Canvas>();
    isCanvasOverlay = root != nullptr && root->renderMode == Engine::Canvas::RenderMode::ScreenSpaceOverlay;
    replaceBy = "\"" + std::to_string(GetInstanceID()) + "\"";
}

void TextReplacer_Interaction::UpdateReplace() {
    const Engine::RichText* text = tmpArea.get();
    if (text == nullptr || !Engine::Input::GetMouseButtonDown(0)) {
        return;
    }
    const std::string link = text->FindIntersectingLink(Engine::Input::mousePosition(),
                                                        isCanvasOverlay ? nullptr : Engine::Camera::main());
    // The value carries quotes for the markup, while the link is compared without them: "123" with
    // its quotes has five characters, and substr(1, 3) leaves 123.
    if (!link.empty() && link == replaceBy.substr(1, replaceBy.size() - 2)) {
        for (Selector& selector : interactions) {
            selector.Fire();
        }
    }
}

void RegisterTextReplacer_Interaction() {
    Engine::Reflect<TextReplacer_Interaction>("TextReplacer_Interaction")
        .Base<TextReplacer>()
        .Field("interactions", &TextReplacer_Interaction::interactions);
}

} // namespace Brambleton::Tools
