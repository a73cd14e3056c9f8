/*
 * Supplies replacement values from a dialog record or from a text resource, for the group's driver
 * to read through ReplaceBy.
 */
#include "toolkit/localization/TextReplacer.hpp"

#include "toolkit/dialog/DialogBoxEventData.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/TextAsset.hpp"

namespace Brambleton::Tools {

void TextReplacer::OnInit(const DialogBox_DataElement* datas) {
    if (datas != nullptr && datas->IsString()) {
        replaceBy = datas->text;
    }
}

// Runs at the end of Start and overwrites an authored value; without the resource the token is
// replaced by nothing and vanishes from the text.
void TextReplacer_Version::InitData() {
    const auto* text = Engine::Resources::Load<Engine::TextAsset>("version");
    replaceBy = text != nullptr ? text->text() : std::string();
}

void RegisterTextReplacer() {
    Engine::Reflect<TextReplacer>("TextReplacer")
        .Base<TextReplacerBase>()
        .Field("replaceBy", &TextReplacer::replaceBy)
        .Method("SetReplaceBy", &TextReplacer::SetReplaceBy);
    Engine::Reflect<TextReplacer_Store>("TextReplacer_Store").Base<TextReplacer>();
    Engine::Reflect<TextReplacer_Version>("TextReplacer_Version").Base<TextReplacer>();
}

} // namespace Brambleton::Tools
