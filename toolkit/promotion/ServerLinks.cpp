/*
 * Decides by text alone, without any network access, which addresses may be opened or downloaded,
 * and derives file extensions and names from them. The checks share Origin and PathOf, which cut
 * an address into its server part and its path. Schemes and hosts are compared as written, so
 * upper and lower case differ.
 */
#include "toolkit/promotion/ServerLinks.hpp"

#include "engine/io/SafeNames.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace Brambleton::Tools {
namespace {

constexpr std::string_view kHttps = "https://";

bool StartsWith(std::string_view text, std::string_view start) {
    // substr stops at the end of a shorter text, so a text shorter than the start simply compares
    // unequal.
    return text.substr(0, start.size()) == start;
}

// "scheme://host[:port]" of an address, empty when it has none.
std::string_view Origin(std::string_view address) {
    const std::size_t scheme = address.find("://");
    if (scheme == std::string_view::npos) {
        return {};
    }
    // The search begins after the "://", as its own slashes would otherwise end the origin at
    // once. With no path, query or fragment, end is npos and the whole address is the origin.
    const std::size_t end = address.find_first_of("/?#", scheme + 3);
    return address.substr(0, end);
}

// The path of an address, without query or fragment.
std::string_view PathOf(std::string_view address) {
    const std::string_view origin = Origin(address);
    std::string_view rest = address.substr(origin.size());
    return rest.substr(0, rest.find_first_of("?#"));
}

bool HasNoControlOrSpace(std::string_view address) {
    return std::none_of(address.begin(), address.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
}

} // namespace

bool ServerLinks::IsOpenable(std::string_view address) {
    return HasNoControlOrSpace(address) &&
           (StartsWith(address, kHttps) || StartsWith(address, kStoreScheme)) &&
           Origin(address).size() > address.find("://") + 3;
}

bool ServerLinks::IsDownloadable(std::string_view address, std::string_view server) {
    if (!HasNoControlOrSpace(address) || Origin(address).empty()) {
        return false;
    }
    if (StartsWith(address, kHttps)) {
        return true;
    }
    const std::string_view origin = Origin(server);
    // Whole origins are compared, not beginnings, so a host that merely starts with the server's
    // name does not match. A port written on one side only makes them differ too.
    return !origin.empty() && Origin(address) == origin;
}

std::optional<std::string> ServerLinks::MediaExtension(std::string_view address) {
    const std::string_view path = PathOf(address);
    const std::size_t dot = path.rfind('.');
    // A slash after the last dot means that the dot belongs to a folder name, as in
    // "/v1.2/picture", and the file has no extension.
    if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view extension = path.substr(dot);
    std::string lower(extension);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    static constexpr std::array<std::string_view, 4> allowed{".png", ".jpg", ".jpeg", ".mp4"};
    if (std::find(allowed.begin(), allowed.end(), lower) == allowed.end()) {
        return std::nullopt;
    }
    // The lower-case copy serves only the comparison; ".PNG" is returned as ".PNG".
    return std::string(extension);
}

std::optional<std::string> ServerLinks::FileName(std::string_view address) {
    const std::string_view path = PathOf(address);
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is taken as the
    // name.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    if (!Engine::IsPlainFileName(name)) {
        return std::nullopt;
    }
    return std::string(name);
}

} // namespace Brambleton::Tools
