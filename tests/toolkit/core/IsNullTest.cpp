/*
 * Compares two null tests on engine references, raw pointers and shared pointers. They agree on
 * references that were never set and on missing pointers, but differ once an object has been
 * destroyed: the extension test then reports null, while the one in GameActions does not.
 */
#include "toolkit/core/extensions/IsNull.hpp"
#include "toolkit/core/GameActions.hpp"

#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Lifecycle.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Brambleton::Tools::GameActions;
using Brambleton::Tools::Extensions::IsNull;

TEST(IsNullTest, DestroyedObjectsAreNullOnlyForTheExtensionTest) {
    Engine::Harness harness;
    Engine::GameObject* object = Engine::GameObject::Create("Cached");
    const Engine::Ref<Engine::GameObject> cached(object);
    const Engine::Ref<Engine::GameObject> never;

    EXPECT_FALSE(IsNull(cached));
    EXPECT_FALSE(IsNull(static_cast<const Engine::Object*>(object)));
    EXPECT_TRUE(IsNull(never));
    EXPECT_TRUE(GameActions::IsNull(never));

    Engine::Destroy(object);
    EXPECT_FALSE(IsNull(cached)) << "destruction is deferred to the end of the frame";
    // The step finishes the frame and carries out the destruction. From here on only the reference
    // may be used, since the raw pointer no longer has a living target.
    harness.Step();
    EXPECT_TRUE(IsNull(cached));
    EXPECT_FALSE(GameActions::IsNull(cached)) << "the plain test does not look for destruction";
}

TEST(IsNullTest, PointersAreNullWhenMissing) {
    EXPECT_TRUE(IsNull(static_cast<const Engine::Object*>(nullptr)));
    EXPECT_TRUE(GameActions::IsNull(static_cast<const Engine::Object*>(nullptr)));
    EXPECT_TRUE(IsNull(std::shared_ptr<int>()));
    // The tests look at the pointer, not at the value behind it, so a held 0 is not null.
    EXPECT_FALSE(IsNull(std::make_shared<int>(0)));
    EXPECT_FALSE(GameActions::IsNull(std::make_shared<int>(0)));
}

} // namespace
