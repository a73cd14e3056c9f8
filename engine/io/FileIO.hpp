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

Result<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& path);
Result<std::string> ReadAllText(const std::filesystem::path& path);

// Writes a temporary file beside the target, syncs it and renames it over the target, so the target holds
// either its old content or the new one, never a part. The folder must exist.
Result<void> WriteAllBytesAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
Result<void> WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text);

// A missing file is not an error.
Result<void> DeleteFile(const std::filesystem::path& path);
// True for an existing regular file (not a folder).
bool FileExists(const std::filesystem::path& path);
// Copies with the same guarantee as WriteAllBytesAtomic.
Result<void> CopyFile(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace Engine
