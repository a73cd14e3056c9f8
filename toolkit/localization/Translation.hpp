#pragma once
// Shows one translated text (by list positions) in every text of its object each time it is enabled:
// plain texts take the text, rich texts also the right-to-left flag of the active language. Without an
// asset of its own it uses the resource "Translations/TranslationsAsset" (or "TranslationsAsset").

#include "toolkit/localization/TranslationAsset.hpp"

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/RichText.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace Brambleton::Tools {

class Translation : public Engine::Component {
public:
    Engine::Ref<TranslationAsset> translations;
    int category = -1;
    std::string catName;
    int entry = -1;
    std::string entName;

    // Finds the texts again and shows the text again (after a caller changed the asset or positions).
    void Reenable();
    // Shows the entry of that name of its category instead; false (nothing changed) when there is none.
    bool ShowEntry(std::string_view entryName);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void FindTexts();
    void Apply();

    std::vector<Engine::Ref<Engine::Text>> texts;
    std::vector<Engine::Ref<Engine::RichText>> textsMeshPro;
};

} // namespace Brambleton::Tools
