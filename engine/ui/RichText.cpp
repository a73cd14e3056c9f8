/*
 * Strips link tags from authored text, remembers where each link's words end up, and finds the
 * link under a screen point. Shown builds the visible string and the links' byte ranges, OnDrawn
 * turns those ranges into pixel areas once the text is laid out, and FindIntersectingLink tests a
 * point against the areas. The links are mutable state shared by these const methods, so areas are
 * only meaningful after a draw that followed the latest Shown.
 */
#include "engine/ui/RichText.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

#include <string_view>

namespace Engine {
namespace {

constexpr std::string_view kOpen = "<link=";
constexpr std::string_view kClose = "</link>";

} // namespace

// Anchors count row by row, three columns to a row: value 5 is row 1, column 2, which gives Right.
RichText::HorizontalAlignment RichText::horizontalAlignment() const {
    return static_cast<HorizontalAlignment>(static_cast<int>(alignment) % 3);
}

void RichText::SetHorizontalAlignment(HorizontalAlignment horizontal) {
    const int row = static_cast<int>(alignment) / 3;
    alignment = static_cast<TextAnchor>(row * 3 + static_cast<int>(horizontal));
}

// Copies the text piece by piece, leaving the tags out. `Go <link="a">here</link>!` becomes `Go
// here!` with link a at bytes 3 to 7. Words inside a link are copied as they stand, so a second
// opening tag before the close stays visible.
std::string RichText::Shown(const std::string& authored) const {
    shown_.clear();
    links_.clear();
    std::size_t at = 0;
    while (at < authored.size()) {
        const std::size_t open = authored.find(kOpen, at);
        const std::size_t tagEnd = open == std::string::npos ? open : authored.find('>', open);
        // A tag without its '>' or, below, without a closing tag ends the parsing; the rest is
        // then shown as written.
        if (tagEnd == std::string::npos) {
            break;
        }
        const std::size_t close = authored.find(kClose, tagEnd);
        if (close == std::string::npos) {
            break;
        }
        std::string id = authored.substr(open + kOpen.size(), tagEnd - open - kOpen.size());
        // The length check keeps a lone quote from counting as both the opening and the closing
        // one.
        if (id.size() >= 2 && id.front() == '"' && id.back() == '"') {
            id = id.substr(1, id.size() - 2);
        }
        shown_ += authored.substr(at, open - at);
        // begin must be read after the text before the tag is appended and before the link's words
        // are.
        Link link{std::move(id), shown_.size(), 0, {}};
        shown_ += authored.substr(tagEnd + 1, close - tagEnd - 1);
        link.end = shown_.size();
        links_.push_back(std::move(link));
        at = close + kClose.size();
    }
    if (at < authored.size()) {
        shown_ += authored.substr(at);
    }
    return shown_;
}

void RichText::OnDrawn(const std::string& shown, const std::vector<TextLayout::Placed>& runs) const {
    for (Link& link : links_) {
        link.areas.clear();
        for (const TextLayout::Placed& run : runs) {
            // Both ranges are half-open: a run ending at byte 5 does not touch a link beginning at
            // 5.
            if (run.begin < link.end && link.begin < run.end) {
                const auto [left, right] = TextLayout::Span(shown, run, link.begin, link.end);
                link.areas.push_back({static_cast<float>(left), static_cast<float>(run.y),
                                      static_cast<float>(right - left), static_cast<float>(run.height)});
            }
        }
    }
}

std::string RichText::FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const {
    const RectTransform* area = rectTransform();
    // Drawing the text (when it changed) measures its links.
    const Rect picture = PictureRect();
    if (area == nullptr || links_.empty() || picture.width <= 0) {
        return {};
    }
    Vector3 world{screenPoint.x, screenPoint.y, 0};
    if (camera != nullptr) {
        // A screen point has no depth of its own; the root canvas's plane distance supplies it.
        const Canvas* root = canvas() != nullptr ? canvas()->rootCanvas() : nullptr;
        world = camera->ScreenToWorldPoint(
            {screenPoint.x, screenPoint.y, root != nullptr ? root->planeDistance : 0.0f});
    }
    const Vector3 local = area->InverseTransformPoint(world);
    if (!picture.Contains({local.x, local.y})) {
        return {};
    }
    // Pixels of the picture, y down from its top.
    const Vector2 pixel{(local.x - picture.x) * PixelScale(), (picture.yMax() - local.y) * PixelScale()};
    // Where areas overlap, the link that comes first in the text wins.
    for (const Link& link : links_) {
        for (const Rect& area : link.areas) {
            if (area.Contains(pixel)) {
                return link.id;
            }
        }
    }
    return {};
}

void RegisterRichText() {
    Reflect<RichText>("RichText").Base<Text>().Field("isRightToLeftText", &RichText::isRightToLeftText);
}

} // namespace Engine
