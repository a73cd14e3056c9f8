/*
 * Checks the selectors that drive an Animator by parameter name, and the helpers around them:
 * delayed and ranged triggers, waiting for a state's end and starting at a random time. The
 * fixture writes a small controller and clip as JSON, loads them through the asset store and puts
 * them on a rig. Tests then build a selector with Select, often with a wrong letter case or type
 * on purpose, play it and read the parameter back from the animator. Where time matters, the
 * harness is stepped to just before and just after the expected moment.
 */
#include "toolkit/animation/AnimationTrigger.hpp"
#include "toolkit/animation/AnimatorWaits.hpp"
#include "toolkit/animation/GameActionAnimations.hpp"
#include "toolkit/animation/RandomStartAnimation.hpp"

#include "support/TempContent.hpp"

#include "engine/animation/AnimatorController.hpp"
#include "engine/resources/AssetStore.hpp"
#include "engine/routine/RoutineScheduler.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/GameObject.hpp"

#include <gtest/gtest.h>

#include <memory>

using Brambleton::Tools::AnimationTrigger;
using Brambleton::Tools::DataEnum_Animation;
using Brambleton::Tools::DataEnum_Animation_Delayed;
using Brambleton::Tools::GameActionAnimations;
using ParameterType = Engine::AnimatorControllerParameterType;

namespace {

// One parameter of each type, so that a selector's authored type can disagree with the real one.
// The single state has no transitions, so nothing here uses up a trigger that was set.
constexpr const char* kRig = R"({"type": "AnimatorController",
  "parameters": [{"name": "Speed", "type": "Float"}, {"name": "Count", "type": "Int"},
                 {"name": "Flag", "type": "Bool"}, {"name": "Go", "type": "Trigger"}],
  "layers": [{"states": [{"name": "Idle", "clip": {"asset": "Clips/Idle.json"}}]}]})";
constexpr const char* kIdle = R"({"type": "AnimationClip", "length": 2, "loop": true})";

class DataEnumAnimationTest : public ::testing::Test {
protected:
    // The harness is built from this folder's path, and the rig needs the running harness, so
    // these members must stay in this order.
    TestSupport::TempContent content;
    Engine::Harness harness{Engine::RuntimeOptions{.content = content.root()}};
    Engine::GameObject* rig = Engine::GameObject::Create("Rig");
    Engine::Animator* animator = rig->AddComponent<Engine::Animator>();

    DataEnumAnimationTest() {
        // The rig and its animator exist by now, but the animator gets its controller only after
        // both files are written, as the controller refers to the clip by path.
        content.Write("Controllers/Rig.json", kRig);
        content.Write("Clips/Idle.json", kIdle);
        Engine::Result<Engine::Object*> loaded = Engine::AssetStore::Current().Load("Controllers/Rig.json");
        EXPECT_TRUE(loaded) << loaded.error();
        animator->SetRuntimeAnimatorController(dynamic_cast<Engine::AnimatorController*>(*loaded));
    }

    template <typename T = DataEnum_Animation_Delayed>
    T Select(std::string trigger, ParameterType authored, float delay = 0) const {
        // Any type with these five fields will do, which lets the same helper make an
        // AnimationTrigger. For a parameter that is not a trigger, `delay` is the value to set,
        // not a time.
        T selector;
        selector.item = rig;
        selector.trigger = std::move(trigger);
        selector.type = authored;
        selector.delay = delay;
        return selector;
    }
};

TEST_F(DataEnumAnimationTest, InitTakesTheStateMachinesNameAndTypeInAnyLetterCase) {
    // Init looks the name up without regard to case, then overwrites the spelling and the authored
    // Float with the controller's own "Count" and Int. It also fills in the animator from the
    // item.
    DataEnum_Animation_Delayed selector = Select("cOUNT", ParameterType::Float);
    selector.Init();
    EXPECT_EQ(selector.trigger, "Count");
    EXPECT_EQ(selector.type, ParameterType::Int);
    EXPECT_EQ(selector.animator.get(), animator);

    // A name the controller does not have leaves the selector as authored.
    DataEnum_Animation_Delayed unknown = Select("Missing", ParameterType::Bool);
    unknown.Init();
    EXPECT_EQ(unknown.trigger, "Missing");
    EXPECT_EQ(unknown.type, ParameterType::Bool);
}

TEST_F(DataEnumAnimationTest, NonTriggerParametersAreSetAtOnceFromTheDelay) {
    struct Case {
        const char* trigger;
        float delay;
        float expected; // ints rounded halves to even, bools as 0 or 1
    };
    const Case cases[] = {{"speed", 0.75f, 0.75f}, {"COUNT", 2.5f, 2}, {"count", 3.5f, 4},
                          {"count", -2.5f, -2},    {"flag", 1.f, 1},   {"Flag", 0.f, 0}};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.trigger << " " << test.delay);
        // Each parameter first gets a value other than the expected one, the bool its opposite, so
        // a Play that sets nothing cannot pass.
        animator->SetFloat("Speed", 99);
        animator->SetInteger("Count", 99);
        animator->SetBool("Flag", test.expected == 0);
        DataEnum_Animation_Delayed selector = Select(test.trigger, ParameterType::Trigger, test.delay);
        selector.Play();
        // All cases are authored as Trigger; Play itself resolves the real type, and that is what
        // the switch reads.
        switch (selector.type) {
        case ParameterType::Float:
            EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), test.expected);
            break;
        case ParameterType::Int:
            EXPECT_EQ(animator->GetInteger("Count"), static_cast<int>(test.expected));
            break;
        default:
            EXPECT_EQ(animator->GetBool("Flag"), test.expected != 0);
            break;
        }
    }
}

TEST_F(DataEnumAnimationTest, EnableAndDisableSwitchTheObjectInAnyLetterCase) {
    Engine::GameObject* plain = Engine::GameObject::Create("Plain");
    // Without an animator these two words switch the object's active state instead of setting a
    // parameter.
    DataEnum_Animation::Play(plain, nullptr, "DisAble", false);
    EXPECT_FALSE(plain->activeSelf());
    DataEnum_Animation::Play(plain, nullptr, "ENABLE", false);
    EXPECT_TRUE(plain->activeSelf());

    // With an animator given, "enable" also turns a disabled animator back on.
    animator->SetEnabled(false);
    DataEnum_Animation::Play(rig, animator, "enable", false);
    EXPECT_TRUE(animator->enabled());
}

TEST_F(DataEnumAnimationTest, AnInactiveObjectIsSetOnlyWhenForcedActive) {
    // The unforced pass has to come first, while Count still has its initial 0; the forced one
    // leaves 7 behind.
    for (const bool forceEnabled : {false, true}) {
        rig->SetActive(false);
        DataEnum_Animation_Delayed selector = Select("Count", ParameterType::Int, 7.f);
        selector.forceEnabled = forceEnabled;
        selector.Play();
        EXPECT_EQ(rig->activeSelf(), forceEnabled);
        EXPECT_EQ(animator->GetInteger("Count"), forceEnabled ? 7 : 0);
    }
}

TEST_F(DataEnumAnimationTest, ADelayedTriggerFiresLaterEvenWhenItsSelectorIsGone) {
    auto selector = std::make_unique<DataEnum_Animation_Delayed>(Select("go", ParameterType::Float, 1.f));
    selector->Play();
    // The pending trigger must not lean on the selector, which is destroyed a full second before
    // it is due.
    selector.reset();
    harness.StepSeconds(0.9f);
    EXPECT_FALSE(animator->GetBool("Go"));
    harness.StepSeconds(0.2f);
    EXPECT_TRUE(animator->GetBool("Go"));
}

TEST_F(DataEnumAnimationTest, AnimationTriggersPlayByTheirKind) {
    AnimationTrigger plain = Select<AnimationTrigger>("Count", ParameterType::Int, 5.f);
    // A trigger left at its default kind does not take `delay` as the value: Count stays 0
    // although 5 is given. The Delayed kind does take it.
    plain.Play();
    EXPECT_EQ(animator->GetInteger("Count"), 0);
    AnimationTrigger delayed = plain;
    delayed.typeClass = AnimationTrigger::TypeTrigger::Delayed;
    delayed.Play();
    EXPECT_EQ(animator->GetInteger("Count"), 5);
    AnimationTrigger ranged = plain;
    ranged.typeClass = AnimationTrigger::TypeTrigger::MinMax;
    // With both ends of the range at 8 the random pick has only one possible result.
    ranged.delay = 8;
    ranged.maxDelay = 8;
    std::vector<AnimationTrigger> list{ranged};
    GameActionAnimations::PlayAnimations(&list);
    EXPECT_EQ(animator->GetInteger("Count"), 8);
}

TEST_F(DataEnumAnimationTest, WaitAnimationEndLastsTheCurrentStatesLength) {
    harness.Step();
    bool done = false;
    struct Waiter {
        // Parameters are copied into the coroutine's frame, so the routine can outlive this call.
        // Only `done` points back into the test and has to stay alive until the routine ends.
        static Engine::Routine Run(Engine::Ref<Engine::Animator> a, bool* done) {
            co_await Brambleton::Tools::Extensions::WaitAnimationEnd(a, 0);
            *done = true;
        }
    };
    Engine::RoutineScheduler::Current().Start(Waiter::Run(animator, &done), nullptr);
    // The Idle clip lasts 2 seconds: at 1.9 the wait still holds, at 2.1 it is over.
    harness.StepSeconds(1.9f);
    EXPECT_FALSE(done);
    harness.StepSeconds(0.2f);
    EXPECT_TRUE(done);
}

TEST_F(DataEnumAnimationTest, RandomStartWithoutAnimationDoesNothing) {
    auto* start = Engine::GameObject::Create("Prop")->AddComponent<Brambleton::Tools::RandomStartAnimation>();
    // The object has nothing to animate, and the call must simply return.
    start->PlayCurrentAnimationAtRandomTime();
    rig->AddComponent<Brambleton::Tools::RandomStartAnimation>();
    // Adding the component to the rig is enough: the state has already been moved on, without a
    // step or a call.
    EXPECT_GE(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f);
}

// Listed before the animator, the random start runs first when the object enables; the animator's own
// enable must not restart the state machine over it.
TEST_F(DataEnumAnimationTest, RandomStartListedBeforeTheAnimatorStillStartsAtARandomTime) {
    Engine::GameObject* prop = Engine::GameObject::Create("Prop");
    // While the object is inactive, neither component is enabled; activating it enables both in
    // the order they were added.
    prop->SetActive(false);
    prop->AddComponent<Brambleton::Tools::RandomStartAnimation>();
    auto* propAnimator = prop->AddComponent<Engine::Animator>();
    propAnimator->SetRuntimeAnimatorController(animator->runtimeAnimatorController());
    prop->SetActive(true);
    // A state machine restarted by its own enable would read 0 here.
    EXPECT_GE(propAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f);
}

} // namespace
