#pragma once
// Use dates of cached downloads. A file's modification time is its last use: the caches set it whenever
// they read or write a file, since access times are not kept on every file system.

#include <filesystem>

namespace Brambleton::Tools {

class CacheFiles {
public:
    // Dates the file as used now (the device's universal time).
    static void MarkUsed(const std::filesystem::path& file);
    // Deletes every file in the folder and its sub-folders (deepest first) last used more than `days`
    // days ago; logs each deletion it cannot make.
    static void DeleteUnusedFor(const std::filesystem::path& folder, int days);
};

} // namespace Brambleton::Tools
