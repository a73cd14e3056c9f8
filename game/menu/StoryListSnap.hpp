#pragma once
// Brings the menu's story list to rest on a whole card: once the child lets go and the list has slowed
// down, the card nearest the middle of the view glides there (the first and last cards as far as the list
// goes).

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"

namespace Engine {
class ScrollRect;
}

namespace Brambleton::Nookfinder {

class StoryListSnap : public Engine::Component {
public:
    Engine::Ref<Engine::ScrollRect> scrollRect;
    // Content units per second under which a let-go list is settling and is brought to its card.
    float settleSpeed = 600.0f;
    // How briskly it glides: the share of the remaining way covered is 1 - e^(-sharpness * seconds).
    float sharpness = 8.0f;

protected:
    void LateUpdate() override;

private:
    // How far the content must move (in its own units, along the list) to centre the nearest card.
    float OffsetToNearestCard() const;
};

} // namespace Brambleton::Nookfinder
