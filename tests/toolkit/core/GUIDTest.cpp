/*
 * Checks random identifiers and the table that maps them to names. The table's entries are the
 * source, and its lists of names and ids are caches derived from them; lookups go through the
 * caches, which are rebuilt when the number of entries has changed.
 */
#include "toolkit/core/guid/GUIDs.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace {

using Brambleton::Tools::GUID;
using Brambleton::Tools::GUIDs;
using testing::ElementsAre;

TEST(GUIDTest, NewEntriesHaveDistinctRandomIdsInTheUsualTextForm) {
    // The fixed 4 marks a version 4 (random) UUID, and the 8, 9, a or b that opens the fourth
    // group is the standard variant.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> ids;
    for (int made = 0; made < 200; ++made) {
        const GUID entry;
        EXPECT_TRUE(std::regex_match(entry.ID(), form)) << entry.ID();
        EXPECT_TRUE(entry.name.empty());
        ids.insert(entry.id);
    }
    // The set drops duplicates, so a single repeated id would make it smaller than 200.
    EXPECT_EQ(ids.size(), 200u);
}

// A new entry starts with a random id; it is overwritten here so that tests can look it up.
GUID Entry(const char* name, const char* id) {
    GUID entry;
    entry.name = name;
    entry.id = id;
    return entry;
}

TEST(GUIDsTest, NamesComeFromTheCachesWhichRebuildWhenTheTableGrows) {
    GUIDs table;
    table._data = {Entry("Hello", "id-1"), Entry("Bye", "id-2")};
    EXPECT_THAT(table.GetNames(), ElementsAre("Hello", "Bye"));
    EXPECT_EQ(table.NameFromId("id-2"), "Bye");
    EXPECT_EQ(table.NameFromId("id-9"), "");

    // Going from two entries to three makes the caches stale, so the next GetNames call refreshes
    // names and ids together.
    table._data.push_back(Entry("Again", "id-3"));
    EXPECT_THAT(table.GetNames(), ElementsAre("Hello", "Bye", "Again"));
    EXPECT_THAT(table._ids, ElementsAre("id-1", "id-2", "id-3"));

    // A rename that keeps the length is not seen until the caches are stale: they are caches.
    table._data[0].name = "Hi";
    EXPECT_EQ(table.NameFromId("id-1"), "Hello");
}

TEST(GUIDsTest, DefaultValueIsTheEntryWithTheDefaultId) {
    GUIDs table;
    table._data = {Entry("A", "a"), Entry("B", "b")};
    // Without a chosen default id no entry matches, and callers get null, not the first entry.
    EXPECT_EQ(table.DefaultValue(), nullptr);
    table._defaultValue = "b";
    ASSERT_NE(table.DefaultValue(), nullptr);
    EXPECT_EQ(table.DefaultValue()->name, "B");
}

} // namespace
