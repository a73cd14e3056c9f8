#pragma once
// Vector conveniences: random points in a box, tolerance tests, swizzles and 2D angles (degrees unless
// the name says radians; counter-clockwise is positive).

#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"

namespace Brambleton::Tools::Extensions {

// Each coordinate drawn uniformly between the two corresponding coordinates, from the engine's random source.
Engine::Vector3 RandomRange(Engine::Vector3 a, Engine::Vector3 b);
Engine::Vector2 RandomRange(Engine::Vector2 a, Engine::Vector2 b);

// True when the distance is at most epsilon.
bool Approximate(Engine::Vector3 a, Engine::Vector3 b, float epsilon);
bool Approximate(Engine::Vector2 a, Engine::Vector2 b, float epsilon);

inline Engine::Vector2 xy(Engine::Vector3 v) {
    return {v.x, v.y};
}
inline Engine::Vector2 xz(Engine::Vector3 v) {
    return {v.x, v.z};
}
// Overwrite the named coordinates of v.
inline void xy(Engine::Vector3& v, Engine::Vector2 value) {
    v.x = value.x;
    v.y = value.y;
}
inline void xz(Engine::Vector3& v, Engine::Vector2 value) {
    v.x = value.x;
    v.z = value.y;
}
inline void xyz(Engine::Vector3& v, Engine::Vector3 value) {
    v = value;
}
inline void Set(Engine::Vector3& v, float x, float y, float z) {
    v = {x, y, z};
}

// The vector (x, y); v only names the kind.
inline Engine::Vector2 xy(Engine::Vector2, float x, float y) {
    return {x, y};
}

Engine::Vector2 Rotate(Engine::Vector2 v, float angle);
// The direction of v: atan2(y, x).
float LocalAngle(Engine::Vector2 v);
float LocalAngleRad(Engine::Vector2 v);

} // namespace Brambleton::Tools::Extensions
