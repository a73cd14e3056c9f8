/*
 * Turns the text of a package list into a version and its entries. Parse hands the text to
 * ParseOrFail, which splits it into lines, reads the version from the first and then walks the
 * entries in blocks. The helpers return a Result, so the first fault ends the parse and its
 * message reaches the caller. ParseVersion looks at the first line's version alone and so does not
 * notice faults in the entries.
 */
#include "toolkit/promotion/pub/DownloadDatas.hpp"

#include "engine/core/Result.hpp"
#include "engine/io/SafeNames.hpp"

#include <charconv>

namespace Brambleton::TovelPub {
namespace {

// The lines are views into the caller's text, which must outlive them. There is at least one line
// even for empty text, which is why callers read lines[0] unchecked; a final line break adds an
// empty last line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        if (end == std::string_view::npos) {
            return lines;
        }
        start = end + 1;
    }
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

Engine::Result<int> Integer(std::string_view text) {
    text = Trim(text);
    int value = 0;
    const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops without an error at the first character that does not fit, so the end is
    // compared too: "7" passes, "7a" fails. A number too large for an int fails through the code.
    if (text.empty() || code != std::errc() || end != text.data() + text.size()) {
        return Engine::Fail("'" + std::string(text) + "' is not a whole number");
    }
    return value;
}

// An empty line means version -1 and is no error. Otherwise the label is cut off by length and its
// wording is not checked: "AssetPackageVersion: 5" has 22 characters, so dropping 21 leaves "5".
Engine::Result<int> VersionOf(std::string_view line) {
    if (line.empty()) {
        return -1;
    }
    if (line.size() <= DownloadDatas::kVersionLabelLength) {
        return Engine::Fail("the version line '" + std::string(line) + "' holds no version");
    }
    return Integer(line.substr(DownloadDatas::kVersionLabelLength));
}

// The number counts lines from zero, while the message counts from one.
Engine::Result<std::string_view> AfterColon(std::string_view line, int number) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
        return Engine::Fail("line " + std::to_string(number + 1) + " has no colon");
    }
    return Trim(line.substr(colon + 1));
}

Engine::Result<DownloadDatas> ParseOrFail(std::string_view text) {
    const std::vector<std::string_view> lines = SplitLines(text);
    Engine::Result<int> version = VersionOf(lines[0]);
    if (!version) {
        return Engine::Fail(version.error());
    }
    DownloadDatas list;
    list.version = *version;
    // Signed, because with fewer than four lines an unsigned difference below would wrap round to
    // a huge count.
    const int count = static_cast<int>(lines.size());
    // Whole entries only: the count rounds down, so every entry read has its four lines.
    const int entries = std::max(0, (count - DownloadDatas::manifestHeader) / DownloadDatas::bundleInfosSize);
    for (int entry = 0; entry < entries; ++entry) {
        const int h = DownloadDatas::manifestHeader + entry * DownloadDatas::bundleInfosSize;
        Engine::Result<std::string_view> name = AfterColon(lines[static_cast<std::size_t>(h + 1)], h + 1);
        if (!name) {
            return Engine::Fail(name.error());
        }
        if (!Engine::IsPlainFileName(*name)) {
            return Engine::Fail("the package name '" + std::string(*name) + "' is not a plain file name");
        }
        Engine::Result<std::string_view> valueText =
            AfterColon(lines[static_cast<std::size_t>(h + 3)], h + 3);
        Engine::Result<int> value =
            valueText ? Integer(*valueText) : Engine::Result<int>(Engine::Fail(valueText.error()));
        if (!value) {
            return Engine::Fail("line " + std::to_string(h + 4) + ": " + value.error());
        }
        list.datas.push_back(BundleDatas{.name = std::string(*name), .value = *value});
    }
    return list;
}

} // namespace

DownloadDatas DownloadDatas::Parse(std::string_view text, std::string* error) {
    Engine::Result<DownloadDatas> parsed = ParseOrFail(text);
    if (parsed) {
        return std::move(parsed).value();
    }
    if (error != nullptr) {
        *error = parsed.error();
    }
    return DownloadDatas{};
}

int DownloadDatas::ParseVersion(std::string_view text) {
    Engine::Result<int> version = VersionOf(SplitLines(text)[0]);
    return version ? *version : -1;
}

// The pointer leads into datas, so adding or removing entries can leave it dangling. Names may
// repeat, and then the first entry wins; an unknown name gives null.
BundleDatas* DownloadDatas::Find(std::string_view name) {
    for (BundleDatas& entry : datas) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace Brambleton::TovelPub
