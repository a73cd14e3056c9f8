/*
 * Checks copying component data through reflection, both onto an existing component and by adding
 * a copy to another object. Two probe types, one derived from the other, register their fields
 * during static initialisation, before the tests run. Each test fills a source component and
 * compares what arrives at the other side, including what must stay behind.
 */
#include "toolkit/core/extensions/ComponentExtensions.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/runtime/Harness.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Brambleton::Tools::Extensions;
using Engine::GameObject;

struct CopyBase : Engine::Component {
    int level = 0;
};

// The last field has no entry in the registration below, so it keeps its default in a copy and
// shows that unregistered members are skipped.
struct CopyProbe : CopyBase {
    float speed = 0;
    std::string label;
    std::vector<int> steps;
    Engine::Ref<GameObject> target;
    int unregistered = 0;
};

// Constants in one source file are initialised from top to bottom, so the base type is registered
// before the derived one refers to it.
const auto baseRegistration =
    Engine::Reflect<CopyBase>("CoreTestCopyBase").Base<Engine::Component>().Field("level", &CopyBase::level);
const auto probeRegistration = Engine::Reflect<CopyProbe>("CoreTestCopyProbe")
                                   .Base<CopyBase>()
                                   .Field("speed", &CopyProbe::speed)
                                   .Field("label", &CopyProbe::label)
                                   .Field("steps", &CopyProbe::steps)
                                   .Field("target", &CopyProbe::target);

// The plain values all differ from the defaults, so a field that was not copied shows up in the
// comparison. The target may be null.
CopyProbe* MakeSource(GameObject* on, GameObject* target) {
    auto* source = on->AddComponent<CopyProbe>();
    source->level = 3;
    source->speed = 2.5f;
    source->label = "fast";
    source->steps = {1, 2};
    source->target = target;
    source->unregistered = 9;
    return source;
}

TEST(ComponentExtensionsTest, GetCopyOfCopiesRegisteredFieldsOfTheTypeAndItsBases) {
    Engine::Harness harness;
    GameObject* target = GameObject::Create("Target");
    const CopyProbe* source = MakeSource(GameObject::Create("Source"), target);
    auto* copy = GameObject::Create("Copy")->AddComponent<CopyProbe>();

    Engine::Result<CopyProbe*> copied = GetCopyOf(*copy, *source);
    ASSERT_TRUE(copied);
    // The result carries the destination component itself, not a new one.
    EXPECT_EQ(*copied, copy);
    EXPECT_EQ(copy->level, 3);
    EXPECT_EQ(copy->speed, 2.5f);
    EXPECT_EQ(copy->label, "fast");
    EXPECT_THAT(copy->steps, testing::ElementsAre(1, 2));
    EXPECT_EQ(copy->target.get(), target) << "references keep their target";
    EXPECT_EQ(copy->unregistered, 0) << "only registered fields are data";
}

TEST(ComponentExtensionsTest, GetCopyOfRefusesDifferentTypes) {
    Engine::Harness harness;
    GameObject* object = GameObject::Create("Object");
    const CopyProbe* source = MakeSource(object, nullptr);
    auto* base = object->AddComponent<CopyBase>();

    // A CopyProbe is also a CopyBase, yet the copy is refused: being related is not enough. The
    // level field, which both share, stays at 0 instead of 3, so nothing is written before the
    // refusal.
    Engine::Result<Engine::Component*> copied = GetCopyOf(*base, *source);
    ASSERT_FALSE(copied);
    EXPECT_EQ(copied.error(), "Type not compatible Exception");
    EXPECT_EQ(base->level, 0);
}

TEST(ComponentExtensionsTest, AddComponentAddsACopyOfTheDynamicType) {
    Engine::Harness harness;
    const CopyProbe* source = MakeSource(GameObject::Create("Source"), nullptr);
    GameObject* other = GameObject::Create("Other");

    // The static type is narrowed to the base here. The cast below succeeds only if the new
    // component is a CopyProbe, and the label shows that the derived fields came along.
    const CopyBase& asBase = *source;
    auto* added = dynamic_cast<CopyProbe*>(AddComponent(*other, asBase));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->gameObject(), other);
    EXPECT_EQ(added->label, "fast");
    EXPECT_EQ(added->level, 3);
}

} // namespace
