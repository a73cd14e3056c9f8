/*
 * Runs the save service against real files in a temporary data folder. The fixture points the
 * engine's persistent data path at that folder and brings the service up with one harness step.
 * The tests then change SaveManager's static state directly, trigger loads and saves, and compare
 * the state in memory with the bytes on disk. Resetting SaveData before a load makes sure that the
 * values checked come from the file.
 */
#include "game/progress/SaveManager.hpp"

#include "engine/io/FileIO.hpp"
#include "engine/io/Paths.hpp"
#include "engine/runtime/Harness.hpp"
#include "support/TempContent.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

using Brambleton::Nookfinder::ActStatus;
using Brambleton::Nookfinder::SaveManager;

namespace {

// Only fixed wording is matched, so the tests need not know the temporary folder's path.
constexpr const char* kReadFailure = "SaveManager : the save file ";
constexpr const char* kKeptAsDamaged = "; it was kept as the damaged copy ";

std::uintmax_t FileSize(const std::filesystem::path& path) {
    return std::filesystem::file_size(path);
}

class SaveManagerTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so data.root() is valid here. The destructor's
    // body runs before they are destroyed, so the global path is cleared while the folder object
    // still exists.
    SaveManagerTest() { Engine::Paths::SetPersistentDataPath(data.root()); }
    ~SaveManagerTest() override { Engine::Paths::SetPersistentDataPath({}); }

    // The service as the application start brings it up.
    SaveManager* Start() {
        SaveManager* manager = SaveManager::Instance();
        harness.Step();
        return manager;
    }

    TestSupport::TempContent data; // the persistent data folder
    Engine::Harness harness;
};

TEST_F(SaveManagerTest, TheFirstRunCreatesTheFileWithOnlyFirstActsOpen) {
    ASSERT_NE(Start(), nullptr);
    EXPECT_TRUE(SaveManager::isInitialized);
    ASSERT_TRUE(Engine::FileExists(SaveManager::SavePath()));
    EXPECT_EQ(SaveManager::SavePath().filename(), "Nookfinder_file.dat");
    Engine::Result<std::vector<std::uint8_t>> bytes = Engine::ReadAllBytes(SaveManager::SavePath());
    Engine::Result<Brambleton::Nookfinder::SaveFileData> read =
        Brambleton::Nookfinder::DecodeSaveFile(*bytes);
    ASSERT_TRUE(read) << read.error();
    for (int story = 0; story < SaveManager::NumberOfStory; ++story) {
        EXPECT_EQ(SaveManager::GetActStatus(story, 0), ActStatus::AVAILABLE);
        EXPECT_EQ(SaveManager::GetActStatus(story, 1), ActStatus::LOCKED);
        EXPECT_EQ(SaveManager::GetActStatus(story, 2), ActStatus::LOCKED);
        // The decoded file and the memory must agree, so the defaults checked above were also
        // written out.
        EXPECT_EQ(read->stories[story], SaveManager::SaveData->stories[story]);
    }
}

TEST_F(SaveManagerTest, SavedProgressIsReadBackAtTheNextStart) {
    Start();
    SaveManager::SaveData->stories[3].actStatuses = {ActStatus::WIN, ActStatus::WIN, ActStatus::AVAILABLE};
    SaveManager::SaveOnFile();
    // Without this, the checks below could pass on the values just set in memory.
    SaveManager::SaveData.reset();
    SaveManager::Instance()->LoadOrCreateBaseFile();
    EXPECT_EQ(SaveManager::GetActStatus(3, 1), ActStatus::WIN);
    EXPECT_EQ(SaveManager::GetActStatus(3, 2), ActStatus::AVAILABLE);
}

TEST_F(SaveManagerTest, AnUnreadableFileIsKeptAsideAndFreshProgressIsUsed) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::vector<std::uint8_t> good = Brambleton::Nookfinder::EncodeSaveFile(SaveManager::SaveFile());
    std::string wrongRoot(good.begin(), good.end());
    // The replacement has the same 8 characters in length, so the file keeps its size and layout
    // and only the name is wrong.
    wrongRoot.replace(wrongRoot.find("SaveFile"), 8, "SaveFilf");
    // The truncated case keeps 700 bytes, less than the 1000 that a complete save exceeds below.
    const Case cases[] = {{"zero bytes", ""},
                          {"garbage", "not a save file at all"},
                          {"truncated", std::string(good.begin(), good.begin() + 700)},
                          {"wrong root type", wrongRoot}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the load.
        std::ofstream(SaveManager::SavePath(), std::ios::binary) << test.bytes;
        Engine::LogCapture logs;
        SaveManager::SaveData.reset();
        // The explicit load makes each case read its own file, even when an earlier pass already
        // started the service.
        Start()->LoadOrCreateBaseFile();
        EXPECT_TRUE(logs.Contains(Engine::LogLevel::Error, kReadFailure));
        EXPECT_TRUE(logs.Contains(Engine::LogLevel::Error, kKeptAsDamaged));
        EXPECT_EQ(SaveManager::GetActStatus(0, 0), ActStatus::AVAILABLE);
        // Loading must not write the fresh progress over the damaged file; only the save below may
        // replace it.
        EXPECT_EQ(FileSize(SaveManager::SavePath()), test.bytes.size()) << "left alone until the next save";
        Engine::Result<std::string> kept = Engine::ReadAllText(SaveManager::DamagedCopyPath());
        ASSERT_TRUE(kept);
        EXPECT_EQ(*kept, test.bytes);
        SaveManager::SaveOnFile();
        EXPECT_GT(FileSize(SaveManager::SavePath()), 1000u);
        EXPECT_EQ(*Engine::ReadAllText(SaveManager::DamagedCopyPath()), test.bytes)
            << "the copy survives the save";
    }
}

TEST_F(SaveManagerTest, KillingTheProcessInTheMiddleOfSavingNeverLeavesAnUnreadableFile) {
    Start();
    for (int attempt = 0; attempt < 12; ++attempt) {
        // The child works on its own copy of SaveData but on the same file, so the parent's
        // progress stays unchanged between attempts.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves as fast as it can, changing the progress each time, until it is killed.
            for (int round = 0;; ++round) {
                // Five is odd, so each return to a story flips its value: story 2 gets WIN in
                // round 2, AVAILABLE in round 7 and WIN in round 12. The loop has no exit, so the
                // child never reaches the parent's checks or the fixture's teardown.
                SaveManager::SaveData->stories[round % 5].actStatuses[1] =
                    round % 2 == 0 ? ActStatus::WIN : ActStatus::AVAILABLE;
                SaveManager::SaveOnFile();
            }
        }
        // The delays run from 3 to 80 ms, so the kill lands at different points of the save cycle.
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + 7 * attempt));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting reaps the child and guarantees that nothing is still writing when the file is
        // read.
        waitpid(child, &status, 0);
        Engine::Result<std::vector<std::uint8_t>> bytes = Engine::ReadAllBytes(SaveManager::SavePath());
        ASSERT_TRUE(bytes) << bytes.error();
        Engine::Result<Brambleton::Nookfinder::SaveFileData> read =
            Brambleton::Nookfinder::DecodeSaveFile(*bytes);
        EXPECT_TRUE(read) << "attempt " << attempt << ": " << read.error();
    }
}

TEST_F(SaveManagerTest, ResetAllWithNoFileCreatesOne) {
    Start();
    SaveManager::deleteSaveFile();
    ASSERT_FALSE(Engine::FileExists(SaveManager::SavePath()));
    // A WIN in memory shows that the reset replaces the loaded progress as well as creating the
    // file.
    SaveManager::SaveData->stories[0].actStatuses[1] = ActStatus::WIN;
    SaveManager::ResetAll();
    EXPECT_TRUE(Engine::FileExists(SaveManager::SavePath()));
    EXPECT_EQ(SaveManager::GetActStatus(0, 1), ActStatus::LOCKED);
}

// A data folder that is a file: the failure is told once, however often the game saves, and the progress
// in memory is kept for a write that can succeed.
TEST_F(SaveManagerTest, AProgressThatCannotBeSavedIsToldOnceAndKept) {
    data.Write("occupied", "a file where the data folder should be");
    // The path now names a regular file, so no folder can be created there. It is set before
    // Start(), and the log capture too, so that the failure at start-up is counted.
    Engine::Paths::SetPersistentDataPath(data.root() / "occupied");
    Engine::LogCapture logs;
    Start();
    SaveManager::SaveData->stories[1].actStatuses[0] = ActStatus::WIN;
    SaveManager::SaveOnFile();
    SaveManager::UpdateActUnlockAll();
    EXPECT_TRUE(SaveManager::saveFailing);
    // One failure gives two messages, one for the folder and one for the progress; the later
    // attempts add none.
    EXPECT_EQ(logs.Count(Engine::LogLevel::Error), 2u);
    EXPECT_TRUE(logs.Contains(Engine::LogLevel::Error, "Cannot create the data folder"));
    EXPECT_TRUE(logs.Contains(Engine::LogLevel::Error, "SaveManager: the progress could not be saved"));
    EXPECT_EQ(SaveManager::GetActStatus(1, 0), ActStatus::WIN);

    // With a usable folder again, one save clears the flag and writes the WIN that was set while
    // saving failed.
    Engine::Paths::SetPersistentDataPath(data.root());
    SaveManager::SaveOnFile();
    EXPECT_FALSE(SaveManager::saveFailing);
    Engine::Result<std::vector<std::uint8_t>> bytes = Engine::ReadAllBytes(SaveManager::SavePath());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(Brambleton::Nookfinder::DecodeSaveFile(*bytes)->stories[1].actStatuses[0], ActStatus::WIN);
}

TEST_F(SaveManagerTest, UnlockAllTurnsOnlyLockedActsIntoWins) {
    Start();
    SaveManager::SaveData->stories[2].actStatuses = {ActStatus::WIN, ActStatus::AVAILABLE, ActStatus::LOCKED};
    SaveManager::UpdateActUnlockAll();
    EXPECT_EQ(SaveManager::GetActStatus(2, 0), ActStatus::WIN);
    EXPECT_EQ(SaveManager::GetActStatus(2, 1), ActStatus::AVAILABLE);
    EXPECT_EQ(SaveManager::GetActStatus(2, 2), ActStatus::WIN);
    SaveManager::SaveData.reset();
    SaveManager::UpdateActUnlockAll(); // reads the file first
    // AVAILABLE can only come from the file: fresh progress has this act LOCKED, which the unlock
    // would have turned into WIN. It also shows that the first unlock saved its result.
    EXPECT_EQ(SaveManager::GetActStatus(2, 1), ActStatus::AVAILABLE);
}

TEST_F(SaveManagerTest, EveryNewSaveFilePutsTheMenuBackToTheTop) {
    Start();
    SaveManager::lastYAnchoredPosition = 420;
    SaveManager::ResetAll();
    EXPECT_EQ(SaveManager::lastYAnchoredPosition, 0);
    // Set again because ResetAll() has already zeroed it; otherwise the load's own reset would not
    // be seen.
    SaveManager::lastYAnchoredPosition = 420;
    SaveManager::Instance()->LoadOrCreateBaseFile();
    EXPECT_EQ(SaveManager::lastYAnchoredPosition, 0);
}

TEST_F(SaveManagerTest, TheServiceSurvivesSceneLoads) {
    // The handle is taken before the scene load, so the checks can tell a surviving service from a
    // newly made one.
    Engine::Ref<SaveManager> manager(Start());
    harness.runtime().scenes().SetBuildList({"Scenes/Sample.json"});
    ASSERT_TRUE(harness.runtime().scenes().LoadScene("Sample"));
    EXPECT_TRUE(manager);
    EXPECT_EQ(SaveManager::Instance(), manager.get());
}

} // namespace
