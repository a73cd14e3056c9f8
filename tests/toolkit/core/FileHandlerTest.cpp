/*
 * Checks reading and writing files as text or as bytes, each test in a temporary folder of its
 * own. Writes report success as a bool. Reads give an empty value for a file that is absent or
 * unreachable, so the result alone does not set such a file apart from an empty one.
 */
#include "toolkit/core/io/FileHandler.hpp"

#include "support/TempContent.hpp"

#include "engine/core/Log.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

using Brambleton::Tools::FileHandler;

TEST(FileHandlerTest, TextWritesCreateReplaceAndAppend) {
    TestSupport::TempContent folder;
    const auto file = folder.root() / "notes.txt";
    ASSERT_TRUE(FileHandler::WriteFile(file, "héllo", true)); // appending to an absent file creates it
    ASSERT_TRUE(FileHandler::WriteFile(file, " world", true));
    EXPECT_EQ(FileHandler::ReadFile(file), "héllo world");
    // With false the old content goes completely; the longer text must not show through behind the
    // new one.
    ASSERT_TRUE(FileHandler::WriteFile(file, "new", false));
    EXPECT_EQ(FileHandler::ReadFile(file), "new");
}

TEST(FileHandlerTest, ShorterBytesLeaveAFileOfExactlyTheNewLength) {
    TestSupport::TempContent folder;
    const auto file = folder.root() / "data.bin";
    const std::vector<std::uint8_t> longer{1, 2, 3, 4, 5, 6};
    // Overwriting without truncation would leave 9, 0, 3, 4, 5, 6. The zero byte also checks that
    // the data is not cut off as a string would be.
    const std::vector<std::uint8_t> shorter{9, 0};
    ASSERT_TRUE(FileHandler::WriteFile(file, longer));
    ASSERT_TRUE(FileHandler::WriteFile(file, shorter));
    EXPECT_EQ(std::filesystem::file_size(file), 2u);
    EXPECT_EQ(FileHandler::ReadBytes(file), shorter);
}

TEST(FileHandlerTest, AbsentFilesReadAsEmptyWithoutComplaint) {
    TestSupport::TempContent folder;
    Engine::LogCapture logs;
    EXPECT_EQ(FileHandler::ReadFile(folder.root() / "absent.txt"), "");
    EXPECT_TRUE(FileHandler::ReadBytes(folder.root() / "absent.bin").empty());
    // Absence counts as a normal case here, so callers may probe for a file without filling the
    // log.
    EXPECT_TRUE(logs.entries().empty());
}

// The file cannot be reached: its path runs through a regular file, which stops root too.
TEST(FileHandlerTest, AppendingToAFileThatCannotBeReachedFailsAndKeepsWhatIsInTheWay) {
    TestSupport::TempContent folder;
    const auto inTheWay = folder.root() / "locked.txt";
    ASSERT_TRUE(FileHandler::WriteFile(inTheWay, "keep me", false));
    const auto file = inTheWay / "notes.txt";
    EXPECT_FALSE(FileHandler::WriteFile(file, " more", true));
    EXPECT_EQ(FileHandler::ReadFile(file), "");
    // The failed append must not replace the blocking file with a folder or change its content.
    EXPECT_EQ(FileHandler::ReadFile(inTheWay), "keep me");
}

} // namespace
