#pragma once
// Turns a closed outline of 2D points (local space, counter-clockwise) into a flat mesh by ear clipping,
// optionally with a rim: a band of constant width around the outline whose vertices carry a fade value
// in the second texture coordinates, for a soft edge. It can also give the object a 2D edge or polygon
// collider along the outline (or the rim) or a 3D mesh collider made from the mesh.

#include "engine/core/Ref.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/scene/Component.hpp"

#include <cstdint>
#include <vector>

namespace Brambleton::Tools::PlanarMeshGenerator {

class MeshGenerator : public Engine::Component {
public:
    struct ClippingElem {
        Engine::Vector3 pt;
        std::int32_t ind = 0;
    };

    // Counter-clockwise; fewer than 3 points are replaced by a default triangle.
    std::vector<Engine::Vector2> points;
    Engine::Ref<Engine::MeshFilter> meshFilter;
    // Copies of the object share the one mesh, which is rebuilt in place.
    bool linkedToClones = false;
    bool wasLinkedToClones = true;
    bool generateRim = false;
    float rimWidth = 0.7f;
    float rimFadeModifier = 1.5f;
    // The polygon points first (z = 0), then the rim's.
    std::vector<Engine::Vector3> vertices;
    std::vector<std::int32_t> tris;
    // (0, 0) for polygon points, (rimFadeModifier, 0) for rim vertices.
    std::vector<Engine::Vector2> rimUV;
    std::int32_t numOfPolygonPointsOnLastMesh = 0;

    // True when it rebuilt the mesh.
    bool Setup();
    void UserRebuildMesh();
    void Reset();
    void BuildMesh();
    // Triangles of a counter-clockwise outline; none for a clockwise one; for a self-crossing one, those
    // found before no ear was left.
    static std::vector<std::int32_t> EarClipping(const std::vector<Engine::Vector3>& pts);
    void GenerateRimMesh();
    void GenerateRimAtInteriorAngle(int prevInd, int curInd, Engine::Vector3 cur, Engine::Vector3 toPrev,
                                    Engine::Vector3 toNext, float angle);
    void GenerateRimAtExteriorAngle(int prevInd, int curInd, Engine::Vector3 cur, Engine::Vector3 toPrev,
                                    Engine::Vector3 toNext);
    // Degrees, negative for a left turn from a to b when n is (0, 0, -1); only x and y of a and b count.
    static float SignedAngleBetween(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 n);
    // Inside or on the edges A-B and A-C; the edge B-C counts as outside.
    static bool PointInTri2(Engine::Vector3 A, Engine::Vector3 B, Engine::Vector3 C, Engine::Vector3 P);

    Engine::MeshFilter* GetMeshFilter();
    // The indices are not used: the collider follows the whole outline, or the rim when there is one.
    void AddEdgeCollider(int startInd, int endInd);
    void AddPolygonCollider();
    void GenerateMeshCollider();

protected:
    void OnEnable() override;

private:
    // The (x, y) of the outline's vertices, or of the rim's when the last build made one.
    std::vector<Engine::Vector2> ColliderPoints() const;
    bool CanAddCollider2D(const char* kind) const;
};

} // namespace Brambleton::Tools::PlanarMeshGenerator
