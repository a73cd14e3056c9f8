#include "toolkit/core/misc/MinMaxSlider.hpp"

#include "engine/core/Random.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/math/Mathf.hpp"

namespace Brambleton::Tools {

float MinMaxSlider::Random() const {
    return Engine::Random::Range(min, max);
}

float MinMaxSlider::Evaluate(float t) const {
    return min + Engine::Mathf::Clamp01(t) * (max - min);
}

float MinMaxSlider::NormalizedValue(float t) const {
    // The ends must differ, as their distance is the divisor. With ends 0 and 10, 2.5 gives 0.25,
    // or 0.75 reversed; 12 gives 1.2, since nothing is clamped.
    const float normalized = (t - limitMin) / (limitMax - limitMin);
    return reverseSlider ? 1.0f - normalized : normalized;
}

void RegisterMinMaxSlider() {
    Engine::Reflect<MinMaxSlider>("MinMaxSlider")
        .Field("limitMin", &MinMaxSlider::limitMin)
        .Field("limitMax", &MinMaxSlider::limitMax)
        .Field("min", &MinMaxSlider::min)
        .Field("max", &MinMaxSlider::max)
        .Field("reverseSlider", &MinMaxSlider::reverseSlider);
}

} // namespace Brambleton::Tools
