// Where the content folder is found: the override, the environment variable, the installed folder beside
// the program, the source tree; and the one message that names every place when there is none.
#include "engine/io/Paths.hpp"
#include "engine/io/TempFolder.hpp"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

using ::testing::HasSubstr;

// An application of its own for each test, whose installed folder is <test program's folder>/../share/
// lookuptest<N>: ctest runs the tests side by side, and one test's installed folder must not come or go
// under another.
class ContentLookupTest : public testing::Test {
protected:
    ContentLookupTest() : saved_(Engine::Paths::Identity()) {
        const std::string number = std::to_string(::getpid());
        application_ = "LookupTest" + number;
        Engine::Paths::SetIdentity(
            {.organisation = "Brambleton", .application = application_, .sourceContent = source.path()});
        variable_ = "LOOKUPTEST" + number + "_CONTENT";
        ::unsetenv(variable_.c_str());
        char* base = SDL_GetBasePath();
        installed_ =
            std::filesystem::path(base).parent_path().parent_path() / "share" / ("lookuptest" + number);
        SDL_free(base);
    }
    ~ContentLookupTest() override {
        ::unsetenv(variable_.c_str());
        Engine::Paths::SetContentPath({});
        Engine::Paths::SetIdentity(saved_);
        std::error_code ignored;
        std::filesystem::remove_all(installed_, ignored);
    }

    void Install() { std::filesystem::create_directories(installed_); }

    EngineTests::TempFolder source;
    EngineTests::TempFolder chosen;
    std::filesystem::path installed_;
    std::string application_;
    std::string variable_;

private:
    Engine::AppIdentity saved_;
};

TEST_F(ContentLookupTest, TakesTheFirstPlaceInOrder) {
    EXPECT_EQ(Engine::Paths::FindContent().value(), source.path()) << "a developer's build: the source tree";

    Install();
    EXPECT_EQ(Engine::Paths::FindContent().value(), installed_) << "installed beats the source tree";

    ::setenv(variable_.c_str(), chosen.path().c_str(), 1);
    EXPECT_EQ(Engine::Paths::FindContent().value(), chosen.path()) << "the variable beats the installed";

    EngineTests::TempFolder option;
    Engine::Paths::SetContentPath(option.path());
    EXPECT_EQ(Engine::Paths::FindContent().value(), option.path()) << "the option beats the variable";
}

TEST_F(ContentLookupTest, AFolderTheUserNamesMustBeThere) {
    Install();
    ::setenv(variable_.c_str(), (chosen.path() / "typo").c_str(), 1);
    Engine::Result<std::filesystem::path> found = Engine::Paths::FindContent();
    ASSERT_FALSE(found);
    EXPECT_EQ(found.error(), "The content folder " + (chosen.path() / "typo").string() +
                                 " does not exist (it comes from $" + variable_ + ")");

    Engine::Paths::SetContentPath(chosen.path() / "typo");
    EXPECT_EQ(Engine::Paths::FindContent().error(),
              "The content folder " + (chosen.path() / "typo").string() + " does not exist");
}

TEST_F(ContentLookupTest, NoContentAnywhereNamesEveryPlaceLookedAt) {
    Engine::Paths::SetIdentity(
        {.organisation = "Brambleton", .application = application_, .sourceContent = source.path() / "gone"});
    Engine::Result<std::filesystem::path> found = Engine::Paths::FindContent();
    ASSERT_FALSE(found);
    EXPECT_EQ(found.error(), "No content folder: $" + variable_ + " is not set, and there is none at " +
                                 installed_.string() + ", " + (source.path() / "gone").string());
    EXPECT_EQ(Engine::Paths::ContentPath(), installed_)
        << "a place that is not a folder, never the working one";
}

} // namespace
