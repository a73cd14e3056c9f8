// Where the content folder is found: the override, the environment variable, the installed folder beside
// the program, the source tree; and the one message that names every place when there is none.
#include "engine/io/Paths.hpp"
#include "engine/io/TempFolder.hpp"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using ::testing::HasSubstr;

constexpr const char* kVariable = "LOOKUPTEST_CONTENT";

// An application of its own, whose installed folder is <test program's folder>/../share/lookuptest.
class ContentLookupTest : public testing::Test {
protected:
    ContentLookupTest() : saved_(Engine::Paths::Identity()) {
        Engine::Paths::SetIdentity(
            {.organisation = "Brambleton", .application = "LookupTest", .sourceContent = source.path()});
        ::unsetenv(kVariable);
        char* base = SDL_GetBasePath();
        installed_ = std::filesystem::path(base).parent_path().parent_path() / "share" / "lookuptest";
        SDL_free(base);
    }
    ~ContentLookupTest() override {
        ::unsetenv(kVariable);
        Engine::Paths::SetContentPath({});
        Engine::Paths::SetIdentity(saved_);
        std::error_code ignored;
        std::filesystem::remove_all(installed_, ignored);
        std::filesystem::remove(installed_.parent_path(), ignored); // only when nothing else is there
    }

    void Install() { std::filesystem::create_directories(installed_); }

    EngineTests::TempFolder source;
    EngineTests::TempFolder chosen;
    std::filesystem::path installed_;

private:
    Engine::AppIdentity saved_;
};

TEST_F(ContentLookupTest, TakesTheFirstPlaceInOrder) {
    EXPECT_EQ(Engine::Paths::FindContent().value(), source.path()) << "a developer's build: the source tree";

    Install();
    EXPECT_EQ(Engine::Paths::FindContent().value(), installed_) << "installed beats the source tree";

    ::setenv(kVariable, chosen.path().c_str(), 1);
    EXPECT_EQ(Engine::Paths::FindContent().value(), chosen.path()) << "the variable beats the installed";

    EngineTests::TempFolder option;
    Engine::Paths::SetContentPath(option.path());
    EXPECT_EQ(Engine::Paths::FindContent().value(), option.path()) << "the option beats the variable";
}

TEST_F(ContentLookupTest, AFolderTheUserNamesMustBeThere) {
    Install();
    ::setenv(kVariable, (chosen.path() / "typo").c_str(), 1);
    Engine::Result<std::filesystem::path> found = Engine::Paths::FindContent();
    ASSERT_FALSE(found);
    EXPECT_EQ(found.error(), "The content folder " + (chosen.path() / "typo").string() +
                                 " does not exist (it comes from $LOOKUPTEST_CONTENT)");

    Engine::Paths::SetContentPath(chosen.path() / "typo");
    EXPECT_EQ(Engine::Paths::FindContent().error(),
              "The content folder " + (chosen.path() / "typo").string() + " does not exist");
}

TEST_F(ContentLookupTest, NoContentAnywhereNamesEveryPlaceLookedAt) {
    Engine::Paths::SetIdentity(
        {.organisation = "Brambleton", .application = "LookupTest", .sourceContent = source.path() / "gone"});
    Engine::Result<std::filesystem::path> found = Engine::Paths::FindContent();
    ASSERT_FALSE(found);
    EXPECT_EQ(found.error(), "No content folder: $LOOKUPTEST_CONTENT is not set, and there is none at " +
                                 installed_.string() + ", " + (source.path() / "gone").string());
    EXPECT_EQ(Engine::Paths::ContentPath(), installed_)
        << "a place that is not a folder, never the working one";
}

} // namespace
