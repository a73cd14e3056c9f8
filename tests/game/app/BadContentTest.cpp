// Damaged and mistaken content, file by file: each run ends with exit code 1 and one error line naming the
// file, the object and the field, never with an exception, a stack overflow or a dump of the whole value.

#include "app/Program.hpp"

#include "engine/io/Paths.hpp"
#include "support/TempContent.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using ::testing::HasSubstr;

// A scene whose root holds one object given by the case.
std::string SceneWith(const std::string& object) {
    // The text is pasted in unchecked, so a case can pass a number or a nesting that a JSON
    // library would refuse to build.
    return R"({"objects": [)" + object + "]}";
}

// Wraps the leaf from the inside out: Nested(0) is the leaf alone and Nested(2) is N holding N
// holding Leaf. The text is built in a loop, so the depth costs this helper no stack.
std::string Nested(int depth) {
    std::string object = R"({"name": "Leaf"})";
    for (int level = 0; level < depth; ++level) {
        object = R"({"name": "N", "children": [)" + object + "]}";
    }
    return object;
}

// Root carries both the ScrollRect that the calls aim at and the Button that makes them, so target
// and component exist and the flaw in the call is what gets reported. The call is the first in its
// list, hence the [0] in the expected messages.
std::string CallOn(const std::string& call) {
    return SceneWith(
        R"({"name": "Root", "components": [{"type": "ScrollRect"}, {"type": "Button", "onClick": [)" + call +
        "]}]}");
}

// The text ends in a comma, so the caller has to add a last element, as the case below does with
// "1]". Its 6000 characters are five times the length allowed for the error output.
std::string ManyOnes() {
    std::string ones;
    for (int index = 0; index < 3000; ++index) {
        ones += "1,";
    }
    return ones;
}

// The text in what also becomes the test's name, with characters other than letters and digits
// turned into underscores, so two cases must still differ after that change.
struct Case {
    const char* what;
    std::map<std::string, std::string> files; // content-relative path -> text; Scenes/Start.json is run
    const char* error;                        // a part of the one error line
};

class BadContentTest : public ::testing::TestWithParam<Case> {};

TEST_P(BadContentTest, FailsTheRunWithOneLineNamingWhatIsWrong) {
    const Case& test = GetParam();
    TestSupport::TempContent content;
    TestSupport::TempContent data;
    // The build list is the same in all cases, so a case must bring its own Scenes/Start.json;
    // further files are needed only when the scene refers to them or the engine reads them by
    // itself.
    content.Write("BuildList.json", R"({"scenes": ["Scenes/Start.json"]})");
    for (const auto& [path, text] : test.files) {
        content.Write(path, text);
    }
    ::testing::internal::CaptureStderr();
    const int exitCode = Brambleton::Nookfinder::App::RunProgram(
        {"run", "--headless", "--scene", "Start", "--frames", "2", "--content", content.root().string(),
         "--data-dir", data.root().string()});
    const std::string errors = ::testing::internal::GetCapturedStderr();
    // Both paths are process-wide and point into folders that are deleted when this test ends, so
    // they are cleared before the checks.
    Engine::Paths::SetContentPath({});
    Engine::Paths::SetPersistentDataPath({});
    EXPECT_EQ(exitCode, 1) << errors;
    EXPECT_THAT(errors, HasSubstr(test.error));
    // The bound leaves room for temporary paths and a shortened value, but not for the 6000
    // character array or the 5000 digit number among the cases.
    EXPECT_LT(errors.size(), 1200u) << "no whole value is dumped: " << errors;
}

// With 300 characters the name is over the usual limit of 255 bytes for one file name, so the
// system refuses it with its own error. The case also writes Templates/Other.json, so that the
// folder exists and a missing folder cannot be the reason.
const std::string kLongName(300, 'x');

// Similar cases stop at different stages. 1e999 does not fit a double, so the parser rejects the
// file and no object can be named; 1e300 fits a double but not a float (about 3.4e38 at most), so
// it fails later with object, field and index. The two include cases cover a chain of one file and
// a chain of two.
INSTANTIATE_TEST_SUITE_P(
    Files, BadContentTest,
    ::testing::Values(
        Case{"overflowing number",
             {{"Scenes/Start.json", SceneWith(R"({"name": "A", "layer": 1e999})")}},
             "Scenes/Start.json: not valid JSON"},
        Case{"name of the wrong type",
             {{"Scenes/Start.json", SceneWith(R"({"name": 5})")}},
             "Scenes/Start.json: name: expected a string, got number 5"},
        Case{"layer out of range",
             {{"Scenes/Start.json", SceneWith(R"({"name": "A", "layer": 99})")}},
             "Scenes/Start.json: A: layer: the integer 99 is too large here"},
        Case{"float out of range",
             {{"Scenes/Start.json", SceneWith(R"({"name": "A", "transform": {"position": [0, 1e300, 0]}})")}},
             "Scenes/Start.json: A: transform.position: [1]: the number 1e+300 is too large for a float"},
        Case{
            "dynamic that is not a bool",
            {{"Scenes/Start.json",
              CallOn(
                  R"({"target": "Root", "component": "ScrollRect", "method": "StopMovement", "dynamic": 1})")}},
            "Scenes/Start.json: Root: Button.onClick: [0]: dynamic: expected a bool, got number 1"},
        Case{
            "unknown key in a call",
            {{"Scenes/Start.json",
              CallOn(
                  R"({"target": "Root", "component": "ScrollRect", "method": "StopMovement", "argumnet": 2})")}},
            "Button.onClick: [0]: unknown key 'argumnet' of a call"},
        Case{"template that includes itself",
             {{"Scenes/Start.json", SceneWith(R"({"template": "Templates/A.json"})")},
              {"Templates/A.json",
               R"({"object": {"name": "A", "children": [{"template": "Templates/A.json"}]}})"}},
             "include cycle: Templates/A.json -> Templates/A.json"},
        Case{"templates that include each other",
             {{"Scenes/Start.json", SceneWith(R"({"template": "Templates/A.json"})")},
              {"Templates/A.json",
               R"({"object": {"name": "A", "children": [{"template": "Templates/B.json"}]}})"},
              {"Templates/B.json",
               R"({"object": {"name": "B", "children": [{"template": "Templates/A.json"}]}})"}},
             "include cycle: Templates/A.json -> Templates/B.json -> Templates/A.json"},
        Case{"nesting too deep",
             {{"Scenes/Start.json", SceneWith(Nested(400))}},
             "Scenes/Start.json: nested deeper than 256 levels"},
        Case{"file name too long",
             {{"Scenes/Start.json", SceneWith(R"({"template": "Templates/)" + kLongName + R"(.json"})")},
              {"Templates/Other.json", R"({"object": {}})"}},
             "File name too long"},
        Case{"long value in a message",
             {{"Scenes/Start.json", SceneWith(R"({"name": "A", "tag": [)" + ManyOnes() + "1]}")}},
             "A: tag: expected a string, got array [1,1,1"},
        Case{"long number in a message",
             {{"Scenes/Start.json", SceneWith(R"({"name": "A", "layer": )" + std::string(5000, '9') + "}")}},
             "Scenes/Start.json: not valid JSON: [json.exception.out_of_range.406] number overflow"},
        Case{"broken Settings.json",
             {{"Scenes/Start.json", SceneWith(R"({"name": "A"})")},
              {"Settings.json", "{\"sortingLayers\": ["}},
             "Settings.json: not valid JSON"}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name;
        for (const char c : std::string(info.param.what)) {
            // GoogleTest accepts letters, digits and underscores in a parameter name, so "broken
            // Settings.json" becomes broken_Settings_json. The cast matters because isalnum is
            // undefined for a negative char.
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(BadContentFolderTest, AMissingContentFolderOrAFileInsteadIsNamed) {
    TestSupport::TempContent content;
    content.Write("occupied", "a file");
    // The two folders fail for different reasons: the first path was never created, the second is
    // the plain file written above. Spelling out std::pair for the first entry fixes the type that
    // the second, bare one is built to.
    for (const auto& [folder, reason] : {std::pair{content.root() / "missing", "does not exist"},
                                         {content.root() / "occupied", "is not a folder"}}) {
        ::testing::internal::CaptureStderr();
        const int exitCode = Brambleton::Nookfinder::App::RunProgram(
            {"run", "--headless", "--scene", "Start", "--frames", "1", "--content", folder.string()});
        const std::string errors = ::testing::internal::GetCapturedStderr();
        Engine::Paths::SetContentPath({});
        EXPECT_EQ(exitCode, 1);
        EXPECT_THAT(errors, HasSubstr("The content folder " + folder.string() + " " + reason)) << errors;
    }
}

// If --data-dir were taken as the scene's name, X would be left over and the message would point
// at the wrong place. The exit code is 2 here, while the content errors above give 1.
TEST(BadContentFolderTest, AnOptionIsNeverTakenAsTheValueOfAnother) {
    ::testing::internal::CaptureStderr();
    const int exitCode =
        Brambleton::Nookfinder::App::RunProgram({"run", "--headless", "--scene", "--data-dir", "X"});
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(exitCode, 2);
    EXPECT_THAT(errors, HasSubstr("--scene needs a value, got the option '--data-dir'"));
}

} // namespace
