/*
 * Finds places for all pictures first and copies pixels only once the best layout is known.
 * PackAtlas sorts indices rather than the entries, has PlaceInRows lay them out for each candidate
 * width, keeps the smallest area and passes that placement to Compose. Regions are stored by entry
 * index throughout, so the drawing order of the rows never shows in the result's order.
 */
#include "tools/make/AtlasPacker.hpp"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <optional>

namespace Brambleton::Nookfinder::Make {

namespace {

// Edge pixels repeated around each picture: enough for nearest and linear sampling at its edge.
constexpr int kBorder = 2;

struct Placement {
    int width = 0;
    int height = 0;
    std::vector<AtlasRegion> regions;
};

// Rows of cells, left to right, a new row when the next cell does not fit; `order` is tallest first.
Placement PlaceInRows(const std::vector<AtlasEntry>& entries, const std::vector<std::size_t>& order,
                      int width) {
    // The height stays 0 until the last row is known; the regions are sized now because they are
    // filled in sorted order, not from first to last.
    Placement placed{width, 0, std::vector<AtlasRegion>(entries.size())};
    int x = 0;
    int rowTop = 0;
    int rowHeight = 0;
    for (const std::size_t index : order) {
        const Pixels& pixels = entries[index].pixels;
        const int cellWidth = pixels.width + 2 * kBorder;
        // A cell at the start of a row always fits, since PackAtlas skips widths below the widest
        // cell; so no empty row arises.
        if (x + cellWidth > width) {
            rowTop += rowHeight;
            x = 0;
            rowHeight = 0;
        }
        // The region leaves out the border: a 20 x 10 picture fills a 24 x 14 cell, so the first
        // one sits at 2, 2 and a neighbour to its right starts at x 26.
        placed.regions[index] = {entries[index].name, x + kBorder, rowTop + kBorder, pixels.width,
                                 pixels.height};
        x += cellWidth;
        rowHeight = std::max(rowHeight, pixels.height + 2 * kBorder);
    }
    placed.height = rowTop + rowHeight;
    return placed;
}

// Each picture into its place, its edge pixels repeated over its border.
Pixels Compose(const std::vector<AtlasEntry>& entries, const Placement& placed) {
    // Zero bytes leave the room that no cell covers fully transparent.
    Pixels atlas{placed.width, placed.height,
                 std::vector<std::uint8_t>(static_cast<std::size_t>(placed.width) * placed.height * 4, 0)};
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Pixels& from = entries[index].pixels;
        const AtlasRegion& region = placed.regions[index];
        for (int row = -kBorder; row < from.height + kBorder; ++row) {
            // Clamping is what repeats the edge: rows -2 and -1 read row 0, and the two rows past
            // the end read the last one. Region positions include the border, so the target row
            // and column never fall below 0.
            const int sourceRow = std::clamp(row, 0, from.height - 1);
            for (int column = -kBorder; column < from.width + kBorder; ++column) {
                const int sourceColumn = std::clamp(column, 0, from.width - 1);
                const std::size_t source =
                    (static_cast<std::size_t>(sourceRow) * from.width + sourceColumn) * 4;
                const std::size_t target =
                    (static_cast<std::size_t>(region.y + row) * atlas.width + region.x + column) * 4;
                std::memcpy(&atlas.rgba[target], &from.rgba[source], 4);
            }
        }
    }
    return atlas;
}

} // namespace

Engine::Result<Atlas> PackAtlas(const std::vector<AtlasEntry>& entries, int maxSize) {
    if (entries.empty()) {
        return Engine::Fail("an atlas needs at least one picture");
    }
    std::vector<std::size_t> order(entries.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const Pixels& first = entries[a].pixels;
        const Pixels& second = entries[b].pixels;
        if (first.height != second.height) {
            return first.height > second.height;
        }
        if (first.width != second.width) {
            return first.width > second.width;
        }
        // The name settles ties between pictures of equal size, because std::sort doesn't keep
        // equal elements in their given order.
        return entries[a].name < entries[b].name;
    });
    int widest = 0;
    for (const AtlasEntry& entry : entries) {
        widest = std::max(widest, entry.pixels.width + 2 * kBorder);
    }
    // The narrowest power of two that takes the widest picture, then wider ones while they save room.
    std::optional<Placement> best;
    // With a widest cell of 300 and a limit of 2048, the widths tried are 512, 1024 and 2048; a
    // limit that isn't a power of two stops at the one below it.
    for (int width = 1; width <= maxSize; width *= 2) {
        if (width < widest) {
            continue;
        }
        Placement placed = PlaceInRows(entries, order, width);
        if (placed.height > maxSize) {
            continue;
        }
        const auto area = [](const Placement& p) { return static_cast<long long>(p.width) * p.height; };
        // Strictly smaller, so on equal areas the narrower layout found earlier stays.
        if (!best || area(placed) < area(*best)) {
            best = std::move(placed);
        }
    }
    if (!best) {
        return Engine::Fail("the pictures do not fit in " + std::to_string(maxSize) + " x " +
                            std::to_string(maxSize) + " pixels");
    }
    // Braced initialisers run from left to right, so Compose has read the regions before they are
    // moved out. Swapping the two members would break this.
    return Atlas{Compose(entries, *best), std::move(best->regions)};
}

} // namespace Brambleton::Nookfinder::Make
