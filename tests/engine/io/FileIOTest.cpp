/*
 * Runs the file functions against a real temporary folder and checks both the results and what is
 * left on disk. Failures are provoked with a folder or a file in the way, and the error must carry
 * the system's own reason. Listing the folder after a write shows whether a temporary file stayed
 * behind.
 */
#include "engine/io/FileIO.hpp"

#include "engine/io/TempFolder.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

using EngineTests::TempFolder;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(FileIOTest, AtomicWriteReplacesContentAndLeavesOnlyTheTarget) {
    TempFolder folder;
    const auto target = folder.path() / "save.json";
    ASSERT_TRUE(Engine::WriteAllTextAtomic(target, "old"));
    // The first write creates the file and this one replaces it, so both paths of an atomic write
    // are taken.
    ASSERT_TRUE(Engine::WriteAllTextAtomic(target, "new and longer"));

    EXPECT_EQ(*Engine::ReadAllText(target), "new and longer");
    EXPECT_THAT(folder.Names(), ElementsAre("save.json"));
}

TEST(FileIOTest, FailedRenameKeepsWhatIsInTheWayAndRemovesTheTemporary) {
    TempFolder folder;
    const auto target = folder.path() / "save.json";
    // A file cannot be renamed over a folder, so the write fails at its last step with EISDIR,
    // when the temporary already exists and has to be removed.
    std::filesystem::create_directory(target);
    ASSERT_TRUE(Engine::WriteAllTextAtomic(target / "inside", "old"));

    const auto result = Engine::WriteAllTextAtomic(target, "new");

    ASSERT_FALSE(result);
    EXPECT_THAT(result.error(), HasSubstr(target.string()));
    EXPECT_THAT(result.error(), HasSubstr(std::strerror(EISDIR)));
    EXPECT_EQ(*Engine::ReadAllText(target / "inside"), "old");
    EXPECT_THAT(folder.Names(), ElementsAre("save.json"));
}

// The folder cannot take the file: its path runs through a regular file, which stops root too.
TEST(FileIOTest, AFolderThatCannotTakeTheFileFailsAndKeepsWhatIsThere) {
    TempFolder folder;
    const auto inTheWay = folder.path() / "save.json";
    ASSERT_TRUE(Engine::WriteAllTextAtomic(inTheWay, "old"));

    const auto result = Engine::WriteAllTextAtomic(inTheWay / "inner.json", "new");

    ASSERT_FALSE(result);
    EXPECT_THAT(result.error(), HasSubstr(std::strerror(ENOTDIR)));
    EXPECT_EQ(*Engine::ReadAllText(inTheWay), "old");
    EXPECT_THAT(folder.Names(), ElementsAre("save.json"));
}

TEST(FileIOTest, MissingFilesReadAsErrorsButDeleteQuietly) {
    TempFolder folder;
    const auto missing = folder.path() / "missing.bin";

    const auto read = Engine::ReadAllBytes(missing);
    ASSERT_FALSE(read);
    EXPECT_THAT(read.error(), HasSubstr(missing.string()));
    EXPECT_THAT(read.error(), HasSubstr(std::strerror(ENOENT)));
    // Deleting a file that is not there counts as success, so callers need no check beforehand.
    EXPECT_TRUE(Engine::DeleteFile(missing));
    EXPECT_FALSE(Engine::FileExists(missing));
    // A folder is not a file, even though the path exists.
    EXPECT_FALSE(Engine::FileExists(folder.path()));
}

TEST(FileIOTest, CopyKeepsBinaryContent) {
    TempFolder folder;
    // Zeros would cut the data short if it were handled as a C string, and 10 and 13 would suffer
    // from newline translation.
    const std::vector<std::uint8_t> bytes{0, 255, 10, 13, 0, 42};
    ASSERT_TRUE(Engine::WriteAllBytesAtomic(folder.path() / "a.bin", bytes));

    ASSERT_TRUE(Engine::CopyFile(folder.path() / "a.bin", folder.path() / "b.bin"));

    EXPECT_EQ(*Engine::ReadAllBytes(folder.path() / "b.bin"), bytes);
    ASSERT_TRUE(Engine::DeleteFile(folder.path() / "a.bin"));
    EXPECT_THAT(folder.Names(), ElementsAre("b.bin"));
}

} // namespace
