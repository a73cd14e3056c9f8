// The device's language from its locale, and the stand-in the engine's options give tests and the command
// line.

#include "engine/platform/Device.hpp"

#include "engine/runtime/Harness.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::SystemLanguage;

// Checks the mapping from language and country codes, in either letter case. The country matters
// for Chinese, where CN and SG give the simplified script, TW and HK the traditional one, and no
// country or another one plain Chinese.
TEST(SystemLanguageTest, ALocaleNamesItsLanguageAndChinaItsScript) {
    struct Case {
        const char* language;
        const char* country;
        SystemLanguage expected;
    };
    // "iw" is the older code for Hebrew. "C" is the default POSIX locale and names no language,
    // and a known country such as FR does not rescue an unknown language.
    const Case cases[] = {
        {"en", "US", SystemLanguage::English},
        {"fr", "", SystemLanguage::French},
        {"es", "MX", SystemLanguage::Spanish},
        {"de", "AT", SystemLanguage::German},
        {"ar", "EG", SystemLanguage::Arabic},
        {"he", "IL", SystemLanguage::Hebrew},
        {"iw", "", SystemLanguage::Hebrew},
        {"EN", "gb", SystemLanguage::English},
        {"zh", "CN", SystemLanguage::ChineseSimplified},
        {"zh", "SG", SystemLanguage::ChineseSimplified},
        {"zh", "TW", SystemLanguage::ChineseTraditional},
        {"zh", "hk", SystemLanguage::ChineseTraditional},
        {"zh", "", SystemLanguage::Chinese},
        {"zh", "US", SystemLanguage::Chinese},
        {"nb", "NO", SystemLanguage::Norwegian},
        {"C", "", SystemLanguage::Unknown},
        {"", "", SystemLanguage::Unknown},
        {"xx", "FR", SystemLanguage::Unknown},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Engine::SystemLanguageFromLocale(test.language, test.country), test.expected)
            << test.language << "_" << test.country;
    }
}

TEST(SystemLanguageTest, TheEnginesOptionStandsInForTheDevice) {
    // The harness has to stay alive while the language is read; the other options keep their
    // defaults.
    Engine::Harness harness(Engine::RuntimeOptions{.systemLanguage = SystemLanguage::Hebrew});
    EXPECT_EQ(Engine::Device::systemLanguage(), SystemLanguage::Hebrew);
}

} // namespace
