#pragma once
// Whole-file reads and crash-safe whole-file writes; every failure names the path and the reason.

#include "engine/core/Result.hpp"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A file longer than `limit` bytes is an error, found without reading more than that.
Result<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& path,
                                               std::size_t limit = SIZE_MAX);
Result<std::string> ReadAllText(const std::filesystem::path& path);

// Writes a temporary file beside the target, syncs it and renames it over the target, so the target holds
// either its old content or the new one, never a part. The folder must exist.
Result<void> WriteAllBytesAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
Result<void> WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text);
// Removes, in the folder and every folder under it, the temporary files that writes cut short (a crash, a
// kill, a power loss) left beside their targets, and nothing else; links are not followed. Returns how many
// were removed. Run once at the start, before anything writes there.
std::size_t RemoveWriteLeftovers(const std::filesystem::path& folder);

// A missing file is not an error.
Result<void> DeleteFile(const std::filesystem::path& path);
// True for an existing regular file (not a folder).
bool FileExists(const std::filesystem::path& path);
// Copies with the same guarantee as WriteAllBytesAtomic.
Result<void> CopyFile(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace Engine
