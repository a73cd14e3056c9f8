/*
 * Runs the program's entry function inside the test process with lists of arguments, and checks
 * the exit code, the captured output and the files left in a temporary data folder. The two Run
 * helpers share the capturing; the one for errors wraps the one for output. Successive runs in a
 * test share a folder, so a later run reads what an earlier one saved. The tests that pass a data
 * folder end by handing Paths an empty persistent data path, since that setting belongs to the
 * whole process.
 */
#include "app/Program.hpp"

#include "engine/io/Paths.hpp"
#include "support/TempContent.hpp"

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Returns what the run wrote to standard output and puts its result in exitCode. GoogleTest allows
// one capture of a stream at a time, so a caller must not already be capturing standard output.
std::string RunNookfinder(const std::vector<std::string>& arguments, int& exitCode) {
    ::testing::internal::CaptureStdout();
    exitCode = Brambleton::Nookfinder::App::RunProgram(arguments);
    return ::testing::internal::GetCapturedStdout();
}

TEST(ProgressCommandTest, PrintsEachStoryAndUnlocksOnRequest) {
    TestSupport::TempContent data;
    const std::string folder = data.root().string();
    int exitCode = -1;
    EXPECT_EQ(RunNookfinder({"progress", "--data-dir", folder}, exitCode),
              "story 1: AVAILABLE LOCKED LOCKED\n"
              "story 2: AVAILABLE LOCKED LOCKED\n"
              "story 3: AVAILABLE LOCKED LOCKED\n"
              "story 4: AVAILABLE LOCKED LOCKED\n"
              "story 5: AVAILABLE LOCKED LOCKED\n");
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(data.root() / "Nookfinder_file.dat"));

    // Each call is a full run on the same folder, so the reset below starts from the unlocked
    // progress saved here. The first act reads AVAILABLE in both states; the other two show the
    // change.
    const std::string unlocked = RunNookfinder({"progress", "--data-dir", folder, "--unlock-all"}, exitCode);
    EXPECT_NE(unlocked.find("story 3: AVAILABLE WIN WIN"), std::string::npos) << unlocked;
    const std::string reset = RunNookfinder({"progress", "--data-dir", folder, "--reset"}, exitCode);
    EXPECT_NE(reset.find("story 3: AVAILABLE LOCKED LOCKED"), std::string::npos) << reset;
    Engine::Paths::SetPersistentDataPath({});
}

// Writes cut short by a kill leave their temporaries beside the save, the settings, the downloads and the
// caches; the start removes every one of them and nothing else.
TEST(ProgressCommandTest, TheStartRemovesTheTemporariesOfCutWritesAndNothingElse) {
    TestSupport::TempContent data;
    // Each name is a dot, the target's name, ".tmp-" and exactly six letters or digits, both at
    // the top of the folder and in folders below it.
    const std::vector<std::string> leftovers = {
        ".Nookfinder_file.dat.tmp-a1B2c3", ".settings.json.tmp-Zz9Yy8",
        "AdsContent/Buttons/.button_image_0.png.tmp-q1w2e3", "Assets/.entry.tmp-000000"};
    // Near misses of that pattern: five or seven characters after ".tmp-", no leading dot, a "!"
    // among the six, or no name between the dot and ".tmp-".
    const std::vector<std::string> kept = {"settings.json",
                                           "Nookfinder_file.dat.damaged",
                                           ".hidden",
                                           ".settings.json.tmp-abcde",
                                           "notes.tmp-abcdef",
                                           ".notes.tmp-abc!ef",
                                           "Assets/entry",
                                           ".tmp-abcdef",
                                           ".settings.json.tmp-a1B2c3d"};
    for (const std::string& file : leftovers) {
        data.Write(file, "half written");
    }
    for (const std::string& file : kept) {
        data.Write(file, "someone's");
    }
    int exitCode = -1;
    RunNookfinder({"progress", "--data-dir", data.root().string()}, exitCode);
    EXPECT_EQ(exitCode, 0);
    for (const std::string& file : leftovers) {
        EXPECT_FALSE(std::filesystem::exists(data.root() / file)) << file;
    }
    for (const std::string& file : kept) {
        EXPECT_TRUE(std::filesystem::exists(data.root() / file)) << file;
    }
    Engine::Paths::SetPersistentDataPath({});
}

std::string RunWithErrors(const std::vector<std::string>& arguments, int& exitCode, std::string& errors) {
    ::testing::internal::CaptureStderr();
    // The output capture runs inside the error capture, which works because the two streams are
    // captured separately.
    std::string output = RunNookfinder(arguments, exitCode);
    errors = ::testing::internal::GetCapturedStderr();
    return output;
}

// Moves on by one character after each match, so overlapping matches count: "aa" occurs twice in
// "aaa".
std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(ProgressCommandTest, ProgressThatCannotBeSavedExitsWithOneAndTheReason) {
    TestSupport::TempContent data;
    data.Write("occupied", "a file");
    // A folder takes the save's own name, and a file cannot be renamed over a folder, so the run
    // gets as far as replacing the save and fails there.
    std::filesystem::create_directories(data.root() / "save-is-a-folder" / "Nookfinder_file.dat");
    struct Case {
        std::string folder;
        const char* reason;
    };
    // The first path is a plain file, and /proc accepts no new folders, not even from root.
    const Case cases[] = {{(data.root() / "occupied").string(), "Cannot create the data folder"},
                          {"/proc/nookfinder-data", "Cannot create the data folder"},
                          {(data.root() / "save-is-a-folder").string(), "Cannot replace"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.folder);
        int exitCode = -1;
        std::string errors;
        const std::string output =
            RunWithErrors({"progress", "--data-dir", test.folder, "--unlock-all"}, exitCode, errors);
        EXPECT_EQ(exitCode, 1);
        EXPECT_EQ(output, "");
        // Exactly one occurrence, so a reason reported at two levels fails as well as a missing
        // one.
        EXPECT_EQ(Occurrences(errors, test.reason), 1u) << errors;
        EXPECT_NE(errors.find("the progress could not be saved"), std::string::npos) << errors;
    }
    Engine::Paths::SetPersistentDataPath({});
}

// In a child that may create no byte of file, a reset fails, and the progress it was to replace is whole.
TEST(ProgressCommandTest, AResetThatCannotBeWrittenLeavesTheOldProgress) {
    TestSupport::TempContent data;
    const std::string folder = data.root().string();
    int exitCode = -1;
    RunNookfinder({"progress", "--data-dir", folder, "--unlock-all"}, exitCode);
    ASSERT_EQ(exitCode, 0);
    // The first list spells out its type because the element type of the braced range is deduced
    // from it. In the second case a success would also leave everything unlocked, so there the
    // exit code is what shows the failure.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"progress", "--data-dir", folder, "--reset"},
          {"progress", "--data-dir", folder, "--reset", "--unlock-all"}}) {
        // The file size limit holds for a whole process and an ordinary process cannot raise its
        // hard limit again, so it is set in a child and the parent can go on writing.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it
            // lets the write fail with an error that the program can report.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit none{0, 0};
            setrlimit(RLIMIT_FSIZE, &none);
            // Turns the expected result 1 into status 0. _exit skips the exit handlers and the
            // flushing of buffers copied from the parent, which would otherwise run twice.
            _exit(Brambleton::Nookfinder::App::RunProgram(arguments) == 1 ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        const std::string kept = RunNookfinder({"progress", "--data-dir", folder}, exitCode);
        EXPECT_NE(kept.find("story 3: AVAILABLE WIN WIN"), std::string::npos) << kept;
    }
    // The same pair of options without the limit: the unlocking wins over the reset.
    const std::string both =
        RunNookfinder({"progress", "--data-dir", folder, "--reset", "--unlock-all"}, exitCode);
    EXPECT_EQ(exitCode, 0);
    EXPECT_NE(both.find("story 3: AVAILABLE WIN WIN"), std::string::npos) << both;
    Engine::Paths::SetPersistentDataPath({});
}

TEST(ProgressCommandTest, BadArgumentsPrintTheUsageAndExitWithTwo) {
    // In turn an unknown command, a frame count that is no number, a headless run with nothing
    // further given, and an option without its value.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"fly"},
                                                      {"run", "--frames", "ten"},
                                                      {"run", "--headless"},
                                                      {"progress", "--data-dir"}}) {
        int exitCode = -1;
        ::testing::internal::CaptureStderr();
        RunNookfinder(arguments, exitCode);
        const std::string errors = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(exitCode, 2) << arguments.front();
        EXPECT_NE(errors.find("usage:"), std::string::npos);
    }
}

} // namespace
