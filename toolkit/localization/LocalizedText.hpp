#pragma once
// Shows one translated text (by identifiers) in the rich text of its object each time it is enabled, and
// sets the text's right-to-left flag for the active language.

#include "toolkit/localization/LocalizedData.hpp"

#include "engine/scene/Component.hpp"
#include "engine/ui/RichText.hpp"

namespace Brambleton::Tools {

class LocalizedText : public Engine::Component {
public:
    LocalizedData _localization;

    // Finds the text again and shows the text again (after the reference changed).
    void Reenable();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Apply();

    Engine::Ref<Engine::RichText> _text;
};

} // namespace Brambleton::Tools
