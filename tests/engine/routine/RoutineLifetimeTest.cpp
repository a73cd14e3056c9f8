// What a routine's wait may do to the scheduler while it is checked: start many routines, stop itself.

#include "engine/data/Reflect.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/routine/RoutineScheduler.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"

#include <gtest/gtest.h>

namespace {

class Starter : public Engine::Component {
public:
    int started = 0;
    int resumed = 0;

    static Engine::Routine Idle() { co_await Engine::NextFrame{}; }

    // Checked in the routine phase, its condition starts more routines than the table has room for.
    Engine::Routine Crowd() {
        int checks = 0;
        Engine::WaitUntil crowded{[this, &checks] {
            if (checks++ == 0) {
                return false; // the first check is the await itself
            }
            for (; started < 1000; ++started) {
                StartCoroutine(Idle());
            }
            return true;
        }};
        co_await crowded;
        ++resumed;
    }
};

const auto registration = Engine::Reflect<Starter>("RoutineLifetimeStarter").Base<Engine::Component>();

// Under the address sanitizer this read freed memory when the table grew inside the condition.
TEST(RoutineLifetimeTest, AConditionThatGrowsTheRoutineTableIsSafe) {
    Engine::Harness harness;
    auto* host = Engine::GameObject::Create("Host")->AddComponent<Starter>();
    host->StartCoroutine(host->Crowd());
    harness.Step(3);
    EXPECT_EQ(host->started, 1000);
    EXPECT_EQ(host->resumed, 1);
}

} // namespace
