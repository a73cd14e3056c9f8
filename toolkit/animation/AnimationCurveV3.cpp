/*
 * Samples three independent curves at one time and packs the results into a vector. The values of
 * the last keys are read on first request and kept in a cache.
 */
#include "toolkit/animation/AnimationCurveV3.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools::Property {
namespace {

// A curve without keys counts as 0, which also avoids indexing with length() - 1.
float LastValue(const Engine::AnimationCurve& curve) {
    return curve.length() > 0 ? curve[curve.length() - 1].value : 0.0f;
}
} // namespace

AnimationCurveV3::AnimationCurveV3() {
    for (Engine::AnimationCurve& curve : _curves) {
        curve = Engine::AnimationCurve({_keyInit, _keyEnd});
    }
}

Engine::Vector3 AnimationCurveV3::Evaluate(float time) const {
    return {_curves[0].Evaluate(time), _curves[1].Evaluate(time), _curves[2].Evaluate(time)};
}

Engine::Vector3 AnimationCurveV3::LastPosition() {
    // Keys changed after the first call do not show until the flag is cleared.
    if (!_isCachedLastPosition) {
        _cachedLastPosition = {LastValue(_curves[0]), LastValue(_curves[1]), LastValue(_curves[2])};
        _isCachedLastPosition = true;
    }
    return _cachedLastPosition;
}

void RegisterAnimationCurveV3() {
    Engine::Reflect<AnimationCurveV3>("AnimationCurveV3").Field("_curves", &AnimationCurveV3::_curves);
}

} // namespace Brambleton::Tools::Property
