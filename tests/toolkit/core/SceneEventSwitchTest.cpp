// Components registered with their component base take the methods every component has (SetEnabled)
// from scene events: the scene of a button that switches a sorting and a mesh generator off loads, and
// the press switches them off.

#include "toolkit/geometry/MeshGenerator.hpp"
#include "toolkit/sorting/LayerSorting.hpp"

#include "support/TempContent.hpp"

#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Button.hpp"

#include <gtest/gtest.h>

namespace {

TEST(SceneEventSwitchTest, ASceneEventSwitchesTheSortingAndTheMeshGeneratorOff) {
    TestSupport::TempContent content;
    Engine::Harness harness{Engine::RuntimeOptions{.content = content.root()}};
    content.Write("Scenes/Switch.json", R"({"objects": [
        {"name": "Walker", "components": [{"type": "SpriteRenderer"}, {"type": "LayerSorting"}]},
        {"name": "Ground", "components": [{"type": "MeshFilter"}, {"type": "MeshGenerator"}]},
        {"name": "Switch", "components": [{"type": "Button", "onClick": [
            {"target": "Walker", "component": "LayerSorting", "method": "SetEnabled", "argument": false},
            {"target": "Ground", "component": "MeshGenerator", "method": "SetEnabled", "argument": false}]}]}]})");
    ASSERT_TRUE(harness.LoadScene("Scenes/Switch.json"));
    harness.Step();
    const auto& roots = harness.runtime().scenes().GetActiveScene()->roots();
    auto* sorting = roots[0]->GetComponent<Brambleton::Tools::LayerSorting>();
    auto* generator = roots[1]->GetComponent<Brambleton::Tools::PlanarMeshGenerator::MeshGenerator>();
    ASSERT_TRUE(sorting->enabled() && generator->enabled());
    roots[2]->GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(sorting->enabled());
    EXPECT_FALSE(generator->enabled());
}

} // namespace
