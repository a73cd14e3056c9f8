/*
 * Exercises the settings store, whose state is static and so shared by all tests in the program.
 * Values live in memory, Save writes them to settings.json, and Reset drops the memory so that the
 * next access reads the file again. The fixture points the store at a fresh folder for each test.
 */
#include "engine/io/StoredSettings.hpp"

#include "engine/core/Log.hpp"
#include "engine/io/FileIO.hpp"
#include "engine/io/Paths.hpp"
#include "engine/io/TempFolder.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::StoredSettings;

class StoredSettingsTest : public testing::Test {
protected:
    // The path is set before Reset, so whatever is read next comes from this test's folder.
    StoredSettingsTest() {
        Engine::Paths::SetPersistentDataPath(folder.path());
        StoredSettings::Reset();
    }
    // This body runs before the folder member is destroyed, so the store has let go of the folder
    // when it is removed.
    ~StoredSettingsTest() override {
        Engine::Paths::SetPersistentDataPath({});
        StoredSettings::Reset();
    }

    std::filesystem::path SettingsFile() const { return folder.path() / "settings.json"; }

    EngineTests::TempFolder folder;
};

TEST_F(StoredSettingsTest, SavedKeysSurviveReset) {
    StoredSettings::SetInt("games", 3);
    StoredSettings::SetInt("lastDayPlayed", -2024001);
    // The quote, the newline and the non-ASCII letter have to survive JSON escaping in both
    // directions.
    StoredSettings::SetString("PreviousManifestHash", "ab\"c\n\u00e9");
    StoredSettings::SetString("gone", "x");
    StoredSettings::DeleteKey("gone");
    ASSERT_TRUE(StoredSettings::Save());

    StoredSettings::Reset();

    EXPECT_EQ(StoredSettings::GetInt("games"), 3);
    EXPECT_EQ(StoredSettings::GetInt("lastDayPlayed"), -2024001);
    EXPECT_EQ(StoredSettings::GetString("PreviousManifestHash"), "ab\"c\n\u00e9");
    EXPECT_FALSE(StoredSettings::HasKey("gone"));
}

// Neither SetInt nor DeleteAll reaches the file without Save, so the saved 1 returns.
TEST_F(StoredSettingsTest, UnsavedChangesAreForgottenByReset) {
    StoredSettings::SetInt("shown", 1);
    ASSERT_TRUE(StoredSettings::Save());
    StoredSettings::SetInt("shown", 2);
    StoredSettings::DeleteAll();

    StoredSettings::Reset();

    EXPECT_EQ(StoredSettings::GetInt("shown"), 1);
}

// Values are not converted between kinds: the stored 5 is not handed out as text. HasKey looks at
// the name alone.
TEST_F(StoredSettingsTest, KeyOfTheOtherKindGivesTheDefault) {
    StoredSettings::SetInt("days", 5);
    StoredSettings::SetString("rateme", "yes");

    EXPECT_EQ(StoredSettings::GetString("days", "none"), "none");
    EXPECT_EQ(StoredSettings::GetInt("rateme", -1), -1);
    EXPECT_EQ(StoredSettings::GetInt("missing", 7), 7);
    EXPECT_TRUE(StoredSettings::HasKey("days"));
}

TEST_F(StoredSettingsTest, DamagedFileIsLoggedKeptAsideAndStartsEmpty) {
    // The cases range from broken syntax to valid JSON with an unusable value: 4294967296 is 2^32,
    // too large for an int, and 8e648 exceeds even a double.
    const struct {
        const char* content;
        const char* reason;
    } cases[] = {
        {"{\"games\": 3,", "parse error"},         {"[1, 2]", "not an object"},
        {"{\"games\": 1.5}", "\"games\""},         {"{\"games\": 4294967296}", "\"games\""},
        {"{\"games\": 8e648}", "number overflow"},
    };
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.content);
        ASSERT_TRUE(Engine::WriteAllTextAtomic(SettingsFile(), damaged.content));
        StoredSettings::Reset();
        // Starts after Reset and before the lookup, because the file is read, and its damage
        // logged, on first access.
        Engine::LogCapture log;

        EXPECT_FALSE(StoredSettings::HasKey("games"));

        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, SettingsFile().string()));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, damaged.reason));
        // Every case uses the same name, so a newly damaged file must replace the one kept before
        // it.
        EXPECT_EQ(*Engine::ReadAllText(folder.path() / "settings.json.damaged"), damaged.content);
    }
}

} // namespace
