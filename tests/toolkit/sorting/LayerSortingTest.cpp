/*
 * Checks how a LayerSorting component shifts the sorting orders of the renderers on its object by
 * the object's position along one axis, and how it hands them a sorting layer. The fixture's Load
 * writes a scene with a single root, loads it and leaves walker pointing at that root, and
 * Renderer reads the results back. Moves and layer changes made after loading show only after a
 * harness step or when the component is enabled again, so the tests step before they compare.
 */
#include "toolkit/sorting/LayerSorting.hpp"

#include "support/TempContent.hpp"

#include "engine/render/SortingLayer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"

#include <gtest/gtest.h>

using Brambleton::Tools::LayerSorting;
using Engine::SpriteRenderer;
using Direction = LayerSorting::Direction;

namespace {

class LayerSortingTest : public ::testing::Test {
protected:
    // The layer list is global and outlives the fixture, so the destructor puts a plain one back.
    // Layer ids in the tests are places in this list: 1 is "Default" and 2 is "First Plan".
    LayerSortingTest() { Engine::SortingLayer::SetLayers({"Background", "Default", "First Plan"}); }
    ~LayerSortingTest() override { Engine::SortingLayer::SetLayers({"Default"}); }

    // A sorted object at `position` with a renderer of order 5, a child renderer of order -1 and an
    // ignored child of order 7, all on "Background".
    void Load(const std::string& position, const std::string& sorting) {
        // Both arguments are pasted in as raw JSON. The position must be a whole array, and the
        // sorting text one or more complete fields with no trailing comma, since the closing brace
        // follows it directly.
        content.Write("Scenes/Sorting.json", R"({"objects": [{"name": "Walker", "transform": {"position": )" +
                                                 position + R"(},
            "components": [{"type": "SpriteRenderer", "sortingOrder": 5, "sortingLayerName": "Background"},
                           {"type": "LayerSorting", "ignore": ["Walker/Ignored"], )" +
                                                 sorting + R"(}],
            "children": [{"name": "Shadow", "components": [{"type": "SpriteRenderer", "sortingOrder": -1,
                                                               "sortingLayerName": "Background"}]},
                         {"name": "Ignored", "components": [{"type": "SpriteRenderer", "sortingOrder": 7,
                                                                "sortingLayerName": "Background"}]}]}]})");
        ASSERT_TRUE(harness.LoadScene("Scenes/Sorting.json"));
        // The scene owns the object, so a later Load makes the former pointer stale and sets it
        // anew.
        walker = harness.runtime().scenes().GetActiveScene()->roots().front().get();
    }

    // An empty name gives the root's own renderer. Any other name must be that of an existing
    // child, because the result of Find is used directly.
    SpriteRenderer* Renderer(const std::string& child = {}) {
        Engine::GameObject* object = child.empty() ? walker : walker->transform()->Find(child)->gameObject();
        return object->GetComponent<SpriteRenderer>();
    }

    TestSupport::TempContent content;
    // Declared after the content because it takes its root path, and members are built in order of
    // declaration.
    Engine::Harness harness{Engine::RuntimeOptions{.content = content.root()}};
    Engine::GameObject* walker = nullptr;
};

TEST_F(LayerSortingTest, TheOffsetIsTheSignedAxisValueInHundredthsRoundedToEven) {
    struct Case {
        Direction direction;
        const char* position;
        int offset;
    };
    // 0.125 and 0.375 are exact in binary, so they make true ties: 12.5 goes down to 12 and 37.5
    // up to 38, where rounding halves upwards would give 13 for the first.
    for (const Case& c :
         {Case{Direction::LeftToRight, "[1.23, 0, 0]", 123},
          Case{Direction::LeftToRight, "[0.125, 0, 0]", 12},
          Case{Direction::LeftToRight, "[0.375, 0, 0]", 38},
          Case{Direction::LeftToRight, "[-0.125, 0, 0]", -12},
          Case{Direction::RightToLeft, "[1.23, 0, 0]", -123}, Case{Direction::UpToDown, "[0, 2, 0]", 200},
          Case{Direction::DownToUp, "[0, 2, 0]", -200}, Case{Direction::FrontToBack, "[0, 0, 1.5]", -150},
          Case{Direction::BackToFront, "[0, 0, 1.5]", 150}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.direction) << " at " << c.position);
        // The direction is written as a number here and by name in the tests below, so both forms
        // have to load.
        Load(c.position, R"("direction": )" + std::to_string(static_cast<int>(c.direction)));
        auto* sorting = walker->GetComponent<LayerSorting>();
        EXPECT_EQ(sorting->Offset(), c.offset);
        EXPECT_EQ(sorting->lastPosition, c.offset);
        EXPECT_EQ(Renderer()->sortingOrder, 5 + c.offset);
    }
}

TEST_F(LayerSortingTest, RenderersFollowTheObjectAndTheLayerExceptTheIgnoredOne) {
    Load("[0, 2, 0]", R"("direction": "UpToDown", "sortingLayer": {"id": 1})");
    EXPECT_EQ(Renderer()->sortingOrder, 205);
    EXPECT_EQ(Renderer("Shadow")->sortingOrder, 199);
    EXPECT_EQ(Renderer()->sortingLayerName(), "Default");
    EXPECT_EQ(Renderer("Ignored")->sortingOrder, 7);
    EXPECT_EQ(Renderer("Ignored")->sortingLayerName(), "Background");
    walker->transform()->SetPosition({0, -1.5f, 0});
    harness.Step();
    // The new offset of -150 replaces the earlier 200 instead of adding to it: the result is -145,
    // not 55.
    EXPECT_EQ(Renderer()->sortingOrder, 5 - 150);
    EXPECT_EQ(Renderer("Shadow")->sortingOrder, -1 - 150);
    // A new layer is applied at the next step, though the object stays where it is.
    walker->GetComponent<LayerSorting>()->SetNewSortingLayer(2);
    EXPECT_EQ(Renderer()->sortingLayerName(), "Default");
    harness.Step();
    EXPECT_EQ(Renderer()->sortingLayerName(), "First Plan");
    EXPECT_EQ(Renderer("Shadow")->sortingLayerName(), "First Plan");
    EXPECT_EQ(Renderer("Ignored")->sortingLayerName(), "Background");
}

TEST_F(LayerSortingTest, DisablingStopsTheStepAndEnablingAgainKeepsTheRenderersOwnOrders) {
    Load("[0, 1, 0]", R"("direction": "UpToDown")");
    auto* sorting = walker->GetComponent<LayerSorting>();
    sorting->SetEnabled(false);
    walker->transform()->SetPosition({0, 3, 0});
    harness.Step();
    // Still 5 + 100 from the load, although the object has moved to 3 and a step has run.
    EXPECT_EQ(Renderer()->sortingOrder, 105);
    sorting->SetEnabled(true);
    // Enabling applies the offset at once, without a step. The base is the renderer's own 5, so
    // the result is 5 + 300; taking the 105 on show as the base would give 405.
    EXPECT_EQ(Renderer()->sortingOrder, 305);
    EXPECT_EQ(Renderer("Shadow")->sortingOrder, 299);
}

TEST_F(LayerSortingTest, SelfDestructionLeavesTheOrdersAsSet) {
    Load("[0.5, 0, 0]", R"("selfDestructAfterInit": true)");
    harness.Step();
    EXPECT_EQ(walker->GetComponent<LayerSorting>(), nullptr);
    walker->transform()->SetPosition({3, 0, 0});
    harness.Step();
    // 5 + 50 from the load. Had the component still been at work, the move to 3 would have given
    // 305.
    EXPECT_EQ(Renderer()->sortingOrder, 55);
}

} // namespace
