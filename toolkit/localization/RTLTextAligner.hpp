#pragma once
// Mirrors left-aligned texts for right-to-left languages: each time it is enabled, every text authored as
// left-aligned becomes right-aligned when the active language is written right to left, and left again
// otherwise. Texts authored centred or right-aligned are left alone.

#include "toolkit/localization/TranslationAsset.hpp"

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/RichText.hpp"

#include <unordered_map>
#include <vector>

namespace Brambleton::Tools {

class RTLTextAligner : public Engine::Component {
public:
    // Empty: every rich text of its object and its descendants, inactive ones included.
    std::vector<Engine::Ref<Engine::RichText>> _texts;
    // Empty: TranslationAsset::DefaultOrFromResources().
    Engine::Ref<TranslationAsset> _reference;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // By the text's instance id: its authored alignment.
    std::unordered_map<std::uint64_t, Engine::RichText::HorizontalAlignment> _originalAlignments;
};

} // namespace Brambleton::Tools
