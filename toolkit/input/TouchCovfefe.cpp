/*
 * Plays short procedural effects on the object's rotation, scale or position, computed around the
 * pose recorded in Awake. StartCase picks the routine slot for the effect's movement, stops what
 * runs there and starts LocalUpdate, which calls Step once a frame until the effect's time is used
 * up. Effects of different movements can therefore run together, while two of the same movement
 * replace one another. Awake must run before anything else here, since both Step and Stop write
 * the recorded pose.
 */
#include "toolkit/input/TouchCovfefe.hpp"

#include "toolkit/core/routine/CoroutineHolder.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/Transform.hpp"

#include <cmath>
#include <numbers>

namespace Brambleton::Tools {
namespace {
using Self = TouchCovfefe;
using EMovement = TouchCovfefe::EMovement;

// Base 2.7, not e: the authored effects were tuned with it.
float BounceFactor(float t, int q) {
    // The factor is 1 at t = 0 and fades to about 0.007 at t = 1, so a bounce starts at its target
    // and settles towards its origin. The t * t makes the swings quicken.
    return std::pow(2.7f, t / -0.2f) * std::cos(10.0f * static_cast<float>(q) * t * t);
}

float DecayingSine(float t, int q) {
    // Zero at both ends, with q full swings between them. For q = 1 it gives 0.75 at t = 0.25 and
    // -0.25 at t = 0.75.
    return (1.0f - t) * std::sin(2.0f * std::numbers::pi_v<float> * static_cast<float>(q) * t);
}

} // namespace

void TouchCovfefe::Awake() {
    Engine::Transform* placed = transform();
    // Only the z angle is kept; Stop and Step write x and y angles of zero.
    _initialOrientation = placed->eulerAngles().z;
    _initialPosition = placed->localPosition();
    _initialScale = placed->localScale();
    _waitYield = Engine::WaitForEndOfFrame{};
    if (startOnAwake) {
        // If several entries share a movement, the last one wins, as each start replaces the
        // routine before it.
        for (const Data& data : effects) {
            StartCase(data);
        }
    }
}

void TouchCovfefe::OnEnable() {
    Stop();
}

void TouchCovfefe::StartCase(int caseID) {
    if (caseID < 0 || caseID >= static_cast<int>(effects.size())) {
        Engine::Log::Error("TouchCovfefe on '" + gameObject()->name() + "': no effect " +
                           std::to_string(caseID));
        return;
    }
    StartCase(effects[static_cast<std::size_t>(caseID)]);
}

void TouchCovfefe::StartCase(const Data& data) {
    // Null for a movement value outside the three known ones; such an effect is ignored.
    Engine::RoutineHandle* slot = Slot(data.movement);
    if (slot == nullptr) {
        return;
    }
    CoroutineHolder* holder = CoroutineHolder::Instance();
    if (holder == nullptr) {
        return;
    }
    // Two routines on one slot would write the same part of the transform every frame. The
    // replacement computes from the recorded pose, not the current one, so repeated starts do not
    // drift.
    if (slot->IsRunning()) {
        holder->StopCoroutine(*slot);
    }
    // The routine runs up to its first wait at once; the slot is written after it, as the handle is known
    // only then.
    *slot = CoroutineHolder::HoldCoroutine(LocalUpdate(*this, data), this);
}

void TouchCovfefe::Stop() {
    Engine::Transform* placed = transform();
    placed->SetRotation(Engine::Quaternion::Euler({0, 0, _initialOrientation}));
    placed->SetLocalScale(_initialScale);
    placed->SetLocalPosition(_initialPosition);
}

Engine::RoutineHandle TouchCovfefe::GetRoutine(EMovement movement) const {
    switch (movement) {
    case EMovement::translation:
        return _positionRoutine;
    case EMovement::rotation:
        return _rotationRoutine;
    case EMovement::scale:
        return _scaleRoutine;
    }
    return {};
}

void TouchCovfefe::SetRoutine(EMovement movement, Engine::RoutineHandle handle) {
    if (Engine::RoutineHandle* slot = Slot(movement)) {
        *slot = handle;
    }
}

// Points into this component, so the caller can replace the handle in place.
Engine::RoutineHandle* TouchCovfefe::Slot(EMovement movement) {
    switch (movement) {
    case EMovement::translation:
        return &_positionRoutine;
    case EMovement::rotation:
        return &_rotationRoutine;
    case EMovement::scale:
        return &_scaleRoutine;
    }
    return nullptr;
}

float TouchCovfefe::Bounce(float from, float to, float time, int mouvements) {
    return from + (to - from) * BounceFactor(time, mouvements);
}

float TouchCovfefe::FullControle(float from, float to, float time, int movements) {
    return from + (to - from) * DecayingSine(time, movements);
}

void TouchCovfefe::BounceRef(Engine::Vector3 from, Engine::Vector3 to, float time, int mouvements,
                             Engine::Vector3& result) {
    result = from + (to - from) * BounceFactor(time, mouvements);
}

void TouchCovfefe::FullControleRef(Engine::Vector3 from, Engine::Vector3 to, float time, int movements,
                                   Engine::Vector3& result) {
    result = from + (to - from) * DecayingSine(time, movements);
}

// Applies the effect's pose for one moment. The result depends only on elapsed and the recorded
// pose, never on the previous step. The targets are absolute values, not offsets: an initial scale
// of 1 with a target of 1.2 and one swing reaches 1.15 a quarter of the way through and 0.95 at
// three quarters.
void TouchCovfefe::Step(const Data& data, float elapsed) {
    Engine::Transform* placed = transform();
    const bool over = elapsed > data.time;
    // A duration of zero or less would otherwise divide by zero or give a negative t.
    const float t = data.time > 0 ? elapsed / data.time : 1.0f;
    switch (data.movement) {
    case EMovement::rotation: {
        // From 0 towards 30 degrees with movementQt 1, the angle is 30 at t = 0 and about -2 at t
        // = 0.5.
        const float angle =
            over ? _initialOrientation : Bounce(_initialOrientation, data.valueMaxF, t, data.movementQt);
        placed->SetRotation(Engine::Quaternion::Euler({0, 0, angle}));
        break;
    }
    case EMovement::scale:
        if (over) {
            placed->SetLocalScale(_initialScale);
        } else {
            // The target takes the object's own z, so z does not move. The shared scratch vector
            // is read straight after it is written, with no wait between, so scale and translation
            // effects cannot mix their values.
            FullControleRef(_initialScale, {data.valueMax.x, data.valueMax.y, _initialScale.z}, t,
                            data.movementQt, _reusableVector);
            placed->SetLocalScale(_reusableVector);
        }
        break;
    case EMovement::translation:
        if (over) {
            placed->SetLocalPosition(_initialPosition);
        } else {
            BounceRef(_initialPosition, {data.valueMax.x, data.valueMax.y, _initialPosition.z}, t,
                      data.movementQt, _reusableVector);
            placed->SetLocalPosition(_reusableVector);
        }
        break;
    }
}

// Data is taken by value, so the coroutine keeps its own copy across waits and later edits to the
// effects list cannot affect it.
Engine::Routine TouchCovfefe::LocalUpdate(TouchCovfefe& effect, Data data) {
    float elapsed = 0;
    while (true) {
        elapsed += Engine::Time::deltaTime();
        effect.Step(data, elapsed);
        co_await effect._waitYield;
        // Tested after the step, so the frame that passes the end is still applied. With a time of
        // 1 and frames of 0.4, the steps are at 0.4, 0.8 and 1.2, and the last restores the
        // recorded pose.
        if (elapsed >= data.time) {
            co_return;
        }
    }
}

void RegisterTouchCovfefe() {
    Engine::RegisterEnum<EMovement>({{"rotation", EMovement::rotation},
                                     {"scale", EMovement::scale},
                                     {"translation", EMovement::translation}});
    Engine::Reflect<Self::Data>("TouchCovfefe.Data")
        .Field("movement", &Self::Data::movement)
        .Field("valueMax", &Self::Data::valueMax)
        .Field("valueMaxF", &Self::Data::valueMaxF)
        .Field("time", &Self::Data::time)
        .Field("movementQt", &Self::Data::movementQt);
    // StartCase is overloaded, so the cast selects the version taking an index.
    Engine::Reflect<Self>("TouchCovfefe")
        .Base<Engine::Component>()
        .Field("effects", &Self::effects)
        .Field("startOnAwake", &Self::startOnAwake)
        .Method("StartCase", static_cast<void (Self::*)(int)>(&Self::StartCase))
        .Method("Stop", &Self::Stop);
}

} // namespace Brambleton::Tools
