/*
 * Writes a Settings.json into a temporary content folder, loads it and reads the layer list back
 * from SortingLayer. That list is static and outlives a test, so the fixture's destructor puts it
 * back to Default alone. The cases cover a list that replaces the layers, a file or key that is
 * absent and leaves them as they were, and content that must fail with an error.
 */
#include "engine/render/SortingLayerSettings.hpp"
#include "engine/render/SortingLayer.hpp"
#include "support/TempContent.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class SortingLayerSettingsTest : public ::testing::Test {
protected:
    ~SortingLayerSettingsTest() override { SortingLayer::SetLayers({"Default"}); }
    TestSupport::TempContent content;
};

TEST_F(SortingLayerSettingsTest, TheContentNamesTheLayersBottomFirst) {
    content.Write("Settings.json",
                  R"({"sortingLayers": ["Default", "Background", "First Plan"], "other": 1})");
    Result<void> loaded = LoadSortingLayerSettings(content.root());
    ASSERT_TRUE(loaded) << loaded.error();
    EXPECT_THAT(SortingLayer::layers(), ElementsAre("Default", "Background", "First Plan"));
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("First Plan"), 2);
}

TEST_F(SortingLayerSettingsTest, WithoutFileOrKeyTheLayersStay) {
    // Differs from the list the destructor leaves, so a load that reset the layers would show.
    SortingLayer::SetLayers({"Default", "Top"});
    ASSERT_TRUE(LoadSortingLayerSettings(content.root()));
    content.Write("Settings.json", R"({"something": "else"})");
    ASSERT_TRUE(LoadSortingLayerSettings(content.root()));
    EXPECT_THAT(SortingLayer::layers(), ElementsAre("Default", "Top"));
}

TEST_F(SortingLayerSettingsTest, MalformedSettingsNameTheFile) {
    // In turn: a list of the wrong type, one entry of the wrong type, and text that is not JSON.
    for (const char* text :
         {R"({"sortingLayers": "Default"})", R"({"sortingLayers": ["Default", 3]})", "{oops"}) {
        SCOPED_TRACE(text);
        content.Write("Settings.json", text);
        Result<void> loaded = LoadSortingLayerSettings(content.root());
        ASSERT_FALSE(loaded);
        EXPECT_THAT(loaded.error(), HasSubstr("Settings.json"));
    }
}

} // namespace
