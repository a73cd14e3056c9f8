// The game's paths, height-sorted scenery and soft shapes: every story has them, they move, and they are
// drawn under every hidden thing and catch no touch, so nothing to find is hidden or shielded by them.

#include "game/act/GameManager.hpp"
#include "game/act/MainCharacterScript.hpp"
#include "game/act/UniqueObjectScript.hpp"
#include "game/motion/FollowPath.hpp"
#include "game/progress/SaveManager.hpp"
#include "toolkit/geometry/MeshGenerator.hpp"
#include "toolkit/sorting/LayerSorting.hpp"

#include "engine/io/Paths.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SortingLayer.hpp"
#include "engine/render/SortingLayerSettings.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "support/TempContent.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

using Brambleton::Nookfinder::FollowPath;
using Brambleton::Tools::LayerSorting;
using Brambleton::Tools::PlanarMeshGenerator::MeshGenerator;

namespace {

// Returns the components as a vector, so a caller can ask for empty() or front() in one
// expression. The pointers are borrowed from the scene and end with its harness.
template <typename T>
std::vector<T*> InChildren(const Engine::GameObject& root) {
    std::vector<T*> found;
    root.GetComponentsInChildren(found, true);
    return found;
}

// Each act is loaded in a harness of its own, and its root objects are sorted into hidden things
// and scenery. The hidden things give the lowest sorting key, which all renderers of the scenery
// must stay below. The counters run over the three acts of a story, so a story needs its creature
// and its soft shape in at least one act, not in each.
TEST(SceneryUnderHiddenThingsTest,
     EveryStoryHasItsPathCreatureSortedSceneryAndSoftShapeUnderTheHiddenThings) {
    // The layers as the game has them, the picture's "Background" under the hidden things' "Default".
    ASSERT_TRUE(Engine::LoadSortingLayerSettings(NOOKFINDER_SOURCE_CONTENT));
    for (const char* story : {"Forest", "Seaside", "Farm", "City", "NightSky"}) {
        int walkers = 0;
        int sorted = 0;
        int shapes = 0;
        for (int act = 1; act <= 3; ++act) {
            const std::string scene = std::string(story) + "_Act_" + std::to_string(act);
            SCOPED_TRACE(scene);
            // A new folder for each act, so no progress saved in one reaches the next. It is
            // declared before the harness and therefore outlives it.
            TestSupport::TempContent data;
            Engine::Paths::SetPersistentDataPath(data.root());
            Engine::Harness harness(Engine::RuntimeOptions{.content = NOOKFINDER_SOURCE_CONTENT});
            Brambleton::Nookfinder::SaveManager::Instance();
            ASSERT_TRUE(harness.LoadScene(scene));
            harness.StepSeconds(1);
            const auto& roots = harness.runtime().scenes().GetActiveScene()->roots();
            // Starts at the largest value so that the first renderer replaces it; if it is still
            // there after the loop, no hidden thing was found.
            long long lowestHidden = LLONG_MAX;
            std::vector<Engine::GameObject*> geometry;
            for (const auto& root : roots) {
                // The whole tree under the root is searched, because a placed thing hangs from its
                // hotspot and is not a root itself.
                const bool hidden = !InChildren<Brambleton::Nookfinder::UniqueObjectScript>(*root).empty() ||
                                    !InChildren<Brambleton::Nookfinder::MainCharacterScript>(*root).empty();
                if (hidden) {
                    for (const Engine::Renderer* renderer : InChildren<Engine::Renderer>(*root)) {
                        // The minimum is the strictest bound: with hidden keys 500 and 300 the
                        // scenery must stay below 300, so 299 passes and 300 fails.
                        lowestHidden = std::min(lowestHidden, renderer->SortingKey());
                    }
                }
                const bool walks = !InChildren<FollowPath>(*root).empty();
                const bool shape = !InChildren<MeshGenerator>(*root).empty();
                // With a start of 0, rfind tests for a prefix: "Scenery Tree" matches and "Old
                // Scenery" does not.
                const bool sortedScenery = root->name().rfind("Scenery", 0) == 0;
                walkers += walks ? 1 : 0;
                shapes += shape ? 1 : 0;
                // The creature counts as sorted too, so one creature and two pieces of scenery
                // reach the 3 asked for below.
                sorted += walks || sortedScenery ? 1 : 0;
                if (walks || shape || sortedScenery) {
                    geometry.push_back(root.get());
                }
            }
            ASSERT_NE(lowestHidden, LLONG_MAX) << "the hidden things are placed";
            for (Engine::GameObject* root : geometry) {
                SCOPED_TRACE(root->name());
                for (const Engine::Renderer* renderer : InChildren<Engine::Renderer>(*root)) {
                    EXPECT_LT(renderer->SortingKey(), lowestHidden) << "drawn under every hidden thing";
                }
                EXPECT_TRUE(InChildren<Engine::Collider2D>(*root).empty()) << "no touch lands on it";
                EXPECT_TRUE(InChildren<Engine::Collider>(*root).empty()) << "no touch lands on it";
            }
            // The creature goes round its path, its draw order following its height on the screen.
            for (Engine::GameObject* root : geometry) {
                // Here the component must sit on the root itself, since it is the root's position
                // that is compared.
                if (root->GetComponent<FollowPath>() == nullptr) {
                    continue;
                }
                const Engine::Vector3 before = root->transform()->position();
                harness.StepSeconds(2);
                const Engine::Vector3 after = root->transform()->position();
                // This is the straight line between the two positions, not the length walked.
                EXPECT_GT(Engine::Vector3::Distance(before, after), 0.5f);
                const int order = InChildren<Engine::Renderer>(*root).front()->sortingOrder;
                // The lower it stands, the greater its order: a height of 1.25 gives 1000 - 125 =
                // 875, and -0.5 gives 1000 + 50 = 1050.
                EXPECT_EQ(order, 1000 - static_cast<int>(std::nearbyint(after.y * 100)));
                EXPECT_NE(root->GetComponent<LayerSorting>(), nullptr);
            }
            // The path is global, so it is cleared while this act's folder still exists.
            Engine::Paths::SetPersistentDataPath({});
        }
        SCOPED_TRACE(story);
        EXPECT_GE(walkers, 1);
        EXPECT_GE(sorted, 3); // the creature and the scenery it passes
        EXPECT_GE(shapes, 1);
    }
    // The layers are global as well; tests that run later in the same process get the single layer
    // back.
    Engine::SortingLayer::SetLayers({"Default"});
}

} // namespace
