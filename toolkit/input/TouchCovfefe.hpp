#pragma once
// The wobble of a touched object: a short procedural animation of its rotation, scale or local position
// that starts from a peak and settles back to the rest pose. One effect per movement kind runs at a time,
// started by index from a scene-wired callback, or all at once when the object is created.

#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/scene/Component.hpp"

#include <cstdint>
#include <vector>

namespace Brambleton::Tools {

class TouchCovfefe : public Engine::Component {
public:
    enum class EMovement : std::int32_t { rotation = 0, scale = 1, translation = 2 };

    // One effect.
    struct Data {
        EMovement movement = EMovement::rotation;
        // Peak local scale (scale) or peak local position (translation), x and y.
        Engine::Vector2 valueMax;
        // Peak z angle in degrees (rotation).
        float valueMaxF = 0;
        // Duration in seconds.
        float time = 0;
        // How many times it swings.
        std::int32_t movementQt = 0;
    };

    // The rest pose, taken when the object is created.
    float _initialOrientation = 0;
    Engine::Vector3 _initialPosition;
    Engine::Vector3 _initialScale{1, 1, 1};
    Engine::WaitForEndOfFrame _waitYield;
    Engine::RoutineHandle _positionRoutine;
    Engine::RoutineHandle _rotationRoutine;
    Engine::RoutineHandle _scaleRoutine;
    std::vector<Data> effects;
    bool startOnAwake = false;
    Engine::Vector3 _reusableVector;

    // Starts effects[caseID]; an index outside the list is logged and ignored.
    void StartCase(int caseID);
    // Replaces the running effect of the same kind with this one.
    void StartCase(const Data& data);
    // Puts the rest pose back; running effects go on until their time is over.
    void Stop();

    // The running routine of a kind; any other kind reads none and writes nothing.
    Engine::RoutineHandle GetRoutine(EMovement movement) const;
    void SetRoutine(EMovement movement, Engine::RoutineHandle handle);

    // from + (to - from) x 2.7^(t / -0.2) x cos(10 q t^2): a jump to the peak that rings down.
    static float Bounce(float from, float to, float time, int mouvements);
    // from + (to - from) x (1 - t) x sin(2 pi q t): q swings about `from` that shrink to nothing.
    static float FullControle(float from, float to, float time, int movements);
    static void BounceRef(Engine::Vector3 from, Engine::Vector3 to, float time, int mouvements,
                          Engine::Vector3& result);
    static void FullControleRef(Engine::Vector3 from, Engine::Vector3 to, float time, int movements,
                                Engine::Vector3& result);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // Runs on the routine holder with the component as its owner.
    static Engine::Routine LocalUpdate(TouchCovfefe& effect, Data data);
    // The pose of `data` after `elapsed` seconds; past its time, the rest pose.
    void Step(const Data& data, float elapsed);
    Engine::RoutineHandle* Slot(EMovement movement);
};

} // namespace Brambleton::Tools
