/*
 * Places copies by drawing random candidates and keeping the first that has room, then orders them
 * by height. The same rule gives the same placements.
 */
#include "tools/make/Scatter.hpp"

#include "tools/make/Random.hpp"

#include <algorithm>

namespace Brambleton::Nookfinder::Make {

namespace {

constexpr int kAttempts = 40;

// Tests centres only, ignoring scale; a distance of exactly the spacing is allowed.
bool HasRoom(const ScatterRule& rule, const std::vector<Placement>& placed, Vec2 p) {
    if (std::any_of(rule.avoid.begin(), rule.avoid.end(), [p](const Area& area) { return area.Contains(p); }))
        return false;
    return std::none_of(placed.begin(), placed.end(),
                        [&](const Placement& other) { return Length(other.at - p) < rule.spacing; });
}

} // namespace

std::vector<Placement> PlaceScatter(const ScatterRule& rule) {
    Random random(rule.seed);
    std::vector<Placement> placed;
    for (int i = 0; i < rule.count; ++i) {
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            const Vec2 p{random.Range(rule.area.x, rule.area.x + rule.area.width),
                         random.Range(rule.area.y, rule.area.y + rule.area.height)};
            // Everything is drawn before the room test, so a rejected try still advances the
            // sequence. Reordering these draws would change every existing layout.
            Placement placement{
                p, random.Range(rule.minScale, rule.maxScale), random.Range(rule.minRotate, rule.maxRotate),
                rule.flip && random.Uniform() < 0.5,
                static_cast<std::size_t>(random.Below(std::max<std::size_t>(rule.variants, 1)))};
            // After kAttempts misses the copy is dropped, so the result may be shorter than count.
            if (HasRoom(rule, placed, p)) {
                placed.push_back(placement);
                break;
            }
        }
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placement& l, const Placement& r) { return l.at.y < r.at.y; });
    return placed;
}

} // namespace Brambleton::Nookfinder::Make
