#include "app/Program.hpp"

#include "engine/io/Paths.hpp"
#include "support/TempContent.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const std::filesystem::path kTestAct =
    std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures" / "act";

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The test act and a copy of it as the act after it, whose victory leads back to the first: the
// grown-up plays a whole act (more than a minute of game time) and the next one opens with its intro,
// which holds the input for a few seconds.
class MonkeyCommandTest : public ::testing::Test {
protected:
    MonkeyCommandTest() {
        std::filesystem::copy(kTestAct, content.root(), std::filesystem::copy_options::recursive);
        std::string act = ReadText(kTestAct / "Scenes" / "Woods_Act_1.json");
        const std::string next = R"("sceneToLoad": "Woods_Act_2")";
        act.replace(act.find(next), next.size(), R"("sceneToLoad": "Woods_Act_1")");
        content.Write("Scenes/Woods_Act_2.json", act);
    }
    ~MonkeyCommandTest() override {
        Engine::Paths::SetPersistentDataPath({});
        Engine::Paths::SetContentPath({});
    }

    int Run(const std::string& events, std::string& out) {
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const int exitCode = Brambleton::Nookfinder::App::RunProgram(
            {"monkey", "--events", events, "--seed", "1", "--content", content.root().string(), "--data-dir",
             data.root().string()});
        out = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
        return exitCode;
    }

    TestSupport::TempContent content;
    TestSupport::TempContent data;
};

// The intro after a move of the grown-up is not a freeze: the grown-up's touches were taken all along.
TEST_F(MonkeyCommandTest, AnIntroAfterAWholeActPlayedByTheGrownUpIsNoFreeze) {
    std::string out;
    const int exitCode = Run("300", out);
    EXPECT_EQ(exitCode, 0) << out;
    EXPECT_NE(out.find("scene: Woods_Act_2 loaded at "), std::string::npos)
        << "the grown-up played an act" << out;
    EXPECT_NE(out.find(" 0 freezes, 0 save mismatches, "), std::string::npos) << out;
    EXPECT_EQ(out.find("no input accepted"), std::string::npos) << out;
}

} // namespace
