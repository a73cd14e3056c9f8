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
    ASSERT_TRUE(FileHandler::WriteFile(file, "new", false));
    EXPECT_EQ(FileHandler::ReadFile(file), "new");
}

TEST(FileHandlerTest, ShorterBytesLeaveAFileOfExactlyTheNewLength) {
    TestSupport::TempContent folder;
    const auto file = folder.root() / "data.bin";
    const std::vector<std::uint8_t> longer{1, 2, 3, 4, 5, 6};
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
    EXPECT_TRUE(logs.entries().empty());
}

TEST(FileHandlerTest, AppendingToAnUnreadableFileFailsAndKeepsIt) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not stop root";
    }
    TestSupport::TempContent folder;
    const auto file = folder.root() / "locked.txt";
    ASSERT_TRUE(FileHandler::WriteFile(file, "keep me", false));
    std::filesystem::permissions(file, std::filesystem::perms::none);
    Engine::LogCapture logs;
    EXPECT_FALSE(FileHandler::WriteFile(file, " more", true));
    EXPECT_EQ(FileHandler::ReadFile(file), "");
    EXPECT_EQ(logs.Count(Engine::LogLevel::Error), 1u); // the failed read is reported, not silent
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    EXPECT_EQ(FileHandler::ReadFile(file), "keep me");
}

} // namespace
