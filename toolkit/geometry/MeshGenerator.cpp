/*
 * Turns a planar outline into a triangle mesh with an optional rim, and derives colliders from it.
 * Setup decides whether a build is needed; BuildMesh copies the points to vertices, fills them by
 * ear clipping, appends the rim and writes the result to the filter's mesh. Outline vertices come
 * first and rim vertices after them, an order that the rim's indices and ColliderPoints depend on.
 * The outline has to run counter-clockwise, as any other gets no fill. The 2D colliders read the
 * vertices of the last build, so they have to be added after it.
 */
#include "toolkit/geometry/MeshGenerator.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/EdgeCollider2D.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/scene/GameObject.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace Brambleton::Tools::PlanarMeshGenerator {
namespace {

using Engine::Vector2;
using Engine::Vector3;

// Also the reference for the sign of angles: measured against it, a counter-clockwise turn is
// negative, so (1, 0) to (0, 1) gives -90.
constexpr Vector3 kNormal{0, 0, -1};

// Unit length, or zero for a vector shorter than 1e-5.
Vector3 Normalised(Vector3 v) {
    const float length = v.magnitude();
    return length > 1e-5f ? v / length : Vector3::zero();
}

// Twice the signed area of the outline: positive when it runs counter-clockwise.
double TwiceSignedArea(const std::vector<Vector3>& outline) {
    // Summed in double because large products nearly cancel. The default triangle (3, 0), (0, 3),
    // (-3, 0) adds 9, 9 and 0: 18, twice its area of 9.
    double sum = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector3 a = outline[i];
        const Vector3 b = outline[(i + 1) % outline.size()];
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return sum;
}

// The points that may block ears, bucketed in a uniform grid over the outline's box, so that an ear
// looks only at the points near it. Points that start blocking later (only on self-crossing outlines)
// are kept aside and always looked at.
class BlockerGrid {
public:
    BlockerGrid(const std::vector<MeshGenerator::ClippingElem>& elems, const std::vector<int>& blockers)
        : elems_(elems) {
        if (blockers.empty()) {
            return;
        }
        low_ = high_ = Vector2{elems[blockers.front()].pt.x, elems[blockers.front()].pt.y};
        for (const int index : blockers) {
            low_ = Vector2::Min(low_, {elems[index].pt.x, elems[index].pt.y});
            high_ = Vector2::Max(high_, {elems[index].pt.x, elems[index].pt.y});
        }
        // About as many cells as blockers, so a cell holds about one on average: 10 blockers give
        // a grid of 3 by 3.
        side_ = std::max(1, static_cast<int>(std::sqrt(static_cast<float>(blockers.size()))));
        // The lower bound on the extent avoids dividing by zero when all blockers share an x or a
        // y.
        scale_ = {static_cast<float>(side_) / std::max(high_.x - low_.x, 1e-6f),
                  static_cast<float>(side_) / std::max(high_.y - low_.y, 1e-6f)};
        // Counting sort of the blockers by cell.
        starts_.assign(static_cast<std::size_t>(side_ * side_) + 1, 0);
        // Counted one slot ahead, so that after the running sum `starts_[cell]` is where a cell
        // begins and `starts_[cell + 1]` where it ends. Cells with 2, 0 and 1 blockers give starts
        // of 0, 2, 2 and 3.
        for (const int index : blockers) {
            ++starts_[Cell(index) + 1];
        }
        for (std::size_t cell = 1; cell < starts_.size(); ++cell) {
            starts_[cell] += starts_[cell - 1];
        }
        items_.resize(blockers.size());
        // A moving copy of the starts, as `starts_` itself has to survive for the lookups.
        std::vector<int> filled(starts_.begin(), starts_.end() - 1);
        for (const int index : blockers) {
            items_[filled[Cell(index)]++] = index;
        }
    }

    void Add(int index) { extras_.push_back(index); }

    // Calls visit(index) for the blockers in or near the box until it returns false; false then.
    template <typename Visit>
    bool Each(float left, float right, float bottom, float top, Visit visit) const {
        for (const int index : extras_) {
            if (!visit(index)) {
                return false;
            }
        }
        // Column and Row clamp, so a box wholly outside the grid would otherwise search the border
        // cells. With no items the bounds were never set either.
        if (items_.empty() || right < low_.x || left > high_.x || top < low_.y || bottom > high_.y) {
            return true;
        }
        const int x0 = Column(left);
        const int x1 = Column(right);
        const int y0 = Row(bottom);
        const int y1 = Row(top);
        // Whole cells are visited, so a visitor can be given points outside its box and has to
        // test for that itself.
        for (int row = y0; row <= y1; ++row) {
            for (int column = x0; column <= x1; ++column) {
                const std::size_t cell = static_cast<std::size_t>(row * side_ + column);
                for (int item = starts_[cell]; item < starts_[cell + 1]; ++item) {
                    if (!visit(items_[static_cast<std::size_t>(item)])) {
                        return false;
                    }
                }
            }
        }
        return true;
    }

private:
    // The clamp puts a point on the upper bound, which scales to `side_`, into the last column.
    int Column(float x) const { return std::clamp(static_cast<int>((x - low_.x) * scale_.x), 0, side_ - 1); }
    int Row(float y) const { return std::clamp(static_cast<int>((y - low_.y) * scale_.y), 0, side_ - 1); }
    std::size_t Cell(int index) const {
        return static_cast<std::size_t>(Row(elems_[index].pt.y) * side_ + Column(elems_[index].pt.x));
    }

    // A reference: the elements must outlive the grid and keep their positions, or Cell would no
    // longer match the sorting.
    const std::vector<MeshGenerator::ClippingElem>& elems_;
    Vector2 low_;
    Vector2 high_;
    Vector2 scale_;
    int side_ = 1;
    std::vector<int> starts_;
    std::vector<int> items_;
    std::vector<int> extras_;
};

} // namespace

void MeshGenerator::OnEnable() {
    Setup();
}

Engine::MeshFilter* MeshGenerator::GetMeshFilter() {
    Engine::MeshFilter* filter = gameObject()->GetComponent<Engine::MeshFilter>();
    if (filter == nullptr) {
        filter = gameObject()->AddComponent<Engine::MeshFilter>();
    }
    if (filter->sharedMesh.get() == nullptr) {
        filter->NewMesh();
    }
    return filter;
}

// Returns true when it has built the mesh itself, which tells UserRebuildMesh not to build again.
bool MeshGenerator::Setup() {
    bool rebuild = false;
    if (meshFilter.get() == nullptr) {
        meshFilter = gameObject()->GetComponent<Engine::MeshFilter>();
        if (meshFilter.get() == nullptr) {
            meshFilter = gameObject()->AddComponent<Engine::MeshFilter>();
            rebuild = true;
        }
    }
    // Fewer than three points enclose nothing, so they are replaced by a default triangle, listed
    // counter-clockwise as EarClipping requires.
    if (points.size() <= 2) {
        points = {{3, 0}, {0, 3}, {-3, 0}};
        numOfPolygonPointsOnLastMesh = 3;
        rebuild = true;
    }
    // An existing mesh is kept while linked, or when `wasLinkedToClones` is not set; it is then
    // rebuilt only if the filter or the points were just created. Otherwise the filter gets a new
    // mesh.
    if ((linkedToClones || !wasLinkedToClones) && meshFilter->sharedMesh.get() != nullptr) {
        if (rebuild) {
            BuildMesh();
        }
        return rebuild;
    }
    wasLinkedToClones = linkedToClones;
    meshFilter->NewMesh();
    BuildMesh();
    return true;
}

void MeshGenerator::UserRebuildMesh() {
    if (!Setup()) {
        BuildMesh();
    }
}

void MeshGenerator::Reset() {
    points.clear();
    linkedToClones = false;
    generateRim = false;
    rimWidth = 0.7f;
    rimFadeModifier = 1.5f;
    // With the points cleared, this puts in the default triangle and builds it.
    Setup();
}

// `vertices` and `rimUV` grow in step, one entry for each vertex: zero on the outline and
// `rimFadeModifier` on the outer rim, so the value is interpolated across the rim.
void MeshGenerator::BuildMesh() {
    vertices.clear();
    rimUV.clear();
    for (const Vector2 point : points) {
        vertices.push_back({point.x, point.y, 0});
        rimUV.push_back(Vector2::zero());
    }
    // Must come before the rim, which appends its own triangles to this result and its vertices to
    // the array being clipped.
    tris = EarClipping(vertices);
    if (generateRim) {
        GenerateRimMesh();
    }
    if (meshFilter.get() == nullptr) {
        meshFilter = GetMeshFilter();
    }
    // Unless it is shared with copies, every build gets a mesh of its own, so copies never share one.
    Engine::Mesh* mesh = linkedToClones ? meshFilter->sharedMesh.get() : nullptr;
    if (mesh == nullptr) {
        mesh = meshFilter->NewMesh();
    }
    numOfPolygonPointsOnLastMesh = static_cast<std::int32_t>(points.size());
    mesh->Clear();
    mesh->vertices = vertices;
    mesh->triangles.assign(tris.begin(), tris.end());
    mesh->uv.clear();
    for (const Vector3 vertex : vertices) {
        // The local position serves as texture coordinate, so the texture's scale does not change
        // with the size of the shape.
        mesh->uv.push_back({vertex.x, vertex.y});
    }
    mesh->normals.assign(vertices.size(), kNormal);
    mesh->uv2 = rimUV;
    mesh->RecalculateBounds();
}

// The angle from a to b in degrees, from -180 to 180, ignoring z. It is 0 when either vector has
// almost no length, and +180 for exactly opposite ones, as a cross product of 0 counts as
// positive.
float MeshGenerator::SignedAngleBetween(Vector3 a, Vector3 b, Vector3 n) {
    const Vector2 flatA{a.x, a.y};
    const Vector2 flatB{b.x, b.y};
    const float lengths = std::sqrt(flatA.sqrMagnitude() * flatB.sqrMagnitude());
    if (lengths < 1e-15f) {
        return 0;
    }
    // Rounding can push the quotient just past 1, where acos would return NaN.
    const float cosine = std::clamp(Vector2::Dot(flatA, flatB) / lengths, -1.0f, 1.0f);
    const float angle = std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
    const Vector3 cross{0, 0, flatA.x * flatB.y - flatA.y * flatB.x};
    return Vector3::Dot(cross, n) >= 0 ? angle : -angle;
}

// Solves P = A + u(C - A) + v(B - A). For A (0, 0), B (4, 0), C (0, 4), the point (1, 1) gives u =
// v = 0.25 and is inside, while (2, 2) gives a sum of 1 and is outside: the edges from A count as
// inside, the edge BC does not. A flat triangle has a `d` of 0, and the infinite or NaN quotients
// fail the test.
bool MeshGenerator::PointInTri2(Vector3 A, Vector3 B, Vector3 C, Vector3 P) {
    const Vector3 b = B - A;
    const Vector3 c = C - A;
    const Vector3 p = P - A;
    const float bb = Vector3::Dot(b, b);
    const float cc = Vector3::Dot(c, c);
    const float bc = Vector3::Dot(b, c);
    const float bp = Vector3::Dot(b, p);
    const float cp = Vector3::Dot(c, p);
    const float d = bb * cc - bc * bc;
    const float u = (bb * cp - bc * bp) / d;
    const float v = (cc * bp - bc * cp) / d;
    return u >= 0 && v >= 0 && u + v < 1;
}

// Repeatedly cuts off a corner whose triangle holds no other point, until three points are left.
// The square (0, 0), (2, 0), (2, 2), (0, 2) loses point 0 first, giving 1, 0, 3, and the rest
// closes as 3, 2, 1.
std::vector<std::int32_t> MeshGenerator::EarClipping(const std::vector<Vector3>& pts) {
    std::vector<std::int32_t> result;
    // A clockwise outline has no ears of its own, but the notches of a concave one look like ears from
    // outside: clipping them would fill the notches and leave the shape. It is refused whole.
    if (pts.size() < 3 || TwiceSignedArea(pts) <= 0) {
        return result;
    }
    // The working list, linked both ways so that clipping an ear is a constant-time removal; walking it
    // from `head` visits the remaining points in their order, position 0 first.
    const int count = static_cast<int>(pts.size());
    std::vector<ClippingElem> elems(pts.size());
    std::vector<int> before(pts.size());
    std::vector<int> after(pts.size());
    for (int index = 0; index < count; ++index) {
        elems[index] = {pts[index], index};
        before[index] = (index + count - 1) % count;
        after[index] = (index + 1) % count;
    }
    const auto isCandidate = [&](int at) {
        // The turn from the incoming to the outgoing edge, negative for a left turn. A straight
        // corner gives 0 and is no candidate.
        return SignedAngleBetween(elems[at].pt - elems[before[at]].pt, elems[after[at]].pt - elems[at].pt,
                                  kNormal) < 0;
    };
    // Only a point where the outline does not turn left can lie inside a candidate ear of a simple
    // outline, so those are all the ear test looks at. On a simple outline corners only ever turn from
    // right to left as ears go; clipped or turned points are skipped where they are met.
    std::vector<char> candidate(pts.size());
    std::vector<char> removed(pts.size(), 0);
    std::vector<int> blockers;
    for (int index = 0; index < count; ++index) {
        candidate[index] = isCandidate(index);
        if (!candidate[index]) {
            blockers.push_back(index);
        }
    }
    BlockerGrid grid(elems, blockers);
    // A full triangulation of n points has n - 2 triangles.
    result.reserve(3 * (pts.size() - 2));
    int head = 0;
    for (int remaining = count; remaining > 3; --remaining) {
        int ear = -1;
        int at = head;
        // Each search restarts at `head`, so the first ear in outline order is taken. `at` still
        // advances after a hit, which is why the ear is kept separately.
        for (int position = 0; position < remaining && ear < 0; ++position, at = after[at]) {
            if (!candidate[at]) {
                continue;
            }
            const Vector3 prev = elems[before[at]].pt;
            const Vector3 cur = elems[at].pt;
            const Vector3 next = elems[after[at]].pt;
            // A point outside the triangle's box cannot be inside it; the margin leaves points on its
            // edges to the exact test.
            const float margin = 1e-4f * (std::fabs(cur.x) + std::fabs(cur.y) + 1.0f);
            const float left = std::min({prev.x, cur.x, next.x}) - margin;
            const float right = std::max({prev.x, cur.x, next.x}) + margin;
            const float bottom = std::min({prev.y, cur.y, next.y}) - margin;
            const float top = std::max({prev.y, cur.y, next.y}) + margin;
            const bool empty = grid.Each(left, right, bottom, top, [&](int other) {
                // The grid is never thinned out, so clipped points and corners that have since
                // become candidates are passed over here, as are the triangle's own ends.
                if (removed[other] || candidate[other] || other == before[at] || other == after[at]) {
                    return true;
                }
                const Vector3 point = elems[other].pt;
                if (point.x < left || point.x > right || point.y < bottom || point.y > top) {
                    return true;
                }
                return !PointInTri2(prev, cur, next, point);
            });
            if (empty) {
                ear = at;
            }
        }
        // A self-crossing outline can run out of ears; the triangles found so far are returned,
        // and the shape stays partly filled.
        if (ear < 0) {
            return result;
        }
        const int prevAt = before[ear];
        const int nextAt = after[ear];
        // Next, ear, previous: the reverse of the outline's order, so the triangle winds clockwise
        // and faces along `kNormal`.
        result.insert(result.end(), {elems[nextAt].ind, elems[ear].ind, elems[prevAt].ind});
        after[prevAt] = nextAt;
        before[nextAt] = prevAt;
        removed[ear] = 1;
        // `head` must stay on a remaining point, since every search starts from it.
        if (ear == head) {
            head = nextAt;
        }
        // Removing the ear changes the edges of these two corners only, so no other flag needs
        // refreshing.
        for (const int neighbour : {prevAt, nextAt}) {
            const bool was = candidate[neighbour] != 0;
            candidate[neighbour] = isCandidate(neighbour);
            // Only a self-crossing outline turns a corner back to the right.
            if (was && !candidate[neighbour]) {
                // The grid holds only the corners that blocked at the start, so this one would
                // never be looked at otherwise.
                grid.Add(neighbour);
            }
        }
    }
    const int second = after[head];
    result.insert(result.end(), {elems[after[second]].ind, elems[second].ind, elems[head].ind});
    return result;
}

// Each corner joins its new outer vertices to the latest one before them, found at index c - 1.
// For the first corner that index is still the last outline point, so its strip starts there
// without an outer vertex.
void MeshGenerator::GenerateRimMesh() {
    const int count = static_cast<int>(points.size());
    for (int k = 0; k < count; ++k) {
        const int prevInd = (k - 1 + count) % count;
        const Vector3 cur = vertices[k];
        const Vector3 toPrev = vertices[prevInd] - cur;
        const Vector3 toNext = vertices[(k + 1) % count] - cur;
        const float angle = SignedAngleBetween(toPrev, toNext, kNormal);
        if (angle == 0.0f || angle == 180.0f) {
            continue;
        }
        // Seen from the corner, a negative angle is a notch in the counter-clockwise outline and a
        // positive one a corner that sticks out; at a square's corner it is +90.
        if (angle < 0) {
            GenerateRimAtInteriorAngle(prevInd, k, cur, toPrev, toNext, angle);
        } else {
            GenerateRimAtExteriorAngle(prevInd, k, cur, toPrev, toNext);
        }
    }
    const int last = static_cast<int>(vertices.size()) - 1;
    // Closes the ring: the last outline point, the first outer vertex and the last one form the
    // triangle that the first corner could not make.
    tris.insert(tris.end(), {count - 1, count, last});
}

void MeshGenerator::GenerateRimAtInteriorAngle(int prevInd, int curInd, Vector3 cur, Vector3 toPrev,
                                               Vector3 toNext, float angle) {
    const int c = static_cast<int>(vertices.size());
    const Vector3 bisector = Normalised(Normalised(toPrev) + Normalised(toNext));
    tris.insert(tris.end(), {c - 1, prevInd, curInd, c, c - 1, curInd});
    const float halfAngle = -angle / 2.0f * std::numbers::pi_v<float> / 180.0f;
    // Dividing by the sine keeps the outer edges `rimWidth` away from both sides: a 90 degree
    // notch with a width of 0.7 puts the vertex 0.7 / sin 45, about 0.99, from the corner.
    Vector3 vertex = cur + bisector * (rimWidth / std::sin(halfAngle));
    vertex.z = 0;
    vertices.push_back(vertex);
    rimUV.push_back({rimFadeModifier, 0});
}

void MeshGenerator::GenerateRimAtExteriorAngle(int prevInd, int curInd, Vector3 cur, Vector3 toPrev,
                                               Vector3 toNext) {
    // Taken before anything is added, so c, c + 1 and c + 2 are the three vertices pushed below,
    // and the triangles may name them in advance.
    const int c = static_cast<int>(vertices.size());
    // Both normals point out of a counter-clockwise outline. At the corner (2, 0) of a square from
    // (0, 0) to (2, 2) they are (0, -1) and (1, 0); a width of 0.7 gives (2, -0.7), about (2.49,
    // -0.49), and (2.7, 0), a bevelled round corner.
    const Vector3 prevNormal = Normalised({-toPrev.y, toPrev.x, 0});
    const Vector3 nextNormal = Normalised({toNext.y, -toNext.x, 0});
    const auto add = [this, cur](Vector3 offset) {
        vertices.push_back({cur.x + offset.x, cur.y + offset.y, 0});
        rimUV.push_back({rimFadeModifier, 0});
    };
    tris.insert(tris.end(), {c - 1, prevInd, curInd, curInd, c, c - 1});
    add(prevNormal * rimWidth);
    tris.insert(tris.end(), {c + 1, c, curInd});
    add(Normalised(prevNormal + nextNormal) * rimWidth);
    tris.insert(tris.end(), {curInd, c + 2, c + 1});
    // Has to be added last: the next corner continues the strip from the final vertex.
    add(nextNormal * rimWidth);
}

// Takes the outer rim when there is one, else the outline. A square with a rim has 4 + 12
// vertices, at least twice 4, so copying starts at index 4; without a rim it has 4 and starts at
// 0. The count comes from the last build, as `points` may have been edited since.
std::vector<Vector2> MeshGenerator::ColliderPoints() const {
    const std::size_t polygon = static_cast<std::size_t>(std::max(numOfPolygonPointsOnLastMesh, 0));
    const std::size_t first = vertices.size() < 2 * polygon ? 0 : polygon;
    std::vector<Vector2> outline;
    for (std::size_t index = first; index < vertices.size(); ++index) {
        outline.push_back({vertices[index].x, vertices[index].y});
    }
    return outline;
}

bool MeshGenerator::CanAddCollider2D(const char* kind) const {
    if (gameObject()->GetComponent<Engine::Collider>() != nullptr) {
        Engine::Log::Info(std::string("Cannot add ") + kind +
                          " because gameobject already contains a Collider(3D)");
        return false;
    }
    if (vertices.empty() || points.size() <= 2) {
        Engine::Log::Info("MeshGenerator needs at least 3 points to build mesh");
        return false;
    }
    return true;
}

void MeshGenerator::AddEdgeCollider(int /*startInd*/, int /*endInd*/) {
    if (CanAddCollider2D("EdgeCollider")) {
        gameObject()->AddComponent<Engine::EdgeCollider2D>()->points = ColliderPoints();
    }
}

void MeshGenerator::AddPolygonCollider() {
    if (CanAddCollider2D("PolygonCollider")) {
        gameObject()->AddComponent<Engine::PolygonCollider2D>()->points = ColliderPoints();
    }
}

void MeshGenerator::GenerateMeshCollider() {
    if (gameObject()->GetComponent<Engine::Collider2D>() != nullptr) {
        Engine::Log::Info("Cannot add Mesh Collider because gameobject already contains a Collider2D");
        return;
    }
    Engine::MeshCollider* collider = gameObject()->AddComponent<Engine::MeshCollider>();
    Engine::MeshFilter* filter = GetMeshFilter();
    // A mesh the filter owns is handed over as a shared pointer, so the collider keeps it alive;
    // any other is only referenced.
    if (std::shared_ptr<Engine::Mesh> made = filter->OwnMesh()) {
        collider->ShareMesh(std::move(made)); // an unlinked rebuild replaces the filter's, not this one
    } else {
        collider->sharedMesh = filter->sharedMesh;
    }
}

void RegisterMeshGenerator() {
    Engine::Reflect<MeshGenerator>("MeshGenerator")
        .Base<Engine::Component>()
        .Field("points", &MeshGenerator::points)
        .Field("meshFilter", &MeshGenerator::meshFilter)
        .Field("linkedToClones", &MeshGenerator::linkedToClones)
        .Field("wasLinkedToClones", &MeshGenerator::wasLinkedToClones)
        .Field("generateRim", &MeshGenerator::generateRim)
        .Field("rimWidth", &MeshGenerator::rimWidth)
        .Field("rimFadeModifier", &MeshGenerator::rimFadeModifier)
        .Field("vertices", &MeshGenerator::vertices)
        .Field("tris", &MeshGenerator::tris)
        .Field("rimUV", &MeshGenerator::rimUV)
        .Field("numOfPolygonPointsOnLastMesh", &MeshGenerator::numOfPolygonPointsOnLastMesh)
        .Method("UserRebuildMesh", &MeshGenerator::UserRebuildMesh)
        .Method("AddPolygonCollider", &MeshGenerator::AddPolygonCollider)
        .Method("GenerateMeshCollider", &MeshGenerator::GenerateMeshCollider);
}

} // namespace Brambleton::Tools::PlanarMeshGenerator
