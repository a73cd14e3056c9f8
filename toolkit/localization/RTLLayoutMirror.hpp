#pragma once
// Mirrors a layout for right-to-left languages, as RTLTextAligner does its texts: each time it is
// enabled, the listed rows lay their children out from the last to the first and the listed rectangles
// move to the other side of their parent (anchors, pivot and horizontal offset mirrored) when the active
// language is written right to left, and are as authored otherwise.

#include "toolkit/localization/TranslationAsset.hpp"

#include "engine/core/Ref.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"

#include <vector>

namespace Brambleton::Tools {

class RTLLayoutMirror : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::HorizontalLayoutGroup>> _rows;
    std::vector<Engine::Ref<Engine::RectTransform>> _sides;
    // Empty: TranslationAsset::DefaultOrFromResources().
    Engine::Ref<TranslationAsset> _reference;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    struct Placement {
        Engine::Vector2 anchorMin;
        Engine::Vector2 anchorMax;
        Engine::Vector2 pivot;
        Engine::Vector2 anchoredPosition;
    };

    // As authored, by position in the lists.
    std::vector<bool> _authoredRows;
    std::vector<Placement> _authoredSides;
};

} // namespace Brambleton::Tools
