/*
 * Measures each frame how far the nearest card is from the middle of the view and moves the
 * content part of that way. OffsetToNearestCard does the measuring in world space and converts to
 * content units; LateUpdate decides whether to act and how large the step is. No target is kept
 * between frames, so a card shown or hidden during the glide counts at once.
 */
#include "game/menu/StoryListSnap.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Brambleton::Nookfinder {
namespace {

using Self = StoryListSnap;

// Closer than this (content units) the list is on its card.
constexpr float kOnCard = 0.5f;

// Averages the heights of the first two world corners, taken as the two ends of one vertical side.
float CentreY(const Engine::RectTransform& area) {
    Engine::Vector3 corners[4];
    area.GetWorldCorners(corners);
    return (corners[0].y + corners[1].y) / 2.0f;
}

} // namespace

float StoryListSnap::OffsetToNearestCard() const {
    const Engine::ScrollRect* list = scrollRect.get();
    Engine::RectTransform* content = list != nullptr ? list->content.get() : nullptr;
    const Engine::RectTransform* view = list != nullptr ? list->viewRect() : nullptr;
    if (content == nullptr || view == nullptr || content->lossyScale().y == 0) {
        return 0;
    }
    const float middle = CentreY(*view);
    // Infinity lets the first active card win, and if it is still there after the loop, no card
    // was found. On a tie the earlier card stays.
    float nearest = std::numeric_limits<float>::infinity();
    for (int index = 0; index < content->childCount(); ++index) {
        const auto* card = dynamic_cast<const Engine::RectTransform*>(content->GetChild(index));
        if (card != nullptr && card->gameObject()->activeInHierarchy()) {
            const float offset = middle - CentreY(*card);
            nearest = std::abs(offset) < std::abs(nearest) ? offset : nearest;
        }
    }
    if (!std::isfinite(nearest)) {
        return 0;
    }
    // In content units, and no further than the list goes: its top at the view's top, its bottom at the
    // view's bottom.
    const float scale = content->lossyScale().y;
    // Content of 2000 in a view of 800 can travel 1200; content shorter than the view gets 0 and
    // rests at its start.
    const float range = std::max(0.0f, content->rect().height - view->rect().height);
    const float position = content->anchoredPosition().y;
    // From position 1150 with range 1200, a card 100 units away gives 1250, clamped to 1200, so 50
    // is returned.
    return std::clamp(position + nearest / scale, 0.0f, range) - position;
}

void StoryListSnap::LateUpdate() {
    Engine::ScrollRect* list = scrollRect.get();
    if (list == nullptr || list->dragging() || std::abs(list->velocity().y) > settleSpeed) {
        return;
    }
    const float offset = OffsetToNearestCard();
    if (std::abs(offset) < kOnCard) {
        return;
    }
    // Ends the leftover inertia, which would otherwise move the content along with the glide.
    list->StopMovement();
    // Not null here: without content the offset is 0 and the method has already returned.
    Engine::RectTransform* content = list->content.get();
    // The exponential keeps the glide alike at any frame rate: sharpness 8 at 1/60 s covers about
    // 12.5 of 100 units. Unscaled time keeps it moving while the game's time is stopped.
    const float step = offset * (1.0f - std::exp(-sharpness * Engine::Time::unscaledDeltaTime()));
    const Engine::Vector2 position = content->anchoredPosition();
    content->SetAnchoredPosition(
        {position.x, position.y + (std::abs(offset - step) < kOnCard ? offset : step)});
}

void RegisterStoryListSnap() {
    Engine::Reflect<Self>("StoryListSnap")
        .Base<Engine::Component>()
        .Field("scrollRect", &Self::scrollRect)
        .Field("settleSpeed", &Self::settleSpeed)
        .Field("sharpness", &Self::sharpness);
}

} // namespace Brambleton::Nookfinder
