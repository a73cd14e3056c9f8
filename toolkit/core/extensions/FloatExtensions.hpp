#pragma once
// Comparison of floats with an explicit tolerance.

#include <cmath>

namespace Brambleton::Tools::Extensions {

// True when equal, or when the absolute difference is strictly below diff.
inline bool NearlyEquals(float value1, float value2, float diff) {
    return value1 == value2 || std::fabs(value1 - value2) < diff;
}

} // namespace Brambleton::Tools::Extensions
