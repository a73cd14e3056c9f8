/*
 * Checks two bit-flag wrappers, one used with 32-bit values and one with 64-bit values, in their
 * bit operations and in listing the names of their set bits. The names come from a table
 * registered for the enumeration during static initialisation.
 */
#include "toolkit/core/property/EnumMask.hpp"
#include "toolkit/core/property/EnumFlags.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/EnumNames.hpp"

#include <gtest/gtest.h>

#include <unordered_set>

namespace {

using Brambleton::Tools::Property::EnumFlags;
using Brambleton::Tools::Property::EnumMask;

// Values differ from positions: bits stand for positions in declaration order.
enum class Fruit { Apple = 10, Pear = 20, Plum = 30 };
// The order here fixes the bits: Apple is bit 0, Pear bit 1, Plum bit 2. So 0b101 reads "Apple,
// Plum", although their values are 10 and 30.
const bool fruitNames =
    Engine::RegisterEnum<Fruit>({{"Apple", Fruit::Apple}, {"Pear", Fruit::Pear}, {"Plum", Fruit::Plum}});
enum class Unnamed { One };

TEST(EnumMaskTest, ToStringNamesTheSetPositionsInDeclarationOrder) {
    struct Case {
        std::int32_t flag;
        const char* expected;
    };
    // Bits beyond the last name are ignored: 0b1000 gives the same placeholder as 0, and -1, with
    // all bits set, lists just the three names.
    for (const Case& c : {Case{0, "( ... )"}, Case{0b101, "Apple, Plum"}, Case{0b010, "Pear"},
                          Case{0b1000, "( ... )"}, Case{-1, "Apple, Pear, Plum"}}) {
        EXPECT_EQ(EnumMask{c.flag}.ToString<Fruit>(), c.expected) << c.flag;
    }
}

TEST(EnumMaskTest, BitOperationsAndComparisons) {
    // Step by step: 110 is set, clearing 010 leaves 100, and flipping 001 gives 101.
    EnumMask mask;
    mask.Set(0b110);
    mask.USet(0b010);
    mask.Inverse(0b001);
    EXPECT_EQ(mask.raw(), 0b101);
    EXPECT_TRUE(mask.IsSet(0b100));
    EXPECT_FALSE(mask.IsSet(0b010));
    EXPECT_TRUE(mask == 0b101);
    EXPECT_TRUE(mask != 0b100);
    EXPECT_EQ(mask & EnumMask{0b110}, 0b100);
    EXPECT_EQ(mask | EnumMask{0b010}, 0b111);
    EXPECT_TRUE(mask.Equals(EnumMask{0b101}));
    // Equal masks must also hash alike, or the set would keep both.
    EXPECT_EQ(std::unordered_set<EnumMask>({mask, EnumMask{0b101}}).size(), 1u);
}

TEST(EnumFlagsTest, UsesAllSixtyFourBitsAndNamesAsTheMaskDoes) {
    EnumFlags flags;
    flags.Set(std::uint64_t{1} << 63);
    flags.Set(0b100);
    EXPECT_TRUE(flags.IsSet(std::uint64_t{1} << 63));
    // Bit 63 has no name and adds nothing to the text; bit 2 gives Plum.
    EXPECT_EQ(flags.ToString<Fruit>(), "Plum");
    EXPECT_EQ(EnumFlags{}.ToString<Fruit>(), "( ... )");
}

TEST(EnumMaskTest, AnEnumerationWithoutNamesIsReported) {
    Engine::LogCapture logs;
    EXPECT_EQ(EnumMask{1}.ToString<Unnamed>(), "( ... )");
    // The text is the same as for an empty mask, so the log entry is what tells the two cases
    // apart.
    EXPECT_EQ(logs.Count(Engine::LogLevel::Error), 1u);
}

} // namespace
