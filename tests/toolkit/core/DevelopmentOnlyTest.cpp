/*
 * Checks a marker component that destroys its whole object outside development builds and removes
 * just itself within them. Each run sets the build flag, creates a marked object in a fresh
 * harness, steps it once and reports which of the two still live.
 */
#include "toolkit/core/platform/DevelopmentOnly.hpp"
#include "toolkit/core/platform/PlatformIdentifier.hpp"

#include "engine/core/Ref.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"

#include <gtest/gtest.h>

namespace {

using Brambleton::Tools::DevelopmentOnly;
using Brambleton::Tools::PlatformIdentifier;

struct Outcome {
    bool objectLives;
    bool markerLives;
};

Outcome CreateMarkedObject(bool development) {
    PlatformIdentifier::SetDevelopmentBuild(development);
    Engine::Harness harness;
    Engine::GameObject* object = Engine::GameObject::Create("Cheats");
    // These references give null once their target is destroyed, so they can be queried after the
    // step where raw pointers could not.
    const Engine::Ref<Engine::GameObject> objectRef(object);
    const Engine::Ref<DevelopmentOnly> marker(object->AddComponent<DevelopmentOnly>());
    harness.Step();
    // The flag is static and outlives the harness; resetting it keeps later tests in the release
    // state they expect.
    PlatformIdentifier::SetDevelopmentBuild(false);
    return {objectRef.get() != nullptr, marker.get() != nullptr};
}

TEST(DevelopmentOnlyTest, KeepsTheObjectOnlyInDevelopmentBuilds) {
    const Outcome development = CreateMarkedObject(true);
    EXPECT_TRUE(development.objectLives);
    EXPECT_FALSE(development.markerLives);

    const Outcome release = CreateMarkedObject(false);
    EXPECT_FALSE(release.objectLives);
    EXPECT_FALSE(release.markerLives);
}

TEST(PlatformIdentifierTest, ThisBuildTargetsAndroid) {
    EXPECT_EQ(PlatformIdentifier::platform, Brambleton::Tools::Platform::ANDROID);
    EXPECT_FALSE(PlatformIdentifier::IsDevelopmentBuild());
}

} // namespace
