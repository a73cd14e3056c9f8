/*
 * Checks a name by its characters alone, and a path by resolving it on disk and comparing it with
 * a root folder.
 */
#include "engine/io/SafeNames.hpp"

#include <algorithm>

namespace Engine {

bool IsPlainFileName(std::string_view name) {
    constexpr std::size_t kMaxLength = 128;
    if (name.empty() || name.size() > kMaxLength || name.front() == '.' ||
        name.find("..") != std::string_view::npos) {
        return false;
    }
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-' || c == '.';
        if (!plain) {
            return false;
        }
    }
    return true;
}

namespace {

std::filesystem::path Resolved(const std::filesystem::path& path, std::error_code& error) {
    std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    // A trailing separator leaves an empty last component; dropping it makes "a/b/" and "a/b"
    // compare equal.
    return resolved.has_filename() ? resolved : resolved.parent_path();
}

} // namespace

bool IsInsideFolder(const std::filesystem::path& path, const std::filesystem::path& root) {
    std::error_code error;
    const std::filesystem::path plain = path.has_filename() ? path : path.parent_path();
    // Links are tested before resolving, which would follow them, and without a trailing
    // separator, which would do the same.
    if (std::filesystem::is_symlink(plain, error)) {
        return false;
    }
    const std::filesystem::path inner = Resolved(path, error);
    const std::filesystem::path outer = Resolved(root, error);
    if (error || inner == outer) {
        return false;
    }
    // The comparison goes by whole components, so "/data/cache2" is not inside "/data/cache".
    const auto [end, unused] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return end == outer.end();
}

} // namespace Engine
