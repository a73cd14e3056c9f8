/*
 * Tests interactions, whose entries fire selectors at other controllers, together with the helpers
 * around them. Most tests aim selectors at a shared ProbeController and then compare how long the
 * interaction lives with how long the probe players do. Playing an interaction starts the
 * selectors' targets at once or after a delay, while pausing and aborting travel the same path
 * down to what was started. The registry tests run on their own content and check how one selector
 * can reach many copies of a template.
 */
#include "toolkit/interaction/AnimationEvent.hpp"
#include "toolkit/interaction/Consequence.hpp"
#include "toolkit/interaction/InteractablePrefab.hpp"
#include "toolkit/interaction/InteractionController.hpp"

#include "InteractionProbes.hpp"
#include "support/TempContent.hpp"

#include "engine/data/Instantiate.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Lifecycle.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using Brambleton::Tools::AnimationEvent;
using Brambleton::Tools::Consequence;
using Brambleton::Tools::InteractablePrefab;
using Brambleton::Tools::InteractionContainer;
using Brambleton::Tools::InteractionController;
using Brambleton::Tools::Selector;
using InteractionProbes::ProbeController;
using InteractionProbes::RecordingController;
using testing::ElementsAre;
using testing::IsEmpty;
using PlayType = Selector::PlayType;

namespace {

// Builds a selector that plays the given ids on the target. A positive delay makes it Timed with
// that delay in min; zero or less leaves the default condition, which fires at once. The ids are
// taken by value, so moving them out touches only this copy.
Selector Aim(Brambleton::Tools::Controller<>* target, std::vector<std::string> ids, float delay = 0) {
    Selector selector;
    selector.controller = target;
    if (delay > 0) {
        selector.typeCondition = Selector::Conditions::Timed;
        selector.min = delay;
    }
    for (std::string& id : ids) {
        selector.selectedValues.push_back({std::move(id), PlayType::Play});
    }
    return selector;
}

class InteractionTest : public ::testing::Test {
protected:
    TestSupport::TempContent content;
    Engine::Harness harness{Engine::RuntimeOptions{.content = content.root()}};
    // Both controllers are created after the harness, in declaration order, so the probes exist
    // before a test aims at them.
    ProbeController* probes = MakeProbes();
    InteractionController* interaction = Make("Interaction");

    // The durations are the basis of the expected numbers below: "sound" lasts 2 seconds, "anim"
    // 1, and "loop" has no end.
    static ProbeController* MakeProbes() {
        auto* probes = Engine::GameObject::Create("Probes")->AddComponent<ProbeController>();
        probes->Define({"sound"}, 2.f);
        probes->Define({"anim"}, 1.f);
        probes->Define({"loop"}, -1.f);
        return probes;
    }
    static InteractionController* Make(const std::string& name) {
        return Engine::GameObject::Create(name)->AddComponent<InteractionController>();
    }
    static void AddEntry(InteractionController* controller, const std::string& id,
                         std::vector<Selector> selectors) {
        InteractionContainer entry;
        entry.name.value = id;
        entry.selectors = std::move(selectors);
        controller->resources.push_back(std::move(entry));
    }
    std::size_t Live(InteractionController* controller, const std::string& id) const {
        const auto group = controller->GetPlayers(id);
        return group ? group->size() : 0;
    }
};

// The sound lasts 2 seconds and the other selector waits 3, so the interaction lasts max(2, 3) =
// 3. The 1 second of "anim" is not added to its delay: at 3.05 seconds the interaction is gone
// while "anim" has only just begun.
TEST_F(InteractionTest, AnInteractionLastsAsLongAsItsLongestSelectorOrDelay) {
    AddEntry(interaction, "touch", {Aim(probes, {"sound"}), Aim(probes, {"anim"}, 3.f)});
    interaction->Play(0);
    EXPECT_FLOAT_EQ(interaction->GetLifetime("touch"), 3.f);
    harness.StepSeconds(2.9f);
    EXPECT_EQ(Live(interaction, "touch"), 1u);
    harness.StepSeconds(0.15f);
    EXPECT_EQ(Live(interaction, "touch"), 0u);
    EXPECT_EQ(probes->Live("anim"), 1u);
}

// The -1 of "loop" passes up to the interaction, which then never times out.
TEST_F(InteractionTest, AnInteractionThatStartsSomethingEndlessLoopsUntilAborted) {
    AddEntry(interaction, "touch", {Aim(probes, {"loop"})});
    interaction->Play("touch");
    EXPECT_FLOAT_EQ(interaction->GetLifetime("touch"), -1.f);
    harness.StepSeconds(5.f);
    EXPECT_EQ(Live(interaction, "touch"), 1u);
    interaction->Abort();
    harness.Step();
    EXPECT_EQ(Live(interaction, "touch"), 0u);
    // Release travels down one level per step here: the first step ends the interaction, and the
    // probe it aborted is checked after a second one.
    harness.Step();
    EXPECT_EQ(probes->Live("loop"), 0u);
}

// The inner interaction's 2 seconds do not count for the outer one. "now" has no delay either, so
// it ends on the first step while "ring" is still live, and "later" reports just its 0.5 seconds
// of waiting.
TEST_F(InteractionTest, NestedInteractionsHoldTheOuterOneOnlyByTheirDelay) {
    InteractionController* inner = Make("Inner");
    AddEntry(inner, "ring", {Aim(probes, {"sound"})});
    AddEntry(interaction, "now", {Aim(inner, {"ring"})});
    AddEntry(interaction, "later", {Aim(inner, {"ring"}, 0.5f)});
    interaction->Play(0);
    harness.Step();
    EXPECT_EQ(Live(interaction, "now"), 0u);
    EXPECT_EQ(Live(inner, "ring"), 1u);
    interaction->Play(1);
    EXPECT_FLOAT_EQ(interaction->GetLifetime("later"), 0.5f);
}

// Pausing freezes both the started player and the waiting selector. Three seconds would otherwise
// finish the 2 second sound and the 1 second delay, yet the sound stays live and "anim" has not
// begun. After Resume, 1.1 seconds complete the delay.
TEST_F(InteractionTest, PausingAnInteractionPausesWhatItsSelectorsStarted) {
    AddEntry(interaction, "touch", {Aim(probes, {"sound"}), Aim(probes, {"anim"}, 1.f)});
    interaction->Play(0);
    interaction->Pause();
    harness.StepSeconds(3.f);
    EXPECT_EQ(probes->Live("sound"), 1u);
    EXPECT_EQ(probes->Live("anim"), 0u);
    interaction->Resume();
    harness.StepSeconds(1.1f);
    EXPECT_EQ(probes->Live("anim"), 1u);
    EXPECT_THAT(probes->journal, testing::Contains("pausing:sound"));
}

// With fireEnabled set, the inactive reference blocks the whole entry: no player and no event.
// With it cleared the reference is ignored and the same entry plays. The blocked case runs first,
// so the counts of 0 are not disturbed by a player left over from the other.
TEST_F(InteractionTest, AnEntryWithAnInactiveReferencePlaysNothing) {
    InteractionController* other = Make("Other");
    other->gameObject()->SetActive(false);
    int invoked = 0;
    AddEntry(interaction, "touch", {Aim(probes, {"sound"})});
    InteractionContainer& entry = interaction->resources[0];
    entry.reference = other;
    entry.events.AddListener([&] { ++invoked; });
    for (const bool fireEnabled : {true, false}) {
        entry.fireEnabled = fireEnabled;
        interaction->Play(0);
        EXPECT_EQ(Live(interaction, "touch"), fireEnabled ? 0u : 1u);
        EXPECT_EQ(invoked, fireEnabled ? 0 : 1);
    }
}

// The object's name is held on to, so a later rename of the object does not show. A name set in
// _name comes before the object's own.
TEST_F(InteractionTest, TheNameIsTheAuthoredOneElseTheObjectsKept) {
    EXPECT_EQ(interaction->name(), "Interaction");
    interaction->gameObject()->SetName("Renamed");
    EXPECT_EQ(interaction->name(), "Interaction");
    InteractionController* named = Make("Object");
    named->_name = "Bell";
    EXPECT_EQ(named->name(), "Bell");
}

TEST_F(InteractionTest, FireEventClampsItsIndex) {
    auto* recorder = Engine::GameObject::Create("Recorder")->AddComponent<RecordingController>();
    auto* events = Engine::GameObject::Create("Events")->AddComponent<AnimationEvent>();
    // Firing with an empty list must be harmless: it leaves no call in the recorder, whose list
    // begins with the next one.
    events->FireEvent(0);
    events->onAnimationEvent = {Aim(recorder, {"a"}), Aim(recorder, {"b"}), Aim(recorder, {"c"})};
    // Three selectors give valid indexes 0 to 2, so 5 fires the last, "c", and -1 the first, "a".
    events->FireEvent(5);
    events->FireEvent(-1);
    events->FireAll();
    EXPECT_THAT(recorder->calls, ElementsAre("Play:c", "Play:a", "Play:a", "Play:b", "Play:c"));
}

TEST_F(InteractionTest, ConsequencesSwitchTheirObjects) {
    Engine::GameObject* a = Engine::GameObject::Create("A");
    Engine::GameObject* b = Engine::GameObject::Create("B");
    Consequence consequence;
    // The null sits between two objects on purpose: if Resolve stopped there instead of skipping
    // it, b would keep its old state.
    consequence._gameObjects = {a, nullptr, b};
    consequence._type = Consequence::Etype::GameobjectToDisable;
    consequence.Resolve();
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    consequence._type = Consequence::Etype::GameobjectToEnable;
    consequence.Resolve();
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
}

// The registry is gathered from the content when first asked for, so its files come before any
// interaction exists.
class InteractionRegistryTest : public ::testing::Test {
protected:
    TestSupport::TempContent content;
    Engine::Harness harness{Engine::RuntimeOptions{.content = content.root()}};

    // Writes a template and the registry that lists it by asset path. Both must be in place before
    // GetDefaultData is first called.
    InteractionRegistryTest() {
        content.Write("Templates/Bell.json", R"({"object": {"name": "Bell", "components": [
            {"type": "InteractionController", "resources": [{"name": {"value": "ring"}}]}]}})");
        content.Write("Resources/InteractablePrefab/Registry.json",
                      R"({"type": "InteractablePrefab", "prefabs": [{"asset": "Templates/Bell.json"}]})");
    }
};

TEST_F(InteractionRegistryTest, AGlobalSelectorFiresEveryLiveCopy) {
    InteractablePrefab* registry = InteractablePrefab::GetDefaultData();
    ASSERT_NE(registry, nullptr);
    EXPECT_THAT(registry->GetNames(), ElementsAre("Bell"));
    InteractionController* bell = registry->GetPrefabInteraction("Bell");
    ASSERT_NE(bell, nullptr);

    auto* probes = Engine::GameObject::Create("Probes")->AddComponent<ProbeController>();
    probes->Define({"ding"});
    // The template is changed before it is copied, so the copies carry this selector and ring the
    // same probe.
    bell->resources[0].selectors = {Aim(probes, {"ding"})};
    Engine::GameObject* first = Engine::Instantiate(*bell->gameObject());
    Engine::Instantiate(*bell->gameObject());
    // This third copy is destroyed straight away and must drop out of the registry, leaving two.
    // The template itself is not counted either.
    Engine::DestroyImmediate(Engine::Instantiate(*bell->gameObject()));
    ASSERT_EQ(registry->GetTriggerInteraction("Bell")->size(), 2u);

    // The selector points at the first copy alone, but useGlobal makes it fire each live copy
    // registered under that name, hence two dings for one Fire.
    Selector global = Aim(first->GetComponent<InteractionController>(), {"ring"});
    global.useGlobal = true;
    global.Fire();
    EXPECT_THAT(probes->journal, ElementsAre("play:ding", "play:ding"));
}

TEST_F(InteractionRegistryTest, TwoTemplatesOfOneNameLoseTheirRegistrations) {
    InteractablePrefab* registry = InteractablePrefab::GetDefaultData();
    ASSERT_NE(registry, nullptr);
    // Listing the same template twice is enough to make the name "Bell" ambiguous.
    registry->prefabs.push_back(registry->prefabs.front());
    Engine::GameObject* copy = Engine::Instantiate(*registry->GetPrefabInteraction("Bell")->gameObject());
    // Registering by hand does not help either: the name is still listed, once, but its group
    // stays empty, so a global selector would find nobody to fire.
    registry->Register(copy->GetComponent<InteractionController>());
    EXPECT_THAT(registry->GetNames(), ElementsAre("Bell"));
    EXPECT_THAT(*registry->GetTriggerInteraction("Bell"), IsEmpty());
    EXPECT_EQ(registry->GetName(nullptr), "");
}

} // namespace
