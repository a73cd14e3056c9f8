#pragma once
// Three keyframe curves, for x, y and z, sampled together as one vector.

#include "engine/animation/AnimationCurve.hpp"
#include "engine/math/Vector3.hpp"

#include <array>

namespace Brambleton::Tools::Property {

class AnimationCurveV3 {
public:
    // A key at time 0 with value 0 and one at time 1 with value 1, flat tangents.
    static inline const Engine::Keyframe _keyInit{0, 0};
    static inline const Engine::Keyframe _keyEnd{1, 1};

    // Each curve rises from 0 to 1 over the normalised time.
    AnimationCurveV3();

    std::array<Engine::AnimationCurve, 3> _curves;
    Engine::Vector3 _cachedLastPosition;
    bool _isCachedLastPosition = false;

    Engine::AnimationCurve& x() { return _curves[0]; }
    Engine::AnimationCurve& y() { return _curves[1]; }
    Engine::AnimationCurve& z() { return _curves[2]; }

    Engine::Vector3 Evaluate(float time) const;
    // The value of each curve's last key; worked out once, then kept.
    Engine::Vector3 LastPosition();
};

} // namespace Brambleton::Tools::Property
