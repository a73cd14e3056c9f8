/*
 * Plays a one-second timeline from a scene file and checks when its activation track and its
 * signals take effect. Activating the inactive Outro object starts playback, the harness moves
 * time on in fixed steps, and signals reach OutroListener through its reflected Hear method. The
 * time is never read; it shows only in Confetti's active state and in the values heard.
 */
#include "engine/timeline/TimelinePlayer.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "support/TempContent.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Notes when the outro's signals reach it.
class OutroListener : public Engine::Component {
public:
    std::vector<float> heard;
    void Hear(float at) { heard.push_back(at); }
};

// Runs before the tests, so that the scene's JSON can name both the component type and the method.
const auto listenerRegistration = Engine::Reflect<OutroListener>("OutroListener")
                                      .Base<Engine::Component>()
                                      .Method("Hear", &OutroListener::Hear);

TEST(TimelinePlayerTest, ActivatingTheObjectPlaysItsTracksAtTheirTimes) {
    TestSupport::TempContent content;
    content.Write("Scenes/Outro.json", R"({"objects": [
        {"name": "Listener", "components": [{"type": "OutroListener"}]},
        {"name": "Confetti", "active": false},
        {"name": "Outro", "active": false, "components": [{"type": "TimelinePlayer", "duration": 1.0,
            "activations": [{"target": "Confetti", "start": 0.25, "end": 0.75}],
            "signals": [{"time": 0, "calls": [{"target": "Listener", "component": "OutroListener", "method": "Hear", "argument": 0}]},
                        {"time": 1.0, "calls": [{"target": "Listener", "component": "OutroListener", "method": "Hear", "argument": 1}]}]}]}]})");
    // A quarter second is exact in binary, so four steps add up to 1.0 without rounding.
    Engine::Harness harness({.content = content.root(), .fixedStep = 0.25f});
    Engine::Result<Engine::Scene*> scene = harness.LoadScene("Scenes/Outro.json");
    ASSERT_TRUE(scene) << scene.error();
    // Roots keep the order of the scene file, which the indexes below rely on.
    const auto& roots = (*scene)->roots();
    auto* listener = roots[0]->GetComponent<OutroListener>();
    Engine::GameObject* confetti = roots[1].get();
    Engine::GameObject* outro = roots[2].get();
    harness.Step(2);
    EXPECT_TRUE(listener->heard.empty()) << "nothing plays while the object is inactive";

    outro->SetActive(true);
    // The signal at time 0 fires within SetActive, before any step.
    EXPECT_THAT(listener->heard, ::testing::ElementsAre(0.0f));
    EXPECT_FALSE(confetti->activeSelf());
    // Time reaches 0.25, the track's start.
    harness.Step();
    EXPECT_TRUE(confetti->activeSelf());
    // At 0.75 the target is already off, so the end is exclusive.
    harness.Step(2);
    EXPECT_FALSE(confetti->activeSelf());
    harness.Step();
    EXPECT_THAT(listener->heard, ::testing::ElementsAre(0.0f, 1.0f));
    EXPECT_FALSE(outro->GetComponent<Engine::TimelinePlayer>()->isPlaying());
    // Covers a whole further duration, enough for a looping player to be noticed.
    harness.Step(4);
    EXPECT_EQ(listener->heard.size(), 2u) << "the end fires once";
}

} // namespace
