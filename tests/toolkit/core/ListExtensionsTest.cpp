/*
 * Checks the list helpers on small vectors: searching by value or predicate, visiting, shuffling,
 * picking at random and matching an exact element type. Shuffle is tested twice, first with a
 * scripted draw that fixes the whole result, then with its own draw, where the assertions hold for
 * whatever order comes out.
 */
#include "toolkit/core/extensions/ListExtensions.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Brambleton::Tools::Extensions;
using testing::ElementsAre;

TEST(ListExtensionsTest, SearchesWithAMissingListOrPredicateFindNothing) {
    std::vector<std::string> list{"a", "bb", "cc"};
    const std::vector<std::string>* missing = nullptr;
    EXPECT_FALSE(Contains(missing, "a"));
    EXPECT_TRUE(Contains(&list, "cc"));
    EXPECT_FALSE(Contains(&list, "d"));

    const auto twoLetters = [](const std::string& s) { return s.size() == 2; };
    EXPECT_EQ(FindIndex(list, twoLetters), 1);
    EXPECT_EQ(Find(list, twoLetters), &list[1]); // the first match
    EXPECT_EQ(FindIndex(list, [](const std::string& s) { return s.empty(); }), -1);
    EXPECT_EQ(Find(list, [](const std::string& s) { return s.empty(); }), nullptr);
    // An empty brace converts to a callable that holds nothing; the search must report no match
    // instead of invoking it.
    EXPECT_EQ(FindIndex(list, {}), -1);
    EXPECT_EQ(Find(list, {}), nullptr);
}

TEST(ListExtensionsTest, ForEachVisitsInOrderAndToleratesAMissingAction) {
    std::vector<int> list{1, 2, 3};
    std::vector<int> seen;
    ForEach(list, [&](int& value) { seen.push_back(value); });
    ForEach(list, {});
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
}

TEST(ListExtensionsTest, ShuffleSwapsEachPositionWithADrawFromTheRestOfTheList) {
    std::vector<char> list{'a', 'b', 'c', 'd'};
    std::vector<std::pair<int, int>> asked;
    // Always draws the last index: a rotation that shows every swap happened, in order.
    Shuffle(list, [&](int minInclusive, int maxExclusive) {
        // With the last index drawn each time, abcd becomes dbca, then dacb, then dabc. The final
        // position gets no draw because nothing is left to swap it with.
        asked.emplace_back(minInclusive, maxExclusive);
        return maxExclusive - 1;
    });
    EXPECT_THAT(asked, ElementsAre(std::pair{0, 4}, std::pair{1, 4}, std::pair{2, 4}));
    EXPECT_THAT(list, ElementsAre('d', 'a', 'b', 'c'));
}

TEST(ListExtensionsTest, ShuffleAndRandomPicksKeepTheElements) {
    std::vector<int> list{1, 2, 3, 4, 5, 6};
    Shuffle(list);
    EXPECT_THAT(list, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6));
    for (int draw = 0; draw < 50; ++draw) {
        EXPECT_THAT(list, testing::Contains(GetRandom(list)));
    }
    std::vector<int> single{7};
    Shuffle(single);
    EXPECT_EQ(GetRandom(single), 7);
}

struct Shape {
    virtual ~Shape() = default;
};
struct Circle : Shape {};
struct Ring : Circle {};

TEST(ListExtensionsTest, IsOfMatchesOnlyTheExactType) {
    std::vector<std::unique_ptr<Shape>> shapes;
    // Ring derives from Circle, so a dynamic_cast test would accept it as a Circle; the null entry
    // that follows must be passed over without being dereferenced.
    shapes.push_back(std::make_unique<Ring>());
    shapes.push_back(nullptr);
    EXPECT_TRUE(IsOf<Ring>(shapes));
    EXPECT_FALSE(IsOf<Circle>(shapes)) << "a derived type is not exactly the type";
    shapes.push_back(std::make_unique<Circle>());
    EXPECT_TRUE(IsOf<Circle>(shapes));
}

} // namespace
