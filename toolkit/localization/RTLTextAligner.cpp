/*
 * Remembers in Awake how the listed texts were aligned and lets OnEnable choose the side from that
 * memory and the active language. Texts are looked up by instance id, so the order of the list
 * does not matter. A text without a record, such as one added after Awake, is left alone.
 */
#include "toolkit/localization/RTLTextAligner.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/scene/GameObject.hpp"

namespace Brambleton::Tools {

void RTLTextAligner::Awake() {
    if (_texts.empty()) {
        std::vector<Engine::RichText*> found;
        gameObject()->GetComponentsInChildren(found, true);
        _texts.assign(found.begin(), found.end());
    }
    for (const Engine::Ref<Engine::RichText>& text : _texts) {
        if (text.get() != nullptr) {
            _originalAlignments.emplace(text->GetInstanceID(), text->horizontalAlignment());
        }
    }
    if (_reference.get() == nullptr) {
        _reference = TranslationAsset::DefaultOrFromResources();
    }
}

void RTLTextAligner::OnEnable() {
    TranslationAsset* reference = _reference.get();
    const bool rightToLeft = reference != nullptr && reference->IsRtlLang();
    using Alignment = Engine::RichText::HorizontalAlignment;
    for (const Engine::Ref<Engine::RichText>& text : _texts) {
        Engine::RichText* shown = text.get();
        if (shown == nullptr) {
            continue;
        }
        const auto authored = _originalAlignments.find(shown->GetInstanceID());
        // Tests the recorded alignment, since a text already flipped to the right would no longer
        // count as left and could not be restored.
        if (authored != _originalAlignments.end() && authored->second == Alignment::Left) {
            shown->SetHorizontalAlignment(rightToLeft ? Alignment::Right : Alignment::Left);
        }
    }
}

void RegisterRTLTextAligner() {
    Engine::Reflect<RTLTextAligner>("RTLTextAligner")
        .Base<Engine::Component>()
        .Field("_texts", &RTLTextAligner::_texts)
        .Field("_reference", &RTLTextAligner::_reference);
}

} // namespace Brambleton::Tools
