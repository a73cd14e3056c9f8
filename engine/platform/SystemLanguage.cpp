/*
 * Turns the language and country codes of a device's locale into a SystemLanguage, and registers
 * the names of that enum. The lookup searches one constant table of two-letter codes without
 * regard to letter case; the country counts for Chinese alone, where it decides between the
 * simplified and the traditional script. The table and the list of names are separate, so a new
 * language needs an entry in both. The lookup keeps no state and does not depend on the
 * registration having run.
 */
#include "engine/platform/SystemLanguage.hpp"

#include "engine/data/EnumNames.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Engine {
namespace {

using Language = SystemLanguage;

// ISO 639 codes, with the older and the variant ones devices still report.
constexpr std::pair<std::string_view, Language> kCodes[] = {
    {"af", Language::Afrikaans},     {"ar", Language::Arabic},        {"eu", Language::Basque},
    {"be", Language::Belarusian},    {"bg", Language::Bulgarian},     {"ca", Language::Catalan},
    {"zh", Language::Chinese},       {"cs", Language::Czech},         {"da", Language::Danish},
    {"nl", Language::Dutch},         {"en", Language::English},       {"et", Language::Estonian},
    {"fo", Language::Faroese},       {"fi", Language::Finnish},       {"fr", Language::French},
    {"de", Language::German},        {"el", Language::Greek},         {"he", Language::Hebrew},
    {"iw", Language::Hebrew},        {"hu", Language::Hungarian},     {"is", Language::Icelandic},
    {"id", Language::Indonesian},    {"in", Language::Indonesian},    {"it", Language::Italian},
    {"ja", Language::Japanese},      {"ko", Language::Korean},        {"lv", Language::Latvian},
    {"lt", Language::Lithuanian},    {"no", Language::Norwegian},     {"nb", Language::Norwegian},
    {"nn", Language::Norwegian},     {"pl", Language::Polish},        {"pt", Language::Portuguese},
    {"ro", Language::Romanian},      {"ru", Language::Russian},       {"sh", Language::SerboCroatian},
    {"sr", Language::SerboCroatian}, {"hr", Language::SerboCroatian}, {"bs", Language::SerboCroatian},
    {"sk", Language::Slovak},        {"sl", Language::Slovenian},     {"es", Language::Spanish},
    {"sv", Language::Swedish},       {"th", Language::Thai},          {"tr", Language::Turkish},
    {"uk", Language::Ukrainian},     {"vi", Language::Vietnamese},    {"hi", Language::Hindi},
};

// The lengths are compared first because std::equal reads as many characters of b as a has, and
// would run past the end of a shorter b. It also keeps prefixes apart: "e" does not match "en",
// while "EN" does.
bool SameCode(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values other than EOF, which a char
               // outside ASCII can be, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

// Expects the locale already split in two: "pt" with "BR" gives Portuguese, but "pt-BR" as the
// language matches no entry and gives Unknown, as an empty language does.
SystemLanguage SystemLanguageFromLocale(std::string_view language, std::string_view country) {
    // Each code stands in the table once, so the order of its entries does not matter.
    const auto* found = std::find_if(std::begin(kCodes), std::end(kCodes), [language](const auto& entry) {
        return SameCode(entry.first, language);
    });
    if (found == std::end(kCodes)) {
        return Language::Unknown;
    }
    // Outside Chinese the country changes nothing: "en" is English with "US" and with "GB" alike.
    // A bare "zh" stays the general Chinese, as no country tells the script.
    if (found->second != Language::Chinese || country.empty()) {
        return found->second;
    }
    for (std::string_view traditional : {"TW", "HK", "MO"}) {
        if (SameCode(country, traditional)) {
            return Language::ChineseTraditional;
        }
    }
    // A country in neither group leaves the script open: "zh" with "MY" gives Chinese, with "sg"
    // ChineseSimplified.
    return SameCode(country, "CN") || SameCode(country, "SG") ? Language::ChineseSimplified
                                                              : Language::Chinese;
}

// The two Chinese scripts and Unknown are listed although no code in the table stands for them:
// the lookup reaches them through the country or by finding nothing. Languages with several codes,
// such as Norwegian, still have one name here.
void RegisterSystemLanguage() {
    RegisterEnum<Language>({{"Afrikaans", Language::Afrikaans},
                            {"Arabic", Language::Arabic},
                            {"Basque", Language::Basque},
                            {"Belarusian", Language::Belarusian},
                            {"Bulgarian", Language::Bulgarian},
                            {"Catalan", Language::Catalan},
                            {"Chinese", Language::Chinese},
                            {"Czech", Language::Czech},
                            {"Danish", Language::Danish},
                            {"Dutch", Language::Dutch},
                            {"English", Language::English},
                            {"Estonian", Language::Estonian},
                            {"Faroese", Language::Faroese},
                            {"Finnish", Language::Finnish},
                            {"French", Language::French},
                            {"German", Language::German},
                            {"Greek", Language::Greek},
                            {"Hebrew", Language::Hebrew},
                            {"Hungarian", Language::Hungarian},
                            {"Icelandic", Language::Icelandic},
                            {"Indonesian", Language::Indonesian},
                            {"Italian", Language::Italian},
                            {"Japanese", Language::Japanese},
                            {"Korean", Language::Korean},
                            {"Latvian", Language::Latvian},
                            {"Lithuanian", Language::Lithuanian},
                            {"Norwegian", Language::Norwegian},
                            {"Polish", Language::Polish},
                            {"Portuguese", Language::Portuguese},
                            {"Romanian", Language::Romanian},
                            {"Russian", Language::Russian},
                            {"SerboCroatian", Language::SerboCroatian},
                            {"Slovak", Language::Slovak},
                            {"Slovenian", Language::Slovenian},
                            {"Spanish", Language::Spanish},
                            {"Swedish", Language::Swedish},
                            {"Thai", Language::Thai},
                            {"Turkish", Language::Turkish},
                            {"Ukrainian", Language::Ukrainian},
                            {"Vietnamese", Language::Vietnamese},
                            {"ChineseSimplified", Language::ChineseSimplified},
                            {"ChineseTraditional", Language::ChineseTraditional},
                            {"Hindi", Language::Hindi},
                            {"Unknown", Language::Unknown}});
}

} // namespace Engine
