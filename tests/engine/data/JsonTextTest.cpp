// The JSON text of every data file: one value, and after it nothing but whitespace.

#include "engine/data/JsonText.hpp"
#include "engine/io/FileIO.hpp"

#include <gtest/gtest.h>

namespace {

// Built from this source file's own path, three parents up to the tests folder, so the working
// directory does not matter but moving this file to another depth does.
const std::filesystem::path kFixtures =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "fixtures" / "json";

TEST(JsonTextTest, NothingButWhitespaceMayFollowTheValue) {
    struct Case {
        const char* fixture;
        const char* refusal; // null: read
    };
    for (const Case& each :
         {Case{"whitespace-after.json", nullptr}, Case{"text-after.json", "not valid JSON: "},
          Case{"nul-at-end.json", "not valid JSON: a NUL byte at offset 7"},
          Case{"nul-then-garbage.json", "not valid JSON: a NUL byte at offset 7"},
          Case{"nul-in-string.json", "not valid JSON: a NUL byte at offset 7"}}) {
        Engine::Result<std::string> text = Engine::ReadAllText(kFixtures / each.fixture);
        // A fixture that cannot be read stops the test here, so it is not mistaken for a refusal
        // by the parser.
        ASSERT_TRUE(text) << text.error();
        Engine::Result<nlohmann::json> document = Engine::ParseJson(*text);
        if (each.refusal == nullptr) {
            ASSERT_TRUE(document) << each.fixture << ": " << document.error();
            EXPECT_EQ(*document, nlohmann::json({{"a", 1}})) << each.fixture;
        } else {
            ASSERT_FALSE(document) << each.fixture;
            // Position 0 means the message starts with the refusal; what follows the prefix is
            // free to vary.
            EXPECT_EQ(document.error().find(each.refusal), 0u) << each.fixture << ": " << document.error();
        }
    }
}

} // namespace
