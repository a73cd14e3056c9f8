// The game's own content: every act passes the content check, and the menu leads through a whole story.

#include "app/Program.hpp"

#include "engine/io/Paths.hpp"
#include "support/TempContent.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

// The order gives the story numbers that progress prints, counted from 1: "City" is story 4.
// Joined with "_Act_" and 1 to 3, the names give the 15 scenes.
constexpr const char* kStories[] = {"Forest", "Seaside", "Farm", "City", "NightSky"};

// Runs the program once and replaces output with what it printed to stdout; stderr is not
// captured.
int RunNookfinder(std::vector<std::string> arguments, std::string& output) {
    ::testing::internal::CaptureStdout();
    const int exitCode = Brambleton::Nookfinder::App::RunProgram(arguments);
    output = ::testing::internal::GetCapturedStdout();
    // Clears the data folder a run may have set through --data-dir, so no later run inherits it.
    // This is why each progress call below has to pass the folder again.
    Engine::Paths::SetPersistentDataPath({});
    return exitCode;
}

TEST(GameContentTest, EveryActPassesTheContentCheck) {
    std::vector<std::string> arguments = {"check-content"};
    for (const char* story : kStories) {
        for (int act = 1; act <= 3; ++act) {
            arguments.push_back(std::string(story) + "_Act_" + std::to_string(act));
        }
    }
    std::string output;
    EXPECT_EQ(RunNookfinder(arguments, output), 0) << output;
}

// The templates of the three unique items and four collections an act asks for.
std::set<std::string> ThingsOf(const std::string& act) {
    // Reads the scene straight from the source content, without the engine. If the file cannot be
    // opened, parse throws and the test fails.
    std::ifstream file(std::filesystem::path(NOOKFINDER_SOURCE_CONTENT) / "Scenes" / (act + ".json"));
    const nlohmann::json scene = nlohmann::json::parse(file);
    std::set<std::string> things;
    for (const auto& object : scene["objects"]) {
        // Objects without components fall back to an empty array and are passed over. Only the
        // scene's top-level objects are searched, so the GameManager has to be on one of them.
        for (const auto& component : object.value("components", nlohmann::json::array())) {
            if (component["type"] != "GameManager") {
                continue;
            }
            for (const char* field :
                 {"UniqueItem01", "UniqueItem02", "UniqueItem03", "PrimaryCollectible",
                  "SecondaryCollectible", "TertiaryCollectible", "QuaternaryCollectible"}) {
                // The set drops duplicates, which is what lets the caller notice a thing asked for
                // twice.
                things.insert(component[field]["asset"].get<std::string>());
            }
        }
    }
    return things;
}

// Each act asks for things of its own; an act whose own are not drawn yet borrows its first act's whole set,
// never a part of another act's.
TEST(GameContentTest, TheActsOfAStoryShareNoThingUnlessOneBorrowsTheFirstActsWhole) {
    for (const char* story : kStories) {
        std::vector<std::set<std::string>> acts;
        for (int act = 1; act <= 3; ++act) {
            acts.push_back(ThingsOf(std::string(story) + "_Act_" + std::to_string(act)));
            // Three unique items and four collections make 7. A repeated template gives fewer, and
            // an act whose GameManager was not found gives 0.
            EXPECT_EQ(acts.back().size(), 7u) << story << " act " << act << " asks for a thing twice";
        }
        for (std::size_t a = 0; a < acts.size(); ++a) {
            for (std::size_t b = a + 1; b < acts.size(); ++b) {
                std::vector<std::string> shared;
                // set_intersection needs both ranges sorted, which std::set guarantees.
                std::set_intersection(acts[a].begin(), acts[a].end(), acts[b].begin(), acts[b].end(),
                                      std::back_inserter(shared));
                // The comparison is with the first act even when a is the second. If acts 2 and 3
                // both borrow the first act's set, their pair passes too; if they share just one
                // thing, it fails.
                const bool borrowed = acts[b] == acts[0];
                // The message is built only on failure, and then shared cannot be empty, so
                // front() has an element to return.
                EXPECT_TRUE(shared.empty() || borrowed)
                    << story << " acts " << a + 1 << " and " << b + 1 << " share " << shared.front();
            }
        }
    }
}

TEST(GameContentTest, AChildPlaysTheFirstStoryFromTheMenuAndItIsWonInTheSaveFile) {
    TestSupport::TempContent data;
    const std::string folder = data.root().string();
    std::string output;
    ASSERT_EQ(RunNookfinder({"autoplay", "--until", "story", "--story", "1", "--data-dir", folder}, output),
              0)
        << output;
    EXPECT_NE(output.find("autoplay: 3 acts won"), std::string::npos) << output;
    EXPECT_NE(output.find("scene: Main_Menu loaded"), std::string::npos) << output;
    // A second run reads the result back from the folder, so this checks what was saved and not
    // only what autoplay reported.
    ASSERT_EQ(RunNookfinder({"progress", "--data-dir", folder}, output), 0);
    // The whole text is compared, which also shows that winning story 1 changes nothing in the
    // others: their first acts are available anyway and the rest stay locked.
    EXPECT_EQ(output, "story 1: WIN WIN WIN\n"
                      "story 2: AVAILABLE LOCKED LOCKED\n"
                      "story 3: AVAILABLE LOCKED LOCKED\n"
                      "story 4: AVAILABLE LOCKED LOCKED\n"
                      "story 5: AVAILABLE LOCKED LOCKED\n");
}

TEST(GameContentTest, AnActStartedOnItsOwnIsWonForItsOwnStory) {
    TestSupport::TempContent data;
    const std::string folder = data.root().string();
    std::string output;
    ASSERT_EQ(RunNookfinder({"autoplay", "--scene", "City_Act_1", "--data-dir", folder}, output), 0)
        << output;
    ASSERT_EQ(RunNookfinder({"progress", "--data-dir", folder}, output), 0);
    // Story 1 must be untouched, which would catch a win booked to the first story because no menu
    // had chosen one.
    EXPECT_NE(output.find("story 1: AVAILABLE LOCKED LOCKED\n"), std::string::npos) << output;
    // The search stops after the first WIN and its blank, leaving open what the story's other two
    // acts show.
    EXPECT_NE(output.find("story 4: WIN "), std::string::npos) << output;
}

TEST(GameContentTest, AChildWinsEveryActOfEveryStoryGoingThroughTheMenu) {
    TestSupport::TempContent data;
    const std::string folder = data.root().string();
    std::string output;
    ASSERT_EQ(RunNookfinder({"autoplay", "--until", "all", "--data-dir", folder}, output), 0) << output;
    // Five stories of three acts each make the 15.
    EXPECT_NE(output.find("autoplay: 15 acts won"), std::string::npos) << output;
    ASSERT_EQ(RunNookfinder({"progress", "--data-dir", folder}, output), 0);
    EXPECT_EQ(output, "story 1: WIN WIN WIN\n"
                      "story 2: WIN WIN WIN\n"
                      "story 3: WIN WIN WIN\n"
                      "story 4: WIN WIN WIN\n"
                      "story 5: WIN WIN WIN\n");
}

} // namespace
