#pragma once
// Where drawables put their triangles during the render pass: vertices in world space are projected
// through the current camera into pixels, and triangles of one texture go out together.
// In software, consecutive triangles of one texture go out together; upright rectangles are copied with
// whole-pixel edges and only their visible part (SDL's slow paths scale, blend and allocate otherwise),
// the rest goes out in runs of triangles, one call each.
// On a GPU, where each call costs far more than its pixels, a camera's drawing is gathered whole and sent
// one call per texture, clip and blending wherever the order allows: batches go out in the order they were
// begun, and a draw joins the last batch of its kind unless a draw of a later batch lies under it, so what
// covers what stays as drawn.
// Pictures kept in tiles are drawn a piece per tile. Its storage is kept from frame to frame, so a steady
// scene draws without allocating.

#include "engine/math/Color.hpp"
#include "engine/math/Matrix4x4.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"

#include <SDL_render.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class RenderTarget;
class Texture;
struct GpuTile;

struct DrawVertex {
    Vector3 position; // world units
    Vector2 uv;       // texture coordinates, (0, 0) at the texture's lower-left corner
    Color color;      // multiplies the texture, alpha included
};

// A run of triangles of one texture as the buffer hands it to the target: pixels with rows from the top,
// texture coordinates with rows from the top, and the clip rectangle in force (empty: the whole target).
struct DrawBatch {
    const Texture* texture;
    SDL_Rect clip;
    std::span<const SDL_Vertex> vertices;
    std::span<const int> indices;
};

class DrawBuffer {
public:
    // Called with every batch before it is drawn, for tools that record or replay a frame; none by default.
    void SetBatchObserver(std::function<void(const DrawBatch&)> observer) { observer_ = std::move(observer); }

    // Before the passes of a frame. A frame fingerprinted first and then drawn leaves out, as it is drawn,
    // what an opaque picture over a whole pass hides (the pass's background and every draw before it).
    void BeginFrame();
    // The fingerprinted frame has a pass hidden whole under an opaque picture that covers the whole target:
    // clearing the target first would change nothing.
    bool targetHidden() const { return targetHidden_; }
    // Starts a camera's drawing: worldToClip is its projection times its view, viewport its pixel rect
    // (origin bottom-left).
    void Begin(RenderTarget& target, const Matrix4x4& worldToClip, Rect viewport);
    // Triangles as triples of indices into vertices; a null texture draws plain colour.
    void AddTriangles(const Texture* texture, std::span<const DrawVertex> vertices,
                      std::span<const int> indices);
    // Limits the triangles that follow to a rectangle in world units, within the viewport (none: to the
    // viewport). An empty rectangle draws nothing. Begin starts without a limit and leaves the renderer's
    // clip as the render pass set it.
    void SetClipRect(std::optional<Rect> area);
    // Fills the pass's clip (the camera's viewport) with an opaque colour, under what is drawn after it.
    void FillViewport(Color32 color);
    // Sends what is pending to the target; the render pass calls it after each camera.
    void Flush();
    // SDL draw calls (triangles, copies, fills) made so far.
    int drawCalls() const { return drawCalls_; }

    // While on, the buffer sends nothing to the target: it sums up what it would draw and where it would
    // clip into a fingerprint, so that a frame can be told from the one before without drawing it.
    void SetFingerprinting(bool on);
    bool fingerprinting() const { return fingerprinting_; }
    std::uint64_t fingerprint() const { return fingerprint_; }
    // Adds what the caller draws itself (a camera's background) to the fingerprint.
    void AddToFingerprint(const void* data, std::size_t bytes);

private:
    // One AddTriangles of the gathered pass, the pixels it can touch, and the batch it goes out in, with
    // the piece of that batch gathered before it (-1: none).
    struct Piece {
        int firstVertex;
        int vertexCount;
        int firstIndex;
        int indexCount;
        SDL_FRect bounds;
        int batch;
        int previousInBatch;
    };
    // Draws of one texture, clip and blending that go out in one call, in the order batches were begun;
    // `bounds` holds all its pixels and `lastPiece` starts the list of its pieces, newest first.
    struct Batch {
        const Texture* texture;
        SDL_Rect clip;
        bool seeThrough;
        SDL_FRect bounds;
        int lastPiece;
    };

    static constexpr std::size_t kMaxBatches = 64;
    // The most pieces of one batch a draw is compared with one by one; past them it is taken to overlap
    // the batch wherever the batch's bounds do, so that a frame of thousands of draws stays linear.
    static constexpr int kMaxPiecesCompared = 64;

    Vector2 ToPixels(Vector3 world) const;
    // Target pixels to one of the texture's, along the way the first triangle draws it largest (0 when
    // the triangle has no area in the picture); the target keeps pictures at the scale they are drawn.
    float DrawnScale(const Texture& texture, std::span<const DrawVertex> vertices,
                     std::span<const int> indices) const;
    SDL_Vertex ToTarget(const DrawVertex& vertex) const;
    // Whether a draw of `bounds` touches a draw gathered in `batch` (where it has many, its bounds).
    bool Overlaps(const Batch& batch, const SDL_FRect& bounds) const;
    // On a GPU: keeps a draw for the camera's batches, and sends them in order.
    void Gather(const Texture* texture, std::span<const DrawVertex> vertices, std::span<const int> indices);
    // Gathers the draw of the last `vertexCount` gathered vertices.
    void GatherLast(const Texture* texture, int vertexCount, std::span<const int> indices);
    // Those vertices make a rectangle that covers the whole of the pass's clip.
    bool HidesThePass(int firstVertex, int vertexCount, std::span<const int> indices) const;
    // Four vertices (as quads are made) of an upright rectangle that covers `area`.
    static bool Covers(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                       const SDL_Rect& area);
    void SendGathered();
    // Sends the triangles of vertices_ and indices_, all of texture_.
    void SendPending();
    void Submit(std::span<const GpuTile> tiles);
    // Copies an upright rectangle with whole-pixel edges, only its visible part, a piece per tile it
    // covers; false when SDL failed.
    bool CopyQuad(std::span<const GpuTile> tiles, const int* indices, const SDL_Rect& visible);
    // One copy of a texture of the current picture, tinted and see-through as `color` says.
    bool Copy(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& to, SDL_Color color);
    // Draws triangles (indices into the batch's vertices) in one call per tile; false when SDL failed.
    bool DrawTriangles(std::span<const GpuTile> tiles, std::span<const int> indices);
    // Triangles of plain colour, in software: drawn as a white picture their colours tint, as SDL fills
    // see-through ones through a temporary surface each.
    bool DrawPlainTriangles(std::span<const int> indices, bool seeThrough);

    RenderTarget* target_ = nullptr;
    Matrix4x4 worldToClip_;
    Rect viewport_;
    float targetHeight_ = 0.0f;
    const Texture* texture_ = nullptr;
    std::optional<Rect> clip_;
    bool clipEmpty_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    // The run of turned triangles gathered for one call, and what that call is given.
    std::vector<int> run_;
    std::vector<SDL_Vertex> callVertices_;
    std::vector<int> callIndices_;
    // The gathered pass: its vertices and indices, its draws and their batches, and the clip in force.
    bool gathering_ = false;
    SDL_Rect passClip_{};
    SDL_Rect gatherClip_{};
    std::vector<SDL_Vertex> gatheredVertices_;
    std::vector<int> gatheredIndices_;
    std::vector<Piece> pieces_;
    std::vector<Batch> batches_;
    // Per pass of the fingerprinted frame: the number of its last draw that hides the whole pass (-1: none)
    // and whether the pass covers the whole target.
    struct PassState {
        int hiddenBefore;
        bool wholeTarget;
    };
    std::vector<PassState> passes_;
    bool surveyed_ = false;
    bool targetHidden_ = false;
    int pass_ = -1;
    int draw_ = 0;
    int hiddenBefore_ = -1;
    SDL_Rect passArea_{};
    int drawCalls_ = 0;
    bool reportedFailure_ = false;
    bool fingerprinting_ = false;
    std::uint64_t fingerprint_ = 0;
    std::function<void(const DrawBatch&)> observer_;
};

} // namespace Engine
