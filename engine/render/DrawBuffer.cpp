#include "engine/render/DrawBuffer.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/RenderTarget.hpp"
#include "engine/render/Texture.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <tuple>
#include <utility>

namespace Engine {
namespace {

// Clamping comes first because converting an out-of-range float to Uint8 is undefined. The added
// half turns truncation into rounding: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, which is
// cut to 255.
Uint8 ToByte(float channel) {
    return static_cast<Uint8>(Mathf::Clamp01(channel) * 255.0f + 0.5f);
}

// The rectangle six indices cover on the target and in the texture.
struct QuadExtent {
    SDL_FPoint low;
    SDL_FPoint high;
    SDL_FPoint uvLow;
    SDL_FPoint uvHigh;
};

// Needs six valid indices. The bounds start from the first corner, so the origin never slips into
// them, and they are exact copies of vertex values, which lets the checks below compare with ==
// instead of a tolerance.
QuadExtent ExtentOf(const SDL_Vertex* vertices, const int* indices) {
    const SDL_Vertex& first = vertices[indices[0]];
    QuadExtent extent{first.position, first.position, first.tex_coord, first.tex_coord};
    for (int corner = 1; corner < 6; ++corner) {
        const SDL_Vertex& vertex = vertices[indices[corner]];
        extent.low = {std::min(extent.low.x, vertex.position.x), std::min(extent.low.y, vertex.position.y)};
        extent.high = {std::max(extent.high.x, vertex.position.x),
                       std::max(extent.high.y, vertex.position.y)};
        extent.uvLow = {std::min(extent.uvLow.x, vertex.tex_coord.x),
                        std::min(extent.uvLow.y, vertex.tex_coord.y)};
        extent.uvHigh = {std::max(extent.uvHigh.x, vertex.tex_coord.x),
                         std::max(extent.uvHigh.y, vertex.tex_coord.y)};
    }
    return extent;
}

// Every corner of the two triangles on the edges of their rectangle.
bool IsAxisAligned(const SDL_Vertex* vertices, const int* indices, const QuadExtent& extent) {
    // A corner has to lie on a vertical and on a horizontal edge at once, so it sits in a corner
    // of the rectangle. A quad turned by 45 degrees fails, as its corners touch the middle of the
    // edges.
    for (int corner = 0; corner < 6; ++corner) {
        const SDL_FPoint at = vertices[indices[corner]].position;
        if ((at.x != extent.low.x && at.x != extent.high.x) ||
            (at.y != extent.low.y && at.y != extent.high.y)) {
            return false;
        }
    }
    // A quad squeezed to a line is refused, so it is handled as ordinary triangles.
    return extent.high.x > extent.low.x && extent.high.y > extent.low.y;
}

// Two triangles that make an upright rectangle in one colour whose picture (if any) is neither turned nor
// mirrored: drawn as a rectangle copy or fill.
bool IsUprightQuad(const SDL_Vertex* vertices, const int* indices, const QuadExtent& extent, bool textured) {
    if (!IsAxisAligned(vertices, indices, extent)) {
        return false;
    }
    const SDL_Vertex& first = vertices[indices[0]];
    // Asking at each corner whether "least u" and "least x" agree finds mirroring: a picture
    // flipped sideways has its greatest u on the left. A quad with the same u everywhere fails
    // too, because its right-hand corners also hold the least u. A rectangle copy or fill takes a
    // single colour, hence the comparison with the first corner's colour.
    for (int corner = 0; corner < 6; ++corner) {
        const SDL_Vertex& vertex = vertices[indices[corner]];
        // Texture coordinates are least where the position is.
        if (textured && ((vertex.tex_coord.x == extent.uvLow.x) != (vertex.position.x == extent.low.x) ||
                         (vertex.tex_coord.y == extent.uvLow.y) != (vertex.position.y == extent.low.y))) {
            return false;
        }
        if (std::memcmp(&vertex.color, &first.color, sizeof(SDL_Color)) != 0) {
            return false;
        }
    }
    return true;
}

int Whole(float pixels) {
    return static_cast<int>(std::lround(pixels));
}

// The edges are rounded and the size is their difference, so rectangles that share an edge still
// share it afterwards. From 0.4 to 2.6 gives 0 to 3, width 3; rounding the width 2.2 by itself
// would give 2.
SDL_Rect WholePixels(float left, float top, float right, float bottom) {
    return {Whole(left), Whole(top), Whole(right) - Whole(left), Whole(bottom) - Whole(top)};
}

// Where `part` of `from` falls in `to`, edges rounded to whole pixels; the same edge of `from` always
// lands on the same pixel, so that neighbouring parts meet without a gap or an overlap.
SDL_Rect Proportional(const SDL_Rect& part, const SDL_Rect& from, const SDL_Rect& to) {
    // The product is taken in double so that large coordinates neither overflow int nor lose
    // precision. fromSize must not be 0; CopyQuad rejects empty rectangles before it calls this.
    const auto map = [](int at, int fromStart, int fromSize, int toStart, int toSize) {
        return toStart +
               static_cast<int>(std::lround(static_cast<double>(at - fromStart) * toSize / fromSize));
    };
    // Both edges are mapped, never the size. With a source 3 wide and a destination 10 wide, the
    // edges 0, 1, 2, 3 land on 0, 3, 7, 10: the parts are 3, 4 and 3 pixels wide and fill the
    // destination exactly.
    const int left = map(part.x, from.x, from.w, to.x, to.w);
    const int right = map(part.x + part.w, from.x, from.w, to.x, to.w);
    const int top = map(part.y, from.y, from.h, to.y, to.h);
    const int bottom = map(part.y + part.h, from.y, from.h, to.y, to.h);
    return {left, top, right - left, bottom - top};
}

// See-through textures blend; opaque ones are copied unless drawn see-through.
void SetBlending(SDL_Texture* texture, bool blend) {
    // SDL keeps the mode on the texture, which other draws share, so the drawing methods set it
    // again before each use.
    SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

// A triangle cut to an upright rectangle of texture coordinates, corners by their texture coordinates:
// each is one of the triangle's own corners, or lies on one of its edges (the corners at either end, in a
// fixed order), or on a cut.
struct Polygon {
    struct Corner {
        SDL_FPoint uv;
        int corner = -1;                 // the triangle's own corner, or -1
        std::array<int, 2> edge{-1, -1}; // the triangle's edge it lies on, or -1
    };
    // Cutting a convex polygon along a line adds at most one corner, so a triangle cut four times,
    // as DrawTriangles does, has at most seven. More cuts would need more room, as CutAt does not
    // check the capacity.
    std::array<Corner, 9> corners;
    int count = 0;
};

float Along(SDL_FPoint uv, int axis) {
    return axis == 0 ? uv.x : uv.y;
}

// Keeps the side of the polygon where texture coordinate `axis` (0: u, 1: v) is at least (keepAbove) or
// at most `limit`. A point cut on one of the triangle's edges is found from that edge's own ends, so that
// every polygon cut from that edge gets the very same point and neighbouring tiles meet without a gap.
Polygon CutAt(const Polygon& in, const std::array<SDL_Vertex, 3>& triangle, int axis, float limit,
              bool keepAbove) {
    // The limit itself counts as inside on both sides, so a corner exactly on a tile border
    // belongs to the tiles on either side of it.
    const auto inside = [&](const Polygon::Corner& corner) {
        return keepAbove ? Along(corner.uv, axis) >= limit : Along(corner.uv, axis) <= limit;
    };
    // The edge of the triangle both corners lie on, if any (else they lie on an earlier cut).
    const auto edgeOf = [](const Polygon::Corner& from, const Polygon::Corner& to) {
        // One of the triangle's own corners lies on two edges, so it is matched against the ends
        // of the edge; a cut point remembers the one edge it came from. A point on an earlier cut
        // but on no edge has {-1, -1} and matches none.
        const auto on = [](const Polygon::Corner& corner, const std::array<int, 2>& edge) {
            return corner.corner >= 0 ? corner.corner == edge[0] || corner.corner == edge[1]
                                      : corner.edge == edge;
        };
        for (const std::array<int, 2> edge : {std::array<int, 2>{0, 1}, {1, 2}, {0, 2}}) {
            if (on(from, edge) && on(to, edge)) {
                return edge;
            }
        }
        return std::array<int, 2>{-1, -1};
    };
    Polygon out;
    // Walks round the polygon one side at a time: a corner inside is kept, and a side that crosses
    // the limit adds the crossing point after it. This keeps the corners in turn, which the
    // triangle fan in DrawTriangles relies on. An empty polygon skips the loop and stays empty.
    for (int index = 0; index < in.count; ++index) {
        const Polygon::Corner& from = in.corners[static_cast<std::size_t>(index)];
        const Polygon::Corner& to = in.corners[static_cast<std::size_t>((index + 1) % in.count)];
        if (inside(from)) {
            out.corners[static_cast<std::size_t>(out.count++)] = from;
        }
        if (inside(from) == inside(to)) {
            continue;
        }
        Polygon::Corner cut;
        cut.edge = edgeOf(from, to);
        // These ends serve a side that runs along an earlier cut. For a side on an edge of the
        // triangle they are replaced by the ends of the whole edge, so earlier cuts leave no
        // rounding error in the new point.
        SDL_FPoint start = from.uv;
        SDL_FPoint end = to.uv;
        if (cut.edge[0] >= 0) {
            start = triangle[static_cast<std::size_t>(cut.edge[0])].tex_coord;
            end = triangle[static_cast<std::size_t>(cut.edge[1])].tex_coord;
        }
        // The two corners are on different sides of the limit, so the ends differ along the axis
        // and the divisor is not zero. For an edge from u 0.2 to 0.8 and a limit of 0.5, t is 0.3
        // / 0.6 = 0.5, and the other coordinate is taken halfway along.
        const float t = (limit - Along(start, axis)) / (Along(end, axis) - Along(start, axis));
        const float other = axis == 0 ? start.y + (end.y - start.y) * t : start.x + (end.x - start.x) * t;
        // The coordinate on the cut axis is set to the limit itself rather than computed, so it
        // carries no rounding error into later comparisons.
        cut.uv = axis == 0 ? SDL_FPoint{limit, other} : SDL_FPoint{other, limit};
        out.corners[static_cast<std::size_t>(out.count++)] = cut;
    }
    return out;
}

// The point of the triangle at texture coordinates `uv`, its position and colour in proportion.
SDL_Vertex PointAt(const std::array<SDL_Vertex, 3>& triangle, const Polygon::Corner& corner) {
    // An uncut corner is returned untouched, so interpolation cannot shift it.
    if (corner.corner >= 0) {
        return triangle[static_cast<std::size_t>(corner.corner)];
    }
    const SDL_Vertex& a = triangle[0];
    const SDL_Vertex& b = triangle[1];
    const SDL_Vertex& c = triangle[2];
    const float bu = b.tex_coord.x - a.tex_coord.x;
    const float bv = b.tex_coord.y - a.tex_coord.y;
    const float cu = c.tex_coord.x - a.tex_coord.x;
    const float cv = c.tex_coord.y - a.tex_coord.y;
    const float pu = corner.uv.x - a.tex_coord.x;
    const float pv = corner.uv.y - a.tex_coord.y;
    // Solves uv = a + s * (b - a) + t * (c - a) by Cramer's rule. With a at (0,0), b at (1,0) and
    // c at (0,1), the point (0.25, 0.5) gives s = 0.25 and t = 0.5. The area must not be 0;
    // DrawTriangles leaves out such triangles beforehand.
    const float area = bu * cv - bv * cu;
    const float s = (pu * cv - pv * cu) / area;
    const float t = (bu * pv - bv * pu) / area;
    const auto mix = [s, t](float x, float y, float z) { return x + (y - x) * s + (z - x) * t; };
    const auto channel = [&](Uint8 x, Uint8 y, Uint8 z) {
        // Rounding in s and t can push a channel just past 0 or 255, where the cast to Uint8 would
        // wrap round, so it is clamped.
        return static_cast<Uint8>(std::clamp(std::lround(mix(x, y, z)), 0L, 255L));
    };
    return {{mix(a.position.x, b.position.x, c.position.x), mix(a.position.y, b.position.y, c.position.y)},
            {channel(a.color.r, b.color.r, c.color.r), channel(a.color.g, b.color.g, c.color.g),
             channel(a.color.b, b.color.b, c.color.b), channel(a.color.a, b.color.a, c.color.a)},
            corner.uv};
}

} // namespace

void DrawBuffer::Begin(RenderTarget& target, const Matrix4x4& worldToClip, Rect viewport) {
    target_ = &target;
    // A fingerprint sums up the draws in the order they come.
    gathering_ = !target.software() && !fingerprinting_;
    SDL_RenderGetClipRect(target.renderer(), &passClip_);
    gatherClip_ = passClip_;
    gatheredVertices_.clear();
    gatheredIndices_.clear();
    pieces_.clear();
    batches_.clear();
    worldToClip_ = worldToClip;
    viewport_ = viewport;
    targetHeight_ = static_cast<float>(target.height());
    const int top = static_cast<int>(std::lround(viewport.yMax()));
    passArea_ = {Whole(viewport.xMin()), target.height() - top,
                 Whole(viewport.xMax()) - Whole(viewport.xMin()), top - Whole(viewport.yMin())};
    ++pass_;
    draw_ = 0;
    if (fingerprinting_) {
        passes_.push_back({-1, passArea_.x <= 0 && passArea_.y <= 0 &&
                                   passArea_.x + passArea_.w >= target.width() &&
                                   passArea_.y + passArea_.h >= target.height()});
    }
    // On a GPU the gathered pass leaves out what is hidden by itself.
    hiddenBefore_ = !fingerprinting_ && !gathering_ && static_cast<std::size_t>(pass_) < passes_.size()
                        ? passes_[static_cast<std::size_t>(pass_)].hiddenBefore
                        : -1;
    texture_ = nullptr;
    clip_.reset();
    clipEmpty_ = false;
    vertices_.clear();
    indices_.clear();
}

void DrawBuffer::AddTriangles(const Texture* texture, std::span<const DrawVertex> vertices,
                              std::span<const int> indices) {
    // Draws are counted alike when a frame is fingerprinted and when it is drawn, so that the draws an
    // opaque picture over the whole pass hides are known by their number.
    const int draw = draw_++;
    // Nothing is drawn see-through at alpha 0: it would change no pixel.
    if (clipEmpty_ || draw < hiddenBefore_ ||
        std::all_of(vertices.begin(), vertices.end(),
                    [](const DrawVertex& vertex) { return ToByte(vertex.color.a) == 0; })) {
        return;
    }
    if (texture != nullptr && indices.size() >= 3) {
        target_->NoteDrawnScale(*texture, DrawnScale(*texture, vertices, indices));
    }
    if (gathering_) {
        Gather(texture, vertices, indices);
        return;
    }
    if (texture != texture_) {
        Flush();
        texture_ = texture;
    }
    const int base = static_cast<int>(vertices_.size());
    for (const DrawVertex& vertex : vertices) {
        vertices_.push_back(ToTarget(vertex));
    }
    for (const int index : indices) {
        indices_.push_back(base + index);
    }
    if (fingerprinting_ && !clip_ && texture != nullptr && texture->opaque() &&
        std::all_of(vertices.begin(), vertices.end(),
                    [](const DrawVertex& vertex) { return ToByte(vertex.color.a) == 255; }) &&
        Covers({vertices_.data() + base, vertices.size()}, indices, passArea_)) {
        PassState& pass = passes_[static_cast<std::size_t>(pass_)];
        pass.hiddenBefore = draw;
        targetHidden_ |= pass.wholeTarget;
    }
}

void DrawBuffer::BeginFrame() {
    // What a fingerprint found holds for the drawing of the same frame right after it, and only for that.
    if (fingerprinting_) {
        passes_.clear();
        targetHidden_ = false;
    } else if (!surveyed_) {
        passes_.clear();
        targetHidden_ = false;
    }
    surveyed_ = fingerprinting_;
    pass_ = -1;
}

// Converts the vertices to target pixels and leaves them at the end of gatheredVertices_, where
// GatherLast expects them.
void DrawBuffer::Gather(const Texture* texture, std::span<const DrawVertex> vertices,
                        std::span<const int> indices) {
    if (vertices.empty() || indices.empty()) {
        return;
    }
    // Past a few dozen batches the search costs more than it saves: what is gathered goes out first.
    if (batches_.size() >= kMaxBatches) {
        SendGathered();
    }
    for (const DrawVertex& vertex : vertices) {
        gatheredVertices_.push_back(ToTarget(vertex));
    }
    GatherLast(texture, static_cast<int>(vertices.size()), indices);
}

void DrawBuffer::GatherLast(const Texture* texture, int vertexCount, std::span<const int> indices) {
    int firstVertex = static_cast<int>(gatheredVertices_.size()) - vertexCount;
    bool seeThrough = texture != nullptr && !texture->opaque();
    for (int at = firstVertex; at < firstVertex + vertexCount; ++at) {
        seeThrough |= gatheredVertices_[static_cast<std::size_t>(at)].color.a != 255;
    }
    // What an opaque rectangle over the whole pass hides need not be drawn: an act's picture hides the
    // camera's background and whatever lies beneath it.
    if (!seeThrough && HidesThePass(firstVertex, vertexCount, indices)) {
        gatheredVertices_.erase(gatheredVertices_.begin(), gatheredVertices_.begin() + firstVertex);
        gatheredIndices_.clear();
        pieces_.clear();
        batches_.clear();
        firstVertex = 0;
    }
    SDL_FPoint low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    SDL_FPoint high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (int at = firstVertex; at < firstVertex + vertexCount; ++at) {
        const SDL_FPoint position = gatheredVertices_[static_cast<std::size_t>(at)].position;
        low = {std::min(low.x, position.x), std::min(low.y, position.y)};
        high = {std::max(high.x, position.x), std::max(high.y, position.y)};
    }
    // Only what the clip lets through can cover anything.
    SDL_FRect bounds{low.x, low.y, high.x - low.x, high.y - low.y};
    if (gatherClip_.w > 0 && gatherClip_.h > 0) {
        const SDL_FRect clip{static_cast<float>(gatherClip_.x), static_cast<float>(gatherClip_.y),
                             static_cast<float>(gatherClip_.w), static_cast<float>(gatherClip_.h)};
        if (!SDL_IntersectFRect(&bounds, &clip, &bounds)) {
            gatheredVertices_.resize(static_cast<std::size_t>(firstVertex));
            return;
        }
    }
    const auto sameKind = [&](const Batch& batch) {
        return batch.texture == texture && batch.seeThrough == seeThrough &&
               std::memcmp(&batch.clip, &gatherClip_, sizeof(SDL_Rect)) == 0;
    };
    // The batches go out in the order they were begun. A draw joins the last batch of its kind unless a
    // later batch holds a draw it overlaps: then it would be drawn under what was drawn under it, and it
    // begins a batch of its own after all of them.
    auto joined = batches_.rbegin();
    while (joined != batches_.rend() && !sameKind(*joined) && !Overlaps(*joined, bounds)) {
        ++joined;
    }
    const int piece = static_cast<int>(pieces_.size());
    int previous = -1;
    if (joined == batches_.rend() || !sameKind(*joined)) {
        batches_.push_back({texture, gatherClip_, seeThrough, bounds, piece});
        joined = batches_.rbegin();
    } else {
        SDL_UnionFRect(&joined->bounds, &bounds, &joined->bounds);
        previous = std::exchange(joined->lastPiece, piece);
    }
    const int batch = static_cast<int>(batches_.rend() - joined) - 1;
    pieces_.push_back({firstVertex, vertexCount, static_cast<int>(gatheredIndices_.size()),
                       static_cast<int>(indices.size()), bounds, batch, previous});
    gatheredIndices_.insert(gatheredIndices_.end(), indices.begin(), indices.end());
}

bool DrawBuffer::Overlaps(const Batch& batch, const SDL_FRect& bounds) const {
    if (!SDL_HasIntersectionF(&batch.bounds, &bounds)) {
        return false;
    }
    int compared = 0;
    for (int at = batch.lastPiece; at >= 0; at = pieces_[static_cast<std::size_t>(at)].previousInBatch) {
        if (++compared > kMaxPiecesCompared) {
            return true;
        }
        if (SDL_HasIntersectionF(&pieces_[static_cast<std::size_t>(at)].bounds, &bounds)) {
            return true;
        }
    }
    return false;
}

bool DrawBuffer::HidesThePass(int firstVertex, int vertexCount, std::span<const int> indices) const {
    const SDL_Rect pass =
        passClip_.w > 0 && passClip_.h > 0 ? passClip_ : SDL_Rect{0, 0, target_->width(), target_->height()};
    return std::memcmp(&gatherClip_, &passClip_, sizeof(SDL_Rect)) == 0 &&
           Covers({gatheredVertices_.data() + firstVertex, static_cast<std::size_t>(vertexCount)}, indices,
                  pass);
}

bool DrawBuffer::Covers(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                        const SDL_Rect& area) {
    // Two triangles on one diagonal of a rectangle, its corners in turn, as quads are made.
    static constexpr std::array<int, 6> kQuad{0, 1, 2, 0, 2, 3};
    if (vertices.size() != 4 || !std::equal(indices.begin(), indices.end(), kQuad.begin(), kQuad.end())) {
        return false;
    }
    const SDL_FPoint a = vertices[0].position, b = vertices[1].position, c = vertices[2].position,
                     d = vertices[3].position;
    const bool rectangle = (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x) ||
                           (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y);
    return rectangle && std::min(a.x, c.x) <= static_cast<float>(area.x) &&
           std::min(a.y, c.y) <= static_cast<float>(area.y) &&
           std::max(a.x, c.x) >= static_cast<float>(area.x + area.w) &&
           std::max(a.y, c.y) >= static_cast<float>(area.y + area.h);
}

void DrawBuffer::FillViewport(Color32 color) {
    SDL_Renderer* renderer = target_->renderer();
    const SDL_Rect* area = passClip_.w > 0 && passClip_.h > 0 ? &passClip_ : nullptr;
    if (hiddenBefore_ >= 0) {
        return;
    }
    if (!gathering_) {
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, 255);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        ++drawCalls_;
        SDL_RenderFillRect(renderer, area);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        return;
    }
    // On a GPU the fill is one more draw, which a picture covering it takes away.
    const SDL_Rect whole = area != nullptr ? *area : SDL_Rect{0, 0, target_->width(), target_->height()};
    const auto left = static_cast<float>(whole.x);
    const auto top = static_cast<float>(whole.y);
    const auto right = static_cast<float>(whole.x + whole.w);
    const auto bottom = static_cast<float>(whole.y + whole.h);
    const SDL_Color opaque{color.r, color.g, color.b, 255};
    for (const SDL_FPoint corner : {SDL_FPoint{left, bottom}, {right, bottom}, {right, top}, {left, top}}) {
        gatheredVertices_.push_back({corner, opaque, {0, 0}});
    }
    static constexpr std::array<int, 6> kQuad{0, 1, 2, 0, 2, 3};
    GatherLast(nullptr, 4, kQuad);
}

void DrawBuffer::SendGathered() {
    SDL_Renderer* renderer = target_->renderer();
    for (std::size_t index = 0; index < batches_.size(); ++index) {
        const Batch& batch = batches_[index];
        for (const Piece& piece : pieces_) {
            if (static_cast<std::size_t>(piece.batch) != index) {
                continue;
            }
            const int base = static_cast<int>(vertices_.size());
            const auto vertices = gatheredVertices_.begin() + piece.firstVertex;
            vertices_.insert(vertices_.end(), vertices, vertices + piece.vertexCount);
            for (int at = piece.firstIndex; at < piece.firstIndex + piece.indexCount; ++at) {
                indices_.push_back(base + gatheredIndices_[static_cast<std::size_t>(at)]);
            }
        }
        texture_ = batch.texture;
        SDL_RenderSetClipRect(renderer, batch.clip.w > 0 && batch.clip.h > 0 ? &batch.clip : nullptr);
        SendPending();
    }
    SDL_RenderSetClipRect(renderer, passClip_.w > 0 && passClip_.h > 0 ? &passClip_ : nullptr);
    gatheredVertices_.clear();
    gatheredIndices_.clear();
    pieces_.clear();
    batches_.clear();
}

// Limits later draws to a world-space area, cut down to the viewport; no area means the viewport
// alone. Begin clears the remembered area, so asking for none right after it changes nothing and
// the clip of the pass stays.
void DrawBuffer::SetClipRect(std::optional<Rect> area) {
    if (area == clip_) {
        return;
    }
    // Triangles already waiting belong to the old clip and have to go out under it. Gathered ones
    // need no flush, as each batch carries its own clip.
    if (!gathering_) {
        Flush();
    }
    clip_ = area;
    // Without a limit, the camera's viewport is the limit, as the render pass set it.
    Vector2 low = viewport_.position();
    Vector2 high = low + viewport_.size();
    if (area) {
        // The projection may swap the lower and upper corners, so they are sorted again with Min
        // and Max before being cut to the viewport.
        const Vector2 a = ToPixels({area->xMin(), area->yMin(), 0});
        const Vector2 b = ToPixels({area->xMax(), area->yMax(), 0});
        low = Vector2::Max(low, Vector2::Min(a, b));
        high = Vector2::Min(high, Vector2::Max(a, b));
    }
    const int left = static_cast<int>(std::lround(low.x));
    const int right = static_cast<int>(std::lround(high.x));
    const int bottom = static_cast<int>(std::lround(low.y));
    const int top = static_cast<int>(std::lround(high.y));
    // SDL reads an empty clip rectangle as no clipping at all.
    clipEmpty_ = right <= left || top <= bottom;
    // SDL counts rows from the top, so the rectangle starts at its upper edge: on a target 1080
    // high, an area from 100 to 300 starts at row 780 and is 200 high.
    const SDL_Rect pixels{left, static_cast<int>(targetHeight_) - top, right - left, top - bottom};
    if (gathering_) {
        // With an empty area the stored clip does not matter to triangles, because AddTriangles
        // drops them until the area changes.
        gatherClip_ = clipEmpty_ ? passClip_ : pixels;
        return;
    }
    if (fingerprinting_) {
        // The clip is hashed as well, since the same triangles under another clip give another
        // picture. The renderer's own clip is not touched.
        AddToFingerprint(&pixels, sizeof pixels);
        return;
    }
    SDL_RenderSetClipRect(target_->renderer(), clipEmpty_ ? nullptr : &pixels);
}

// Switching on starts a new hash; switching off keeps the value reached. Begin is what decides on
// gathering, so the switch belongs before it.
void DrawBuffer::SetFingerprinting(bool on) {
    fingerprinting_ = on;
    if (on) {
        fingerprint_ = 14695981039346656037ull; // FNV-1a's offset basis
    }
}

// Each byte is mixed in before the multiplication, so the result depends on order as well as
// content. The arithmetic is unsigned, so overflow wraps and is harmless.
void DrawBuffer::AddToFingerprint(const void* data, std::size_t bytes) {
    const auto* byte = static_cast<const unsigned char*>(data);
    for (std::size_t index = 0; index < bytes; ++index) {
        fingerprint_ = (fingerprint_ ^ byte[index]) * 1099511628211ull;
    }
}

// Sends what is waiting and leaves the buffers empty, so a second call in a row draws nothing.
void DrawBuffer::Flush() {
    if (gathering_ && target_ != nullptr) {
        SendGathered();
    } else {
        SendPending();
    }
}

// Hashes or draws the pending triangles, which share texture_ and the clip now set. The buffers
// are emptied whatever happens, so a picture that could not be drawn is not tried again with the
// next batch.
void DrawBuffer::SendPending() {
    if (!indices_.empty() && target_ != nullptr && fingerprinting_) {
        // A picture is told by its object and by the revision of its pixels (video frames change them).
        const std::uint64_t picture[2] = {texture_ != nullptr ? texture_->GetInstanceID() : 0,
                                          texture_ != nullptr ? texture_->revision() : 0u};
        AddToFingerprint(picture, sizeof picture);
        // The raw bytes can be hashed because SDL_Vertex consists of floats and four colour bytes
        // without padding between them.
        AddToFingerprint(vertices_.data(), vertices_.size() * sizeof(SDL_Vertex));
        AddToFingerprint(indices_.data(), indices_.size() * sizeof(int));
    } else if (!indices_.empty() && target_ != nullptr) {
        if (observer_) {
            SDL_Rect clip{};
            SDL_RenderGetClipRect(target_->renderer(), &clip);
            // The observer is given the batch before it is split into copies and runs. If the
            // batch refers to these buffers rather than copying them, it is good only during the
            // call.
            observer_(DrawBatch{texture_, clip, vertices_, indices_});
        }
        const std::span<const GpuTile> tiles =
            texture_ != nullptr ? target_->GpuTiles(*texture_) : std::span<const GpuTile>{};
        // A texture the target could not take is reported once by the target and skipped here.
        if (texture_ == nullptr || !tiles.empty()) {
            Submit(tiles);
        }
    }
    vertices_.clear();
    indices_.clear();
}

bool DrawBuffer::CopyQuad(std::span<const GpuTile> tiles, const int* indices, const SDL_Rect& visible) {
    SDL_Renderer* renderer = target_->renderer();
    const QuadExtent extent = ExtentOf(vertices_.data(), indices);
    const SDL_Rect area = WholePixels(extent.low.x, extent.low.y, extent.high.x, extent.high.y);
    const SDL_Color color = vertices_[static_cast<std::size_t>(indices[0])].color;
    SDL_Rect shown;
    if (texture_ == nullptr) {
        if (!SDL_IntersectRect(&area, &visible, &shown)) {
            return true;
        }
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        ++drawCalls_;
        return SDL_RenderFillRect(renderer, &shown) == 0;
    }
    const SDL_Point size = target_->GpuSize(*texture_);
    const auto width = static_cast<float>(size.x);
    const auto height = static_cast<float>(size.y);
    SDL_Rect source = WholePixels(extent.uvLow.x * width, extent.uvLow.y * height, extent.uvHigh.x * width,
                                  extent.uvHigh.y * height);
    if (area.w <= 0 || area.h <= 0 || source.w <= 0 || source.h <= 0) {
        return true;
    }
    // A picture drawn at its copy's size may round to a pixel more or less there than on the target: copied
    // one to one all the same, rather than scaled for that pixel.
    if (std::abs(source.w - area.w) <= 1 && std::abs(source.h - area.h) <= 1) {
        source.w = area.w;
        source.h = area.h;
        source.x = std::clamp(source.x, 0, std::max(0, size.x - source.w));
        source.y = std::clamp(source.y, 0, std::max(0, size.y - source.h));
    }
    // Drawn at another size, a piece scaled to that size once is copied one to one.
    if (area.w != source.w || area.h != source.h) {
        if (SDL_Texture* piece = target_->PieceAtSize(*texture_, source, {area.w, area.h});
            piece != nullptr) {
            if (!SDL_IntersectRect(&area, &visible, &shown)) {
                return true;
            }
            const SDL_Rect cut{shown.x - area.x, shown.y - area.y, shown.w, shown.h};
            return Copy(piece, cut, shown, color);
        }
    }
    bool copied = true;
    for (const GpuTile& tile : tiles) {
        SDL_Rect part;
        if (!SDL_IntersectRect(&source, &tile.area, &part)) {
            continue;
        }
        const SDL_Rect piece = Proportional(part, source, area);
        if (!SDL_IntersectRect(&piece, &visible, &shown)) {
            continue;
        }
        SDL_Rect cut = Proportional(shown, piece, part);
        if (cut.w <= 0 || cut.h <= 0) {
            continue;
        }
        cut.x -= tile.area.x;
        cut.y -= tile.area.y;
        copied &= Copy(tile.texture, cut, shown, color);
    }
    return copied;
}

bool DrawBuffer::Copy(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& to, SDL_Color color) {
    const bool tinted = color.r != 255 || color.g != 255 || color.b != 255;
    SetBlending(texture, !texture_->opaque() || color.a != 255);
    if (tinted) {
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    }
    SDL_SetTextureAlphaMod(texture, color.a);
    ++drawCalls_;
    const bool copied = SDL_RenderCopy(target_->renderer(), texture, &from, &to) == 0;
    if (tinted) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
    }
    SDL_SetTextureAlphaMod(texture, 255);
    return copied;
}

bool DrawBuffer::DrawTriangles(std::span<const GpuTile> tiles, std::span<const int> indices) {
    if (indices.empty()) {
        return true;
    }
    SDL_Renderer* renderer = target_->renderer();
    bool seeThrough = texture_ != nullptr && !texture_->opaque();
    for (const int index : indices) {
        seeThrough |= vertices_[static_cast<std::size_t>(index)].color.a != 255;
    }
    if (tiles.empty() && target_->software()) {
        return DrawPlainTriangles(indices, seeThrough);
    }
    if (tiles.size() <= 1) {
        // Only the vertices these triangles use, as SDL checks every vertex it is given.
        const auto [low, high] = std::minmax_element(indices.begin(), indices.end());
        callIndices_.clear();
        for (const int index : indices) {
            callIndices_.push_back(index - *low);
        }
        SDL_Texture* texture = tiles.empty() ? nullptr : tiles.front().texture;
        if (texture != nullptr) {
            SetBlending(texture, seeThrough);
        }
        ++drawCalls_;
        return SDL_RenderGeometry(renderer, texture, vertices_.data() + *low, *high - *low + 1,
                                  callIndices_.data(), static_cast<int>(callIndices_.size())) == 0;
    }
    // Each tile draws the part of every triangle that falls on it, in its own texture coordinates.
    const SDL_Point size = target_->GpuSize(*texture_);
    const auto width = static_cast<float>(size.x);
    const auto height = static_cast<float>(size.y);
    bool drawn = true;
    for (const GpuTile& tile : tiles) {
        const float uLow = static_cast<float>(tile.area.x) / width;
        const float uHigh = static_cast<float>(tile.area.x + tile.area.w) / width;
        const float vLow = static_cast<float>(tile.area.y) / height;
        const float vHigh = static_cast<float>(tile.area.y + tile.area.h) / height;
        callVertices_.clear();
        callIndices_.clear();
        for (std::size_t first = 0; first + 3 <= indices.size(); first += 3) {
            std::array<SDL_Vertex, 3> triangle;
            Polygon polygon;
            polygon.count = 3;
            for (std::size_t corner = 0; corner < 3; ++corner) {
                triangle[corner] = vertices_[static_cast<std::size_t>(indices[first + corner])];
                polygon.corners[corner] = {triangle[corner].tex_coord, static_cast<int>(corner), {-1, -1}};
            }
            // A triangle without area in its picture cannot be cut by it: it is left out.
            const float area = (triangle[1].tex_coord.x - triangle[0].tex_coord.x) *
                                   (triangle[2].tex_coord.y - triangle[0].tex_coord.y) -
                               (triangle[1].tex_coord.y - triangle[0].tex_coord.y) *
                                   (triangle[2].tex_coord.x - triangle[0].tex_coord.x);
            if (area == 0.0f) {
                continue;
            }
            polygon = CutAt(polygon, triangle, 0, uLow, true);
            polygon = CutAt(polygon, triangle, 0, uHigh, false);
            polygon = CutAt(polygon, triangle, 1, vLow, true);
            polygon = CutAt(polygon, triangle, 1, vHigh, false);
            const int base = static_cast<int>(callVertices_.size());
            for (int corner = 0; corner < polygon.count; ++corner) {
                SDL_Vertex vertex = PointAt(triangle, polygon.corners[static_cast<std::size_t>(corner)]);
                const float u = (vertex.tex_coord.x * width - static_cast<float>(tile.area.x)) /
                                static_cast<float>(tile.area.w);
                const float v = (vertex.tex_coord.y * height - static_cast<float>(tile.area.y)) /
                                static_cast<float>(tile.area.h);
                vertex.tex_coord = SDL_FPoint{std::clamp(u, 0.0f, 1.0f), std::clamp(v, 0.0f, 1.0f)};
                callVertices_.push_back(vertex);
            }
            for (int corner = 2; corner < polygon.count; ++corner) {
                callIndices_.insert(callIndices_.end(), {base, base + corner - 1, base + corner});
            }
        }
        if (callIndices_.empty()) {
            continue;
        }
        SetBlending(tile.texture, seeThrough);
        ++drawCalls_;
        drawn &= SDL_RenderGeometry(renderer, tile.texture, callVertices_.data(),
                                    static_cast<int>(callVertices_.size()), callIndices_.data(),
                                    static_cast<int>(callIndices_.size())) == 0;
    }
    return drawn;
}

// Draws triangles without a picture on a software target by giving them a white one. The answer is
// false if the target has no white texture to offer.
bool DrawBuffer::DrawPlainTriangles(std::span<const int> indices, bool seeThrough) {
    SDL_Texture* white = target_->WhitePixels();
    if (white == nullptr) {
        return false;
    }
    // Each triangle takes its own part of the white picture, which its colours tint.
    static constexpr std::array<SDL_FPoint, 3> kCorners{SDL_FPoint{0.25f, 0.25f}, SDL_FPoint{0.75f, 0.25f},
                                                        SDL_FPoint{0.25f, 0.75f}};
    callVertices_.clear();
    // Vertices are written out per index instead of shared, because one vertex used by two
    // triangles may need a different texture coordinate in each. That is why the call passes no
    // indices.
    for (std::size_t index = 0; index < indices.size(); ++index) {
        SDL_Vertex vertex = vertices_[static_cast<std::size_t>(indices[index])];
        vertex.tex_coord = kCorners[index % 3];
        callVertices_.push_back(vertex);
    }
    SetBlending(white, seeThrough);
    ++drawCalls_;
    return SDL_RenderGeometry(target_->renderer(), white, callVertices_.data(),
                              static_cast<int>(callVertices_.size()), nullptr, 0) == 0;
}

float DrawBuffer::DrawnScale(const Texture& texture, std::span<const DrawVertex> vertices,
                             std::span<const int> indices) const {
    // The triangle's map from texture pixels to target pixels: its columns are how far one step along u
    // and along v goes on the target.
    const DrawVertex& a = vertices[static_cast<std::size_t>(indices[0])];
    const DrawVertex& b = vertices[static_cast<std::size_t>(indices[1])];
    const DrawVertex& c = vertices[static_cast<std::size_t>(indices[2])];
    const Vector2 pa = ToPixels(a.position);
    const Vector2 pb = pa - ToPixels(b.position);
    const Vector2 pc = pa - ToPixels(c.position);
    const auto width = static_cast<float>(texture.width());
    const auto height = static_cast<float>(texture.height());
    const Vector2 tb{(a.uv.x - b.uv.x) * width, (a.uv.y - b.uv.y) * height};
    const Vector2 tc{(a.uv.x - c.uv.x) * width, (a.uv.y - c.uv.y) * height};
    const float area = tb.x * tc.y - tb.y * tc.x;
    if (std::abs(area) < 1e-6f) {
        return 0.0f;
    }
    // The inverse of the texture's 2x2 matrix [tb tc], times the target's [pb pc].
    const Vector2 alongU = (pb * tc.y - pc * tb.y) / area;
    const Vector2 alongV = (pc * tb.x - pb * tc.x) / area;
    return std::max(alongU.magnitude(), alongV.magnitude());
}

// Flips both the position and the picture: on a target 1080 high, pixel height 0 becomes row 1080,
// and v 1, the top of the picture, becomes 0. Later steps work in these coordinates.
SDL_Vertex DrawBuffer::ToTarget(const DrawVertex& vertex) const {
    const Vector2 pixel = ToPixels(vertex.position);
    // SDL counts rows and texture rows from the top.
    return {SDL_FPoint{pixel.x, targetHeight_ - pixel.y},
            SDL_Color{ToByte(vertex.color.r), ToByte(vertex.color.g), ToByte(vertex.color.b),
                      ToByte(vertex.color.a)},
            SDL_FPoint{vertex.uv.x, 1.0f - vertex.uv.y}};
}

Vector2 DrawBuffer::ToPixels(Vector3 world) const {
    const Vector4 clip = worldToClip_ * Vector4{world.x, world.y, world.z, 1.0f};
    return {viewport_.x + (clip.x / clip.w + 1.0f) * 0.5f * viewport_.width,
            viewport_.y + (clip.y / clip.w + 1.0f) * 0.5f * viewport_.height};
}

// Chooses how the pending triangles are drawn. Where quads are picked out as copies, the triangles
// between them collect in run_, which is sent before each copy so that later shapes still cover
// earlier ones.
void DrawBuffer::Submit(std::span<const GpuTile> tiles) {
    SDL_Renderer* renderer = target_->renderer();
    bool failed = false;
    // A GPU draws a whole batch in one call; in software, and for pictures in tiles, see above.
    if (!target_->software() && tiles.size() <= 1) {
        failed = !DrawTriangles(tiles, indices_);
    } else {
        SDL_Rect visible{};
        SDL_RenderGetClipRect(renderer, &visible);
        const SDL_Rect whole{0, 0, target_->width(), target_->height()};
        // An empty clip means clipping is off, so the whole target is visible.
        if (visible.w <= 0 || visible.h <= 0 || !SDL_IntersectRect(&visible, &whole, &visible)) {
            visible = whole;
        }
        run_.clear();
        const auto endRun = [&] {
            failed |= !DrawTriangles(tiles, run_);
            run_.clear();
        };
        const std::size_t count = indices_.size();
        for (std::size_t first = 0; first < count;) {
            const int* corners = indices_.data() + first;
            // Six indices are tried as a quad, and the last three alone if only those remain. A
            // quad behind a single triangle is therefore not recognised: of nine indices, the
            // first six mix the triangle with half of the quad. They are still drawn correctly, as
            // triangles.
            const std::size_t take = first + 6 <= count ? 6 : 3;
            if (take == 6) {
                const QuadExtent extent = ExtentOf(vertices_.data(), corners);
                if (IsUprightQuad(vertices_.data(), corners, extent, texture_ != nullptr)) {
                    // An empty run is harmless here, since DrawTriangles returns at once for it.
                    endRun();
                    failed |= !CopyQuad(tiles, corners, visible);
                    first += 6;
                    continue;
                }
                // SDL's software renderer would take these two triangles for a rectangle copy, which loses a
                // quarter turn and mirrors some: one triangle per call.
                if (target_->software() && IsAxisAligned(vertices_.data(), corners, extent)) {
                    endRun();
                    failed |= !DrawTriangles(tiles, {corners, 3});
                    failed |= !DrawTriangles(tiles, {corners + 3, 3});
                    first += 6;
                    continue;
                }
            }
            run_.insert(run_.end(), corners, corners + take);
            first += take;
        }
        endRun();
    }
    // Logged once for this buffer, so that a failure repeated in each frame does not flood the
    // log; drawing goes on regardless.
    if (failed && !reportedFailure_) {
        reportedFailure_ = true;
        Log::Error(std::string("drawing triangles failed: ") + SDL_GetError());
    }
}

} // namespace Engine
