/*
 * Records the authored layout in Awake and derives the shown one from that record in each
 * OnEnable. The records run parallel to _rows and _sides, index by index, so those lists must keep
 * their length and order after Awake. Because nothing is computed from the current placement,
 * enabling twice does not mirror back.
 */
#include "toolkit/localization/RTLLayoutMirror.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {

Engine::Vector2 MirroredPoint(Engine::Vector2 point) {
    return {1.0f - point.x, point.y};
}

} // namespace

void RTLLayoutMirror::Awake() {
    for (const Engine::Ref<Engine::HorizontalLayoutGroup>& row : _rows) {
        _authoredRows.push_back(row.get() != nullptr && row->reverseArrangement);
    }
    for (const Engine::Ref<Engine::RectTransform>& side : _sides) {
        const Engine::RectTransform* placed = side.get();
        // A null entry still gets a placeholder, or the records after it would belong to the wrong
        // rectangle.
        _authoredSides.push_back(placed != nullptr ? Placement{placed->anchorMin(), placed->anchorMax(),
                                                               placed->pivot(), placed->anchoredPosition()}
                                                   : Placement{});
    }
    if (_reference.get() == nullptr) {
        _reference = TranslationAsset::DefaultOrFromResources();
    }
}

void RTLLayoutMirror::OnEnable() {
    TranslationAsset* reference = _reference.get();
    const bool rightToLeft = reference != nullptr && reference->IsRtlLang();
    for (std::size_t index = 0; index < _rows.size(); ++index) {
        if (Engine::HorizontalLayoutGroup* row = _rows[index].get()) {
            // Works as an exclusive or: a row authored as reversed becomes unreversed in a
            // right-to-left language.
            row->reverseArrangement = _authoredRows[index] != rightToLeft;
            row->SetDirty();
        }
    }
    for (std::size_t index = 0; index < _sides.size(); ++index) {
        Engine::RectTransform* placed = _sides[index].get();
        if (placed == nullptr) {
            continue;
        }
        const Placement& authored = _authoredSides[index];
        // The anchors swap ends as they mirror: the lower one of a span stays the lower.
        placed->SetAnchorMin(rightToLeft ? MirroredPoint({authored.anchorMax.x, authored.anchorMin.y})
                                         : authored.anchorMin);
        // An authored span from 0 to 0.25 across becomes 0.75 to 1; the y values stay as authored.
        placed->SetAnchorMax(rightToLeft ? MirroredPoint({authored.anchorMin.x, authored.anchorMax.y})
                                         : authored.anchorMax);
        placed->SetPivot(rightToLeft ? MirroredPoint(authored.pivot) : authored.pivot);
        // The offset is measured from the anchors, which have already changed sides, so only its
        // sign flips: 20 becomes -20.
        placed->SetAnchoredPosition(
            rightToLeft ? Engine::Vector2{-authored.anchoredPosition.x, authored.anchoredPosition.y}
                        : authored.anchoredPosition);
    }
}

void RegisterRTLLayoutMirror() {
    Engine::Reflect<RTLLayoutMirror>("RTLLayoutMirror")
        .Base<Engine::Component>()
        .Field("_rows", &RTLLayoutMirror::_rows)
        .Field("_sides", &RTLLayoutMirror::_sides)
        .Field("_reference", &RTLLayoutMirror::_reference);
}

} // namespace Brambleton::Tools
