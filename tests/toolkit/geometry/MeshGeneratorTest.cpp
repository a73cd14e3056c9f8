/*
 * Exercises a generator that turns a flat outline into a triangle mesh, with an optional rim band,
 * colliders and drawing. The first tests call static geometry functions directly and need no
 * engine; random outlines are judged by triangle count, covered area and overlap rather than by
 * exact indices. The later tests share a fixture that starts a headless engine, loads an empty
 * scene and places a camera, then builds generators through Make. They read the built arrays, the
 * shared mesh, physics queries or rendered pixels. Where a field changed after Make has to show in
 * the mesh, the test calls UserRebuildMesh before looking.
 */
#include "toolkit/geometry/MeshGenerator.hpp"

#include "support/TempContent.hpp"

#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/EdgeCollider2D.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/RenderTarget.hpp"
#include "engine/render/Screen.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

using Brambleton::Tools::PlanarMeshGenerator::MeshGenerator;
using Engine::Vector2;
using Engine::Vector3;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

// Lifts an outline into the plane z = 0 in the same order, so an index returned by EarClipping
// also addresses the 2D outline it came from.
std::vector<Vector3> Flat(const std::vector<Vector2>& points) {
    std::vector<Vector3> flat;
    for (const Vector2 point : points) {
        flat.push_back({point.x, point.y, 0});
    }
    return flat;
}

// Twice the signed area: positive for a counter-clockwise outline.
double TwiceArea(const std::vector<Vector2>& outline) {
    double sum = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i];
        // The modulo joins the last point back to the first. For kSquare the four terms are 0, 1,
        // 1 and 0, so the sum is 2 for an area of 1.
        const Vector2 b = outline[(i + 1) % outline.size()];
        // One factor of each product is widened first, so the products and their difference are
        // computed in double and small triangles do not lose their sign to float rounding.
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return sum;
}

const std::vector<Vector2> kSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
// An L: five convex corners and one reflex corner at (1, 1).
const std::vector<Vector2> kEll{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

// Pins the exact index order, not just the shape. The square's first triangle 1, 0, 3 runs (1, 0),
// (0, 0), (0, 1), which is clockwise although the outline is counter-clockwise. A clockwise
// outline and one with too few points both give an empty list.
TEST(EarClippingTest, WorkedOutlines) {
    struct Case {
        const char* name;
        std::vector<Vector2> outline;
        std::vector<int> tris;
    };
    const std::vector<Case> cases{
        {"counter-clockwise square", kSquare, {1, 0, 3, 3, 2, 1}},
        {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {}},
        {"triangle", {{3, 0}, {0, 3}, {-3, 0}}, {2, 1, 0}},
        {"two points", {{0, 0}, {1, 0}}, {}},
        // The ear at (0, 0) holds the reflex corner (1, 1) on its edge prev-next, which counts as inside.
        {"L", kEll, {2, 1, 0, 3, 2, 0, 3, 0, 5, 5, 4, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(MeshGenerator::EarClipping(Flat(c.outline)), ElementsAreArray(c.tris));
    }
}

TEST(EarClippingTest, SignedAnglesAndThePointInTriangleEdges) {
    // The angles are measured about -z, which flips the usual sign: the counter-clockwise turn
    // from +x to +y is -90. A half turn comes out as +180, and a zero-length vector gives 0
    // instead of NaN.
    const Vector3 n{0, 0, -1};
    EXPECT_FLOAT_EQ(MeshGenerator::SignedAngleBetween({1, 0, 0}, {0, 1, 0}, n), -90);
    EXPECT_FLOAT_EQ(MeshGenerator::SignedAngleBetween({0, 1, 0}, {1, 0, 0}, n), 90);
    EXPECT_FLOAT_EQ(MeshGenerator::SignedAngleBetween({1, 0, 0}, {-1, 0, 0}, n), 180);
    EXPECT_FLOAT_EQ(MeshGenerator::SignedAngleBetween({0, 0, 0}, {1, 0, 0}, n), 0);
    const Vector3 a{0, 0, 0};
    const Vector3 b{2, 0, 0};
    const Vector3 c{0, 2, 0};
    struct Case {
        Vector3 point;
        bool inside;
    };
    // The edges are not treated alike. Points on the two edges that meet at the first corner, (1,
    // 0) and (0, 1), count as inside, while (1, 1) on the edge opposite that corner does not, so
    // the order of the arguments matters.
    for (const Case& k : {Case{{0.5f, 0.5f, 0}, true}, Case{{1, 0, 0}, true}, Case{{0, 1, 0}, true},
                          Case{{1, 1, 0}, false}, Case{{2, 2, 0}, false}, Case{{-0.1f, 0.5f, 0}, false}}) {
        SCOPED_TRACE(testing::Message() << k.point.x << ", " << k.point.y);
        EXPECT_EQ(MeshGenerator::PointInTri2(a, b, c, k.point), k.inside);
    }
}

// A star-shaped outline around the origin: simple and counter-clockwise, since its corners go round in
// steps of angle that each stay below half a turn; convex when every radius is the same.
std::vector<Vector2> RandomOutline(std::mt19937& random, int count, bool convex) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(count);
    std::vector<Vector2> outline;
    for (int i = 0; i < count; ++i) {
        // The jitter is below 0.4 of a step, so neighbouring corners lie between 0.6 and 1.4 steps
        // apart. With three corners a step is 120 degrees and the widest gap 168, still under half
        // a turn; a larger jitter could break that.
        const float angle = (static_cast<float>(i) + 0.4f * unit(random)) * step;
        const float radius = convex ? 5.0f : 1.0f + 4.0f * unit(random);
        outline.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return outline;
}

// Whether the insides of two triangles overlap, by separating axes (touching edges do not count).
bool Overlap(const std::array<Vector2, 3>& p, const std::array<Vector2, 3>& q) {
    for (const auto* shape : {&p, &q}) {
        for (int edge = 0; edge < 3; ++edge) {
            const Vector2 a = (*shape)[edge];
            const Vector2 b = (*shape)[(edge + 1) % 3];
            // The axis is the edge turned by a quarter, so projecting on it looks along the edge.
            // Two disjoint triangles in a plane can be parted by a line parallel to one of their
            // six edges, which is why trying both shapes' edges is enough.
            const Vector2 axis{a.y - b.y, b.x - a.x};
            const auto span = [axis](const std::array<Vector2, 3>& t) {
                const float d0 = Vector2::Dot(axis, t[0]);
                const float d1 = Vector2::Dot(axis, t[1]);
                const float d2 = Vector2::Dot(axis, t[2]);
                return std::pair{std::min({d0, d1, d2}), std::max({d0, d1, d2})};
            };
            const auto [pLow, pHigh] = span(p);
            const auto [qLow, qHigh] = span(q);
            // The axis is not normalised, so projections grow with the edge length. The slack
            // grows with it too, which keeps the tolerance about the same in outline units for
            // short and long edges.
            const float slack = 1e-4f * (std::fabs(axis.x) + std::fabs(axis.y));
            // One axis on which the spans are apart, or meet within the slack, settles the matter;
            // reaching the end of both loops means that no axis separates the triangles.
            if (pHigh <= qLow + slack || qHigh <= pLow + slack) {
                return false;
            }
        }
    }
    return true;
}

// Three properties are checked together: n - 2 triangles, areas that add up to the outline's, and
// no pair overlapping. Each alone would let a wrong result through; two triangles lying on each
// other, for example, could make up for a gap in the area sum.
TEST(EarClippingTest, RandomOutlinesAreCoveredExactlyWithoutOverlapAndClockwiseOnesAreRefused) {
    std::mt19937 random(15);
    for (int round = 0; round < 200; ++round) {
        const bool convex = round % 2 == 0;
        // Gives 3 to 42 points, so the size() - 2 below cannot wrap around.
        const int count = 3 + static_cast<int>(random() % 40);
        std::vector<Vector2> outline = RandomOutline(random, count, convex);
        SCOPED_TRACE(testing::Message() << "round " << round << ", " << count << " points"
                                        << (convex ? ", convex" : ", concave"));
        const double area = TwiceArea(outline) / 2;
        const std::vector<int> tris = MeshGenerator::EarClipping(Flat(outline));
        // Fatal on purpose: the loop below reads indices in threes and relies on the list being a
        // multiple of three long.
        ASSERT_EQ(tris.size(), 3u * (outline.size() - 2));
        std::vector<std::array<Vector2, 3>> triangles;
        double covered = 0;
        for (std::size_t first = 0; first < tris.size(); first += 3) {
            const std::array<Vector2, 3> t{outline[tris[first]], outline[tris[first + 1]],
                                           outline[tris[first + 2]]};
            const double twice = TwiceArea({t.begin(), t.end()});
            EXPECT_LE(twice, 1e-6) << "triangles are wound clockwise";
            // Clockwise triangles have a negative signed area, so subtracting it builds up a
            // positive total to hold against the outline's area.
            covered -= twice / 2;
            triangles.push_back(t);
        }
        EXPECT_NEAR(covered, area, 1e-4 * area);
        for (std::size_t i = 0; i < triangles.size(); ++i) {
            for (std::size_t j = i + 1; j < triangles.size(); ++j) {
                EXPECT_FALSE(Overlap(triangles[i], triangles[j])) << "triangles " << i << " and " << j;
            }
        }
        // Reversing the order keeps the shape but makes it clockwise, which has to yield no
        // triangles at all.
        std::reverse(outline.begin(), outline.end());
        EXPECT_THAT(MeshGenerator::EarClipping(Flat(outline)), ElementsAre());
    }
}

// A generator on an object of a running headless engine, with a 100 x 100 off-screen frame seen by an
// orthographic camera five units high each way from the origin: world (x, y) is pixel (50 + 10x, 50 + 10y).
class MeshGeneratorTest : public ::testing::Test {
protected:
    // The scene file has to be written before it is loaded. The load is checked with EXPECT
    // because gtest's ASSERT macros return from the function and cannot be used in a constructor.
    MeshGeneratorTest() {
        content.Write("Scenes/Empty.json", R"({"objects": []})");
        EXPECT_TRUE(harness.LoadScene("Scenes/Empty.json"));
        Engine::GameObject* holder = Engine::GameObject::Create("Main Camera");
        holder->transform()->SetPosition({0, 0, -10});
        holder->tag = "MainCamera";
        auto* camera = holder->AddComponent<Engine::Camera>();
        camera->orthographicSize = 5;
        camera->backgroundColor = Engine::Color::black();
    }
    // The screen size is set through a static call and is not tied to this fixture, so it is put
    // at 1280 by 720 after each test, whatever size the test left behind.
    ~MeshGeneratorTest() override { Engine::Screen::SetSize(1280, 720); }

    // Builds a generator whose mesh can be read as soon as this returns, without stepping a frame.
    // The object is inactive while the component is added and filled in, so that activation finds
    // the outline and rim flag already set.
    MeshGenerator* Make(const std::vector<Vector2>& outline, bool rim, Vector3 position = {}) {
        Engine::GameObject* object = Engine::GameObject::Create("Pond");
        object->transform()->SetPosition(position);
        object->SetActive(false);
        auto* generator = object->AddComponent<MeshGenerator>();
        generator->points = outline;
        generator->generateRim = rim;
        object->SetActive(true);
        return generator;
    }

    // Declared before the harness because the harness is constructed from content.root(); members
    // are destroyed in reverse, so the content also outlives the engine that uses it.
    TestSupport::TempContent content;
    Engine::Harness harness{Engine::RuntimeOptions{.content = content.root()}};
};

// The sums spell out the parts: outline points plus three rim vertices for each convex corner and
// one for each reflex corner, then interior triangles, four for each convex corner, two for each
// reflex corner and one to close the band. The L has 6 + 15 + 1 = 22 vertices and 4 + 20 + 2 + 1 =
// 27 triangles. A point on a straight edge adds an interior triangle but nothing to the rim.
TEST_F(MeshGeneratorTest, TheRimAddsAFanAtConvexCornersAndOneMitredVertexAtReflexOnes) {
    struct Case {
        const char* name;
        std::vector<Vector2> outline;
        std::size_t vertices;
        std::size_t triangles;
    };
    const std::vector<Case> cases{
        {"square", kSquare, 4 + 12, 2 + 4 * 4 + 1},
        {"L", kEll, 6 + 5 * 3 + 1, 4 + 5 * 4 + 2 + 1},
        {"square with a point halfway along an edge",
         {{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}},
         5 + 12,
         3 + 16 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshGenerator* generator = Make(c.outline, true);
        EXPECT_EQ(generator->vertices.size(), c.vertices);
        EXPECT_EQ(generator->tris.size(), 3 * c.triangles);
        ASSERT_EQ(generator->rimUV.size(), c.vertices);
        // Outline vertices come first and carry 0; rim vertices follow and carry 1.5. These two
        // lines look at both sides of that boundary.
        EXPECT_EQ(generator->rimUV[c.outline.size() - 1], (Vector2{0, 0}));
        EXPECT_EQ(generator->rimUV[c.outline.size()], (Vector2{1.5f, 0}));
        EXPECT_EQ(generator->numOfPolygonPointsOnLastMesh, static_cast<int>(c.outline.size()));
        for (const Vector3 vertex : generator->vertices) {
            EXPECT_EQ(vertex.z, 0.0f);
        }
        const Engine::Mesh* mesh = generator->meshFilter->sharedMesh.get();
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->vertices.size(), c.vertices);
        EXPECT_EQ(mesh->uv2, generator->rimUV);
        EXPECT_EQ(mesh->normals.front(), (Vector3{0, 0, -1}));
        // The first texture coordinates are simply the vertex's own x and y, so they are not
        // limited to the range 0 to 1.
        EXPECT_EQ(mesh->uv.back(), (Vector2{mesh->vertices.back().x, mesh->vertices.back().y}));
        EXPECT_EQ(mesh->CountBrokenTriangles(), 0);
    }
}

// Outline corners take indices 0 to 3 and rim vertices 4 to 15, three for each corner: one along
// each edge normal and one on the bisector, all 0.7 from the corner.
TEST_F(MeshGeneratorTest, SquareRimVerticesLieAtTheRimWidthAndCloseTheBand) {
    MeshGenerator* generator = Make(kSquare, true);
    const std::vector<Vector3>& v = generator->vertices;
    // The first corner (0, 0): its edge normals and their bisector.
    EXPECT_EQ(v[4], (Vector3{-0.7f, 0, 0}));
    EXPECT_NEAR(v[5].x, -0.7f / std::sqrt(2.0f), 1e-6f);
    EXPECT_NEAR(v[5].y, -0.7f / std::sqrt(2.0f), 1e-6f);
    EXPECT_EQ(v[6], (Vector3{0, -0.7f, 0}));
    // The six indices before these belong to the square's two interior triangles. The first rim
    // triangle, 3, 3, 0, has no area, since no earlier rim vertex exists to join to; the last one,
    // 3, 4, 15, fills that place by tying the last rim vertex to the first.
    EXPECT_THAT(std::vector<int>(generator->tris.begin() + 6, generator->tris.begin() + 18),
                ElementsAre(3, 3, 0, 0, 4, 3, 5, 4, 0, 0, 6, 5));
    EXPECT_THAT(std::vector<int>(generator->tris.end() - 3, generator->tris.end()), ElementsAre(3, 4, 15));
}

// The replacement is written into points itself, not only into the mesh, so the two given points
// are gone afterwards.
TEST_F(MeshGeneratorTest, FewerThanThreePointsBecomeTheDefaultTriangleAndResetRestoresTheDefaults) {
    MeshGenerator* generator = Make({{0, 0}, {1, 0}}, false);
    EXPECT_THAT(generator->points, ElementsAre(Vector2{3, 0}, (Vector2{0, 3}), (Vector2{-3, 0})));
    EXPECT_THAT(generator->tris, ElementsAre(2, 1, 0));
    generator->generateRim = true;
    generator->rimWidth = 2;
    generator->points = kSquare;
    generator->Reset();
    EXPECT_FALSE(generator->generateRim);
    EXPECT_EQ(generator->rimWidth, 0.7f);
    EXPECT_EQ(generator->rimFadeModifier, 1.5f);
    EXPECT_EQ(generator->points.size(), 3u);
    EXPECT_THAT(generator->meshFilter->sharedMesh->triangles, ElementsAre(2, 1, 0));
}

TEST_F(MeshGeneratorTest, AnUnlinkedGeneratorGetsAFreshMeshAtEveryBuildALinkedOneKeepsItsOwn) {
    MeshGenerator* generator = Make(kSquare, false);
    Engine::Ref<Engine::Mesh> first = generator->meshFilter->sharedMesh;
    generator->UserRebuildMesh();
    // Replacing the mesh destroys the old one at once, and the reference held here turns null.
    // Code that keeps such a reference has to expect that, unless the generator is linked.
    EXPECT_TRUE(first.IsNull());
    Engine::Ref<Engine::Mesh> second = generator->meshFilter->sharedMesh;
    generator->linkedToClones = true;
    generator->points = kEll;
    generator->UserRebuildMesh();
    // The linked generator refills the same mesh object: the reference stays equal while its
    // vertex count goes from four to the L's six.
    EXPECT_EQ(generator->meshFilter->sharedMesh, second);
    EXPECT_EQ(second->vertices.size(), kEll.size());
}

// A mesh collider made from an unlinked generator's mesh keeps that shape when the generator rebuilds
// into a mesh of its own: rays still hit the square it was made from.
TEST_F(MeshGeneratorTest, AMeshColliderKeepsItsShapeWhenTheGeneratorRebuilds) {
    MeshGenerator* generator = Make(kSquare, false);
    generator->GenerateMeshCollider();
    auto* collider = generator->gameObject()->GetComponent<Engine::MeshCollider>();
    ASSERT_NE(collider, nullptr);
    const Engine::Ref<Engine::Mesh> made = collider->sharedMesh;
    // The first rebuild has to leave the collider's mesh alone; the second runs when the generator
    // already has a different mesh of its own.
    generator->UserRebuildMesh();
    generator->UserRebuildMesh();
    EXPECT_NE(generator->meshFilter->sharedMesh, made) << "the generator has a mesh of its own";
    ASSERT_FALSE(made.IsNull());
    EXPECT_EQ(collider->sharedMesh, made);
    EXPECT_EQ(made->vertices.size(), kSquare.size());
    Engine::RaycastHit hit;
    EXPECT_TRUE(Engine::Physics::Raycast(Engine::Ray{{0.5f, 0.5f, -5}, {0, 0, 1}}, hit));
}

TEST_F(MeshGeneratorTest, CollidersFollowTheOutlineOrTheRimAndAreRefusedBesideTheOtherKind) {
    MeshGenerator* rimmed = Make(kSquare, true);
    rimmed->AddEdgeCollider(0, 0);
    auto* edge = rimmed->gameObject()->GetComponent<Engine::EdgeCollider2D>();
    ASSERT_NE(edge, nullptr);
    // Only the 12 rim vertices make up the edge, not the four outline points, and it starts at the
    // first rim vertex.
    EXPECT_EQ(edge->points.size(), 12u);
    EXPECT_EQ(edge->points.front(), (Vector2{-0.7f, 0}));
    rimmed->GenerateMeshCollider();
    EXPECT_EQ(rimmed->gameObject()->GetComponent<Engine::MeshCollider>(), nullptr);
    EXPECT_TRUE(
        harness.logs().Contains("Cannot add Mesh Collider because gameobject already contains a Collider2D"));

    MeshGenerator* plain = Make(kEll, false, {10, 0, 0});
    plain->AddPolygonCollider();
    auto* polygon = plain->gameObject()->GetComponent<Engine::PolygonCollider2D>();
    ASSERT_NE(polygon, nullptr);
    // The points stay in the object's local space: the object stands at x = 10, yet they equal the
    // outline unchanged.
    EXPECT_EQ(polygon->points, kEll);

    MeshGenerator* boxed = Make(kSquare, false, {20, 0, 0});
    boxed->gameObject()->AddComponent<Engine::BoxCollider>();
    boxed->AddPolygonCollider();
    boxed->AddEdgeCollider(0, 0);
    // Asking for the base class covers the polygon and the edge collider in one check.
    EXPECT_EQ(boxed->gameObject()->GetComponent<Engine::Collider2D>(), nullptr);
    EXPECT_TRUE(harness.logs().Contains(
        "Cannot add PolygonCollider because gameobject already contains a Collider(3D)"));
    EXPECT_TRUE(harness.logs().Contains(
        "Cannot add EdgeCollider because gameobject already contains a Collider(3D)"));
}

// Local points are mapped to the world by position plus twice the local value, so (1.5, 1.5) in
// the notch becomes (4, 4). No frame is stepped between adding a collider and querying it.
TEST_F(MeshGeneratorTest, RayCastsHitTheGeneratedShapeAndMissItsNotch) {
    // The L is two units across, moved and scaled; its notch is the upper right quarter.
    MeshGenerator* meshed = Make(kEll, false, {1, 1, 0});
    meshed->transform()->SetLocalScale({2, 2, 1});
    meshed->GenerateMeshCollider();
    struct Case {
        Vector2 local; // in the L's own units
        bool hit;
    };
    for (const Case& c : {Case{{0.5f, 0.5f}, true}, Case{{1.5f, 0.5f}, true}, Case{{0.5f, 1.5f}, true},
                          Case{{1.5f, 1.5f}, false}, Case{{2.5f, 0.5f}, false}, Case{{-0.5f, 0.5f}, false}}) {
        SCOPED_TRACE(testing::Message() << c.local.x << ", " << c.local.y);
        Engine::RaycastHit hit;
        const Engine::Ray ray{{1 + 2 * c.local.x, 1 + 2 * c.local.y, -10}, {0, 0, 1}};
        EXPECT_EQ(Engine::Physics::Raycast(ray, hit), c.hit);
        if (c.hit) {
            EXPECT_NEAR(hit.distance, 10.0f, 1e-4f);
        }
    }
    // The polygon collider of a rimmed L follows the rim, 0.7 beyond the outline, mitred into the notch.
    MeshGenerator* flat = Make(kEll, true, {-10, 0, 0});
    flat->AddPolygonCollider();
    // The rim moves the notch's edges to x = 1.7 and y = 1.7, so (1.5, 1.5) is now covered while
    // (1.9, 1.9) is still open. On the right the border is 2.7, between 2.6 and 2.8.
    for (const Case& c : {Case{{0.5f, 0.5f}, true}, Case{{1.5f, 1.5f}, true}, Case{{2.6f, 0.5f}, true},
                          Case{{-0.6f, 1.9f}, true}, Case{{1.9f, 1.9f}, false}, Case{{2.8f, 0.5f}, false},
                          Case{{0.5f, -0.8f}, false}}) {
        SCOPED_TRACE(testing::Message() << "rim " << c.local.x << ", " << c.local.y);
        EXPECT_EQ(Engine::Physics2D::OverlapPoint({-10 + c.local.x, c.local.y}) != nullptr, c.hit);
    }
}

TEST_F(MeshGeneratorTest, TheShapeIsDrawnWithItsRimFadingOut) {
    Engine::Result<std::unique_ptr<Engine::RenderSystem>> made =
        Engine::RenderSystem::CreateHeadless(100, 100);
    ASSERT_TRUE(made) << made.error();
    // The render system is a local of the test, so it is destroyed before the fixture's harness it
    // is attached to.
    std::unique_ptr<Engine::RenderSystem> graphics = std::move(*made);
    graphics->Attach(harness.runtime());
    // A four-unit square from (-2, -2) with a two-unit rim; its outer vertices carry 1.5, which fades
    // them out entirely, and the band's alpha runs evenly between.
    MeshGenerator* generator = Make({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}, true);
    generator->rimWidth = 2;
    generator->UserRebuildMesh();
    auto* renderer = generator->gameObject()->AddComponent<Engine::MeshRenderer>();
    renderer->color = Engine::Color::white();
    harness.Step();
    const auto red = [&graphics](float x, float y) {
        const Engine::Result<Engine::Color32> pixel =
            graphics->target().ReadPixel(static_cast<int>(50 + 10 * x), static_cast<int>(50 + 10 * y));
        EXPECT_TRUE(pixel);
        // A failed read gives -1, which would satisfy the upper-bound checks below; the
        // expectation above makes the test fail in that case.
        return pixel ? static_cast<int>(pixel->r) : -1;
    };
    EXPECT_GE(red(0, 0), 250);
    EXPECT_GE(red(-1.8f, 0), 250);
    const int inRim = red(-2.6f, 0); // 0.3 of the band: alpha about 0.7
    EXPECT_GT(inRim, 150);
    EXPECT_LT(inRim, 215);
    // This is 0.8 of the way across the band, so alpha is about 0.2 and red about 51. The next
    // reading, at -4.5, lies past the rim's end at -4 and shows the black background.
    EXPECT_LT(red(-3.6f, 0), 90);
    EXPECT_LE(red(-4.5f, 0), 5);
    // With fading off the same spot in the rim is drawn at full strength, which shows that the
    // band has geometry there and only its alpha was low.
    renderer->fade = false;
    harness.Step();
    EXPECT_GE(red(-3.6f, 0), 250);
}

} // namespace
