#pragma once
// Interpolation curves of a progress value, each also as a timed routine that hands the curve's value
// to a callback every frame. Stateless; all arithmetic in single-precision floats.
//
// The names are the library's own: Bezier_Cubic is the three-point curve, Bezier_Quadratic the
// four-point one.

#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/routine/Routine.hpp"

#include <functional>

namespace Brambleton::Utils {

class Tween {
public:
    using OnGoing = std::function<void(float)>;
    using OnEnd = std::function<void()>;

    static float EasyOut(float min, float max, float t);
    static float EasyOut(float t);
    static float Bezier_Linear(float from, float to, float t);
    static float Bezier_Linear(float t);
    static float Bezier_Cubic(float from, float to, float ctrl, float t);
    static float Bezier_Cubic(float t);
    static float Bezier_Quadratic(float from, float to, float ctrl_from, float ctrl_to, float t);
    static Engine::Vector3 Bezier_Quadratic(Engine::Vector3 from, Engine::Vector3 to,
                                            Engine::Vector3 ctrl_from, Engine::Vector3 ctrl_to, float t);
    static Engine::Vector2 Bezier_Quadratic(Engine::Vector2 from, Engine::Vector2 to,
                                            Engine::Vector2 ctrl_from, Engine::Vector2 ctrl_to, float t);
    static float Bezier_Quadratic(float ctrl_from, float ctrl_to, float t);
    static float Bezier_Quadratic(float t);
    // From 1 at t = 0 to 0 at t = 1.
    static float InQuad(float t, float control = 1);
    // From 0 at t = 0 to 1 at t = 1.
    static float OutQuad(float t, float control = 1);

    // Timed forms: start them on a component of the caller, so they stop with it.
    // Rising: the first value is one frame past the start, the last exactly the end; eventEnd a frame later.
    static Engine::Routine EasyOut(float duration, OnGoing eventOnGoing, OnEnd eventEnd = {});
    static Engine::Routine EasyOut(float min, float max, float duration, OnGoing eventOnGoing,
                                   OnEnd eventEnd = {});
    // Falling: from just below the end down to exactly the start value.
    static Engine::Routine EasyIn(float duration, OnGoing eventOnGoing, OnEnd eventEnd = {});
    static Engine::Routine EasyIn(float min, float max, float duration, OnGoing eventOnGoing,
                                  OnEnd eventEnd = {});
    // Call-then-step: the first value is exactly the start; the value at the end is never delivered, so
    // eventEnd puts the moved thing in its final state.
    static Engine::Routine Bezier_Linear(float from, float to, float duration, OnGoing eventOnGoing,
                                         OnEnd eventEnd = {});
    static Engine::Routine Bezier_Linear(float duration, OnGoing eventOnGoing, OnEnd eventEnd = {});
    static Engine::Routine Bezier_Cubic(float from, float to, float controlPoint, float duration,
                                        OnGoing eventOnGoing, OnEnd eventEnd = {});
    static Engine::Routine Bezier_Cubic(float duration, OnGoing eventOnGoing, OnEnd eventEnd = {});
    static Engine::Routine Bezier_Quadratic(float from, float to, float ctrl_from, float ctrl_to,
                                            float duration, OnGoing eventOnGoing, OnEnd eventEnd = {});
    static Engine::Routine Bezier_Quadratic(float duration, OnGoing eventOnGoing, OnEnd eventEnd = {});

private:
    using Curve = float (*)(float from, float to, float a, float b, float p);
    // The three stepping rules, over a curve of p with up to four fixed parameters.
    static Engine::Routine Rising(Curve curve, float from, float to, float duration, OnGoing onGoing,
                                  OnEnd onEnd);
    static Engine::Routine Falling(Curve curve, float from, float to, float duration, OnGoing onGoing,
                                   OnEnd onEnd);
    static Engine::Routine CallThenStep(Curve curve, float from, float to, float a, float b, float duration,
                                        OnGoing onGoing, OnEnd onEnd);
};

} // namespace Brambleton::Utils
