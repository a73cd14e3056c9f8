/*
 * Implements the random, tolerance and angle helpers; the angle maths runs in radians and is
 * converted at the edges.
 */
#include "toolkit/core/extensions/VectorExtensions.hpp"

#include "engine/core/Random.hpp"
#include "engine/math/Mathf.hpp"

#include <cmath>

namespace Brambleton::Tools::Extensions {

Engine::Vector3 RandomRange(Engine::Vector3 a, Engine::Vector3 b) {
    // Braced values are evaluated left to right, so the draws go x, y, z; another order would give
    // different points for the same seed.
    return {Engine::Random::Range(a.x, b.x), Engine::Random::Range(a.y, b.y),
            Engine::Random::Range(a.z, b.z)};
}

Engine::Vector2 RandomRange(Engine::Vector2 a, Engine::Vector2 b) {
    return {Engine::Random::Range(a.x, b.x), Engine::Random::Range(a.y, b.y)};
}

bool Approximate(Engine::Vector3 a, Engine::Vector3 b, float epsilon) {
    // The bound is inclusive, so an epsilon of 0 still accepts identical vectors.
    return Engine::Vector3::Distance(a, b) <= epsilon;
}

bool Approximate(Engine::Vector2 a, Engine::Vector2 b, float epsilon) {
    return Engine::Vector2::Distance(a, b) <= epsilon;
}

Engine::Vector2 Rotate(Engine::Vector2 v, float angle) {
    const float radians = angle * Engine::Mathf::Deg2Rad;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    // Rotating (1, 0) by 90 degrees gives (0, 1), up to rounding.
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

float LocalAngle(Engine::Vector2 v) {
    return LocalAngleRad(v) * Engine::Mathf::Rad2Deg;
}

float LocalAngleRad(Engine::Vector2 v) {
    // The result lies between -pi and pi: (0, -1) gives -pi / 2, not 3 * pi / 2.
    return std::atan2(v.y, v.x);
}

} // namespace Brambleton::Tools::Extensions
