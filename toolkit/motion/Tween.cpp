/*
 * Computes easing and Bezier values from a progress clamped to 0..1, either directly for a given t
 * or over time as coroutines. A timed form picks a curve function of one common shape and hands it
 * to one of three stepping rules, which advance progress by frame time, pass the curve's value to
 * the callback and wait a frame. The rules differ in whether the step comes before or after the
 * callback, and so in which end values are delivered. Progress lives in each coroutine's own
 * frame, so tweens running together do not affect one another.
 */
#include "toolkit/motion/Tween.hpp"

#include "engine/runtime/Time.hpp"

#include <algorithm>

namespace Brambleton::Utils {
namespace {

float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

// The symmetric S-shaped curve u^2 / (u^2 + (1 - u)^2).
float S(float u) {
    // For u in 0..1 the sum below is at least 0.5, so the division is always defined; u = 0.25
    // gives 0.0625 / 0.625 = 0.1.
    const float rising = u * u;
    const float falling = (1 - u) * (1 - u);
    return rising / (rising + falling);
}

// The curve meets `from` at u = 0 and `to` at u = 1, while ctrl only pulls it: with both ends 0
// and ctrl 1, the middle is 0.5.
float CubicPoints(float from, float to, float ctrl, float u) {
    return (1 - u) * (1 - u) * from + 2 * u * (1 - u) * ctrl + u * u * to;
}

template <typename V>
V QuadraticPoints(V from, V to, V ctrlFrom, V ctrlTo, float u) {
    // The four weights add up to 1, so equal points give that same point back for floats and
    // vectors alike.
    const float s = 1 - u;
    return from * (s * s * s) + ctrlFrom * (3 * u * s * s) + ctrlTo * (3 * u * u * s) + to * (u * u * u);
}

// The share of the duration that this frame covers: 0.02 s of a 0.5 s tween is 0.04. The duration
// must be positive, as a negative one moves progress away from the end the loops wait for.
float Step(float duration) {
    return Engine::Time::deltaTime() / duration;
}

// Curves in the shape the stepping rules take: (from, to, a, b, p).
float RangedS(float from, float to, float, float, float p) {
    return from + S(p) * (to - from);
}
float Linear(float from, float to, float, float, float p) {
    return (1 - p) * from + p * to;
}
float Cubic(float from, float to, float ctrl, float, float p) {
    return CubicPoints(from, to, ctrl, p);
}
// The three-point curve with both ends 0 and its control point at 2, which peaks at exactly 1 when
// p = 0.5.
float UnitCubic(float, float, float, float, float p) {
    return 4 * p * (1 - p);
}
float Quadratic(float from, float to, float ctrlFrom, float ctrlTo, float p) {
    return QuadraticPoints(from, to, ctrlFrom, ctrlTo, p);
}
// The four-point curve with both ends 0 and control points 1 and -1: about 0.28 at p = 0.25, 0 at
// 0.5 and -0.28 at 0.75.
float UnitQuadratic(float, float, float, float, float p) {
    return 3 * p * (1 - p) * (1 - p) - 3 * p * p * (1 - p);
}

} // namespace

float Tween::EasyOut(float min, float max, float t) {
    return min + (max - min) * S(Clamp01(t));
}
float Tween::EasyOut(float t) {
    return S(Clamp01(t));
}
float Tween::Bezier_Linear(float from, float to, float t) {
    return Linear(from, to, 0, 0, Clamp01(t));
}
float Tween::Bezier_Linear(float t) {
    return Clamp01(t);
}
float Tween::Bezier_Cubic(float from, float to, float ctrl, float t) {
    return CubicPoints(from, to, ctrl, Clamp01(t));
}
float Tween::Bezier_Cubic(float t) {
    return UnitCubic(0, 0, 0, 0, Clamp01(t));
}

float Tween::Bezier_Quadratic(float from, float to, float ctrl_from, float ctrl_to, float t) {
    return QuadraticPoints(from, to, ctrl_from, ctrl_to, Clamp01(t));
}

Engine::Vector3 Tween::Bezier_Quadratic(Engine::Vector3 from, Engine::Vector3 to, Engine::Vector3 ctrl_from,
                                        Engine::Vector3 ctrl_to, float t) {
    return QuadraticPoints(from, to, ctrl_from, ctrl_to, Clamp01(t));
}

Engine::Vector2 Tween::Bezier_Quadratic(Engine::Vector2 from, Engine::Vector2 to, Engine::Vector2 ctrl_from,
                                        Engine::Vector2 ctrl_to, float t) {
    return QuadraticPoints(from, to, ctrl_from, ctrl_to, Clamp01(t));
}

// The ends are fixed at 0 and 1, so their terms shrink to u cubed; controls of 1/3 and 2/3 make
// the result equal to u.
float Tween::Bezier_Quadratic(float ctrl_from, float ctrl_to, float t) {
    const float u = Clamp01(t);
    return u * u * u + 3 * u * (1 - u) * (1 - u) * ctrl_from + 3 * u * u * (1 - u) * ctrl_to;
}

float Tween::Bezier_Quadratic(float t) {
    return UnitQuadratic(0, 0, 0, 0, Clamp01(t));
}

float Tween::InQuad(float t, float control) {
    const float s = 1 - Clamp01(t);
    // At t = 0 this is 1 / control, so it starts at 1 only for a control of 1, where t = 0.5 gives
    // 0.25 / 0.75 = 1/3. A control above 0.25 keeps the divisor positive.
    return s * s / (s * s + control - s);
}

float Tween::OutQuad(float t, float control) {
    return 1 - InQuad(t, control);
}

Engine::Routine Tween::EasyOut(float duration, OnGoing eventOnGoing, OnEnd eventEnd) {
    return Rising(RangedS, 0, 1, duration, std::move(eventOnGoing), std::move(eventEnd));
}

Engine::Routine Tween::EasyOut(float min, float max, float duration, OnGoing eventOnGoing, OnEnd eventEnd) {
    return Rising(RangedS, min, max, duration, std::move(eventOnGoing), std::move(eventEnd));
}

// Uses the same S curve as EasyOut but runs its progress backwards, so the values go from 1 down
// to 0.
Engine::Routine Tween::EasyIn(float duration, OnGoing eventOnGoing, OnEnd eventEnd) {
    return Falling(RangedS, 0, 1, duration, std::move(eventOnGoing), std::move(eventEnd));
}

Engine::Routine Tween::EasyIn(float min, float max, float duration, OnGoing eventOnGoing, OnEnd eventEnd) {
    return Falling(RangedS, min, max, duration, std::move(eventOnGoing), std::move(eventEnd));
}

Engine::Routine Tween::Bezier_Linear(float from, float to, float duration, OnGoing eventOnGoing,
                                     OnEnd eventEnd) {
    return CallThenStep(Linear, from, to, 0, 0, duration, std::move(eventOnGoing), std::move(eventEnd));
}

Engine::Routine Tween::Bezier_Linear(float duration, OnGoing eventOnGoing, OnEnd eventEnd) {
    return CallThenStep(Linear, 0, 1, 0, 0, duration, std::move(eventOnGoing), std::move(eventEnd));
}

Engine::Routine Tween::Bezier_Cubic(float from, float to, float controlPoint, float duration,
                                    OnGoing eventOnGoing, OnEnd eventEnd) {
    return CallThenStep(Cubic, from, to, controlPoint, 0, duration, std::move(eventOnGoing),
                        std::move(eventEnd));
}

Engine::Routine Tween::Bezier_Cubic(float duration, OnGoing eventOnGoing, OnEnd eventEnd) {
    return CallThenStep(UnitCubic, 0, 0, 0, 0, duration, std::move(eventOnGoing), std::move(eventEnd));
}

Engine::Routine Tween::Bezier_Quadratic(float from, float to, float ctrl_from, float ctrl_to, float duration,
                                        OnGoing eventOnGoing, OnEnd eventEnd) {
    return CallThenStep(Quadratic, from, to, ctrl_from, ctrl_to, duration, std::move(eventOnGoing),
                        std::move(eventEnd));
}

Engine::Routine Tween::Bezier_Quadratic(float duration, OnGoing eventOnGoing, OnEnd eventEnd) {
    return CallThenStep(UnitQuadratic, 0, 0, 0, 0, duration, std::move(eventOnGoing), std::move(eventEnd));
}

// The callbacks are taken by value because the coroutine keeps its parameters across frames, after
// the caller's own objects may be gone.
Engine::Routine Tween::Rising(Curve curve, float from, float to, float duration, OnGoing onGoing,
                              OnEnd onEnd) {
    float progress = 0;
    while (true) {
        progress += Step(duration);
        onGoing(curve(from, to, 0, 0, Clamp01(progress)));
        co_await Engine::NextFrame{};
        // The test is strictly above 1: with steps of 0.25 the progress 1.0 goes round once more,
        // and the clamped end value is delivered twice.
        if (progress > 1) {
            break;
        }
    }
    // The end callback may be left out, and calling an empty std::function would throw; onGoing
    // has no such test and must be set.
    if (onEnd) {
        onEnd();
    }
}

Engine::Routine Tween::Falling(Curve curve, float from, float to, float duration, OnGoing onGoing,
                               OnEnd onEnd) {
    float progress = 1;
    while (true) {
        progress -= Step(duration);
        onGoing(curve(from, to, 0, 0, Clamp01(progress)));
        co_await Engine::NextFrame{};
        // Reaching exactly 0 is enough here: steps of 0.25 deliver progress 0.75, 0.5, 0.25 and 0,
        // then stop after the wait.
        if (progress <= 0) {
            break;
        }
    }
    if (onEnd) {
        onEnd();
    }
}

Engine::Routine Tween::CallThenStep(Curve curve, float from, float to, float a, float b, float duration,
                                    OnGoing onGoing, OnEnd onEnd) {
    float progress = 0;
    while (true) {
        // Calling before stepping delivers progress 0 first; steps of 0.25 give 0, 0.25, 0.5 and
        // 0.75, and the loop ends once progress is 1.
        onGoing(curve(from, to, a, b, Clamp01(progress)));
        progress += Step(duration);
        co_await Engine::NextFrame{};
        if (progress >= 1) {
            break;
        }
    }
    if (onEnd) {
        onEnd();
    }
}

} // namespace Brambleton::Utils
