#pragma once
// A keyframed function of time: keys with tangents, evaluated as cubic Hermite segments and held flat
// before the first and after the last key. Clips animate properties with these; tools shape motion.

#include <vector>

namespace Engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    // Slopes (value per second) arriving at and leaving the key; an infinite one makes a step.
    float inTangent = 0;
    float outTangent = 0;

    Keyframe() = default;
    Keyframe(float time, float value) : time(time), value(value) {}
    Keyframe(float time, float value, float inTangent, float outTangent)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line between the two points.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends, so motion starts and stops gently.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // A copy of the keys in time order (as the property of the engines this API follows); use
    // length() and operator[] to read without copying.
    std::vector<Keyframe> keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_[static_cast<std::size_t>(index)]; }

    // Inserts a key in time order and returns its index; -1 when a key already sits at that time.
    // The (time, value) form gives the key flat tangents.
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    int AddKey(Keyframe key);

    // 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;
};

} // namespace Engine
