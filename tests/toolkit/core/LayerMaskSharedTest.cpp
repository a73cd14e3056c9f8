/*
 * Checks the translation between layer names, indices and bit masks. The name table is static
 * state: the fixture installs eight names before each of its tests and removes them afterwards, so
 * that tests outside the fixture see the engine's own layers.
 */
#include "toolkit/core/layers/LayerMaskShared.hpp"
#include "toolkit/core/layers/LayerMaskEnum.hpp"

#include "engine/core/Log.hpp"

#include <gtest/gtest.h>

namespace {

using Brambleton::Tools::LayerMaskEnum;
using Brambleton::Tools::LayerMaskShared;

class LayerMaskSharedTest : public ::testing::Test {
protected:
    void SetUp() override {
        LayerMaskShared::SetMask(
            std::vector<std::string>{"Default", "FX", "Raycast", "Water", "UI", "Props", "Hidden", "Camera"});
    }
    // Without this the table would leak into the test below that expects no table.
    void TearDown() override { LayerMaskShared::SetMask(std::nullopt); }
};

TEST_F(LayerMaskSharedTest, LayerToNameOutsideTheTableIsEmptyAndOnlyFarOutsideLogs) {
    struct Case {
        int layer;
        const char* name;
        bool logs;
    };
    // Eight names cover the indices 0 to 7. Index 8 up to 32 gives an empty name quietly, as does
    // -1; logging starts at 33.
    for (const Case& c : {Case{4, "UI", false}, Case{-1, "", false}, Case{8, "", false}, Case{10, "", false},
                          Case{32, "", false}, Case{33, "", true}, Case{40, "", true}}) {
        Engine::LogCapture logs;
        EXPECT_EQ(LayerMaskShared::LayerToName(c.layer), c.name) << c.layer;
        EXPECT_EQ(logs.Contains(Engine::LogLevel::Error, "Layer index out of bounds"), c.logs) << c.layer;
    }
}

TEST_F(LayerMaskSharedTest, NamesGiveLayersAndMasks) {
    EXPECT_EQ(*LayerMaskShared::NameToLayer("Water"), 3);
    // The layer bits are added up: FX is layer 1 and Props layer 5, so 2 + 32 = 34.
    EXPECT_EQ(*LayerMaskShared::GetMask({"FX", "Props"}), 0b100010);
    EXPECT_EQ(*LayerMaskShared::GetMask({"FX", "FX"}), 0b100) << "a repeated name counts twice";
    Engine::Result<int> missing = LayerMaskShared::NameToLayer("Lava");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(), "Layer cannot be found");
    // One unknown name fails the whole request; no partial mask for FX comes back.
    EXPECT_FALSE(LayerMaskShared::GetMask({"FX", "Lava"}));
}

TEST(LayerMaskSharedEngineTest, WithoutATableOnlyTheEngineDefaultLayerHasAName) {
    Engine::LogCapture logs;
    EXPECT_EQ(*LayerMaskShared::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMaskShared::LayerToName(0), "Default");
    // The same index logs an error when a table is installed, but stays quiet without one.
    EXPECT_EQ(LayerMaskShared::LayerToName(40), "");
    EXPECT_FALSE(LayerMaskShared::NameToLayer("UI"));
    EXPECT_TRUE(logs.entries().empty());
}

TEST(LayerMaskEnumTest, BitMaskWrapsTheLayerAt32) {
    EXPECT_EQ((LayerMaskEnum{0, 3}.BitMask()), 8);
    // 35 modulo 32 is 3, so this is the same bit as above, 1 << 3 = 8.
    EXPECT_EQ((LayerMaskEnum{0, 35}.BitMask()), 8);
    // Layer 31 is the sign bit, so the mask is a negative int; comparisons such as mask > 0 would
    // miss it.
    EXPECT_EQ((LayerMaskEnum{0, 31}.BitMask()), static_cast<int>(0x80000000u));
}

} // namespace
