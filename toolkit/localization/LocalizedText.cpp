/*
 * Writes a translated text and its reading direction into the rich text of the same object, from
 * OnEnable or on request through Reenable.
 */
#include "toolkit/localization/LocalizedText.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/GameObject.hpp"

namespace Brambleton::Tools {

void LocalizedText::Awake() {
    _text = GetComponent<Engine::RichText>();
}

void LocalizedText::OnEnable() {
    Apply();
}

void LocalizedText::Reenable() {
    Awake();
    Apply();
}

void LocalizedText::Apply() {
    Engine::RichText* text = _text.get();
    if (text == nullptr) {
        return;
    }
    text->SetText(_localization.ToString());
    TranslationAsset* reference = _localization.Reference();
    // Without an asset the text shown is the fixed message of ToString, so the flag is cleared for
    // it.
    text->isRightToLeftText = reference != nullptr && reference->IsRtlLang();
}

void RegisterLocalizedText() {
    Engine::Reflect<LocalizedText>("LocalizedText")
        .Base<Engine::Component>()
        .Field("_localization", &LocalizedText::_localization)
        .Method("Reenable", &LocalizedText::Reenable);
}

} // namespace Brambleton::Tools
