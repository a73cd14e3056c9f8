#pragma once
// Point tests against outlines given in a collider's local space and placed in the world by its matrix;
// the world is seen along z, so only x and y count.

#include "engine/math/Matrix4x4.hpp"
#include "engine/math/Vector2.hpp"

#include <span>

namespace Engine::Geometry2D {

// Points this close to an outline count as on it, so shared edges and exact boundaries hit.
inline constexpr float kContactSlop = 1e-4f;

Vector2 ToWorld(const Matrix4x4& localToWorld, Vector2 local);
float DistanceToSegment(Vector2 point, Vector2 a, Vector2 b);

// Even-odd rule for the closed outline (offset + points[i]); concave outlines work, the outline itself
// belongs to the inside.
bool PolygonContains(const Matrix4x4& localToWorld, Vector2 offset, std::span<const Vector2> points,
                     Vector2 point);
// Distance from point to the open polyline (offset + points[i]); infinite without points.
float DistanceToPolyline(const Matrix4x4& localToWorld, Vector2 offset, std::span<const Vector2> points,
                         Vector2 point);

} // namespace Engine::Geometry2D
