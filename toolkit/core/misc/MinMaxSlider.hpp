#pragma once
// An authored range [min, max] chosen inside the slider's ends [limitMin, limitMax]; random pitch ranges
// and accepted age ranges use it.

namespace Brambleton::Tools {

class MinMaxSlider {
public:
    float limitMin = 0.0f;
    float limitMax = 0.0f;
    float min = 0.0f;
    float max = 0.0f;
    bool reverseSlider = false;

    // Uniform between min and max, from the engine's random source.
    float Random() const;
    // min + clamp(t, 0, 1) * (max - min).
    float Evaluate(float t) const;
    // Where t lies between the slider's ends, 0 at limitMin and 1 at limitMax; a reversed slider reads
    // from the other end (1 at limitMin).
    float NormalizedValue(float t) const;
};

} // namespace Brambleton::Tools
