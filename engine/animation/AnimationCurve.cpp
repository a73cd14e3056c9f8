/*
 * Evaluates a value over time from keyframes, using cubic Hermite interpolation between
 * neighbouring keys and holding the end values outside them. The keys stay sorted by time, whether
 * they come from a constructor, SetKeys or AddKey. Both AddKey and Evaluate use binary search and
 * depend on that order.
 */
#include "engine/animation/AnimationCurve.hpp"

#include "engine/data/Reflect.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    const float span = to.time - from.time;
    // An infinite tangent on either side makes a step: the earlier value holds until the next key.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent) || span <= 0) {
        return from.value;
    }
    const float s = (time - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes per unit of time, so they are scaled by the span. From value 0 at time 0
    // to 10 at time 2 with flat tangents, time 0.5 gives s = 0.25 and a value of 1.5625.
    return (2 * s3 - 3 * s2 + 1) * from.value + (s3 - 2 * s2 + s) * span * from.outTangent +
           (-2 * s3 + 3 * s2) * to.value + (s3 - s2) * span * to.inTangent;
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // One key avoids dividing by a zero time span.
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe(timeStart, valueStart)});
    }
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe(timeStart, valueStart, 0, slope), Keyframe(timeEnd, valueEnd, slope, 0)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe(timeStart, valueStart)});
    }
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return EaseInOut(timeStart, value, timeEnd, value);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    // Unlike AddKey, this accepts keys at equal times and keeps their given order, which allows a
    // sudden jump.
    std::stable_sort(keys_.begin(), keys_.end(), EarlierKey);
}

// Returns the new key's index, or -1 with nothing changed when a key already has that time. Adding
// 1.5 to keys at 0, 1 and 2 returns 2, and the key at 2 moves to index 3.
int AnimationCurve::AddKey(Keyframe key) {
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierKey);
    if (at != keys_.end() && at->time == key.time) {
        return -1;
    }
    const auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0;
    }
    if (time <= keys_.front().time) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // The checks above leave a time strictly between the first and last keys, so both neighbours
    // exist. With keys at 0, 1, 1 and 2, time 1 starts from the second key at 1.
    const auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                        [](float at, const Keyframe& key) { return at < key.time; });
    return Hermite(*(after - 1), *after, time);
}

void RegisterAnimationCurve() {
    Reflect<Keyframe>("Keyframe")
        .Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent);
    // Keys are set through SetKeys, so loaded data may list them in any order.
    Reflect<AnimationCurve>("AnimationCurve")
        .Property("keys", &AnimationCurve::keys, &AnimationCurve::SetKeys);
}

} // namespace Engine
