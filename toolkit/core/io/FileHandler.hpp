#pragma once
// Whole-file text and byte reads and writes for the tool library. Writes replace the file atomically, so a
// crash leaves the old content or the new one; reads of an absent file give empty content.

#include "engine/core/Result.hpp"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Brambleton::Tools {

class FileHandler {
public:
    // Creates the file when absent; appends the text, or replaces the content when append is false.
    static Engine::Result<void> WriteFile(const std::filesystem::path& file, std::string_view text,
                                          bool append);
    // Creates the file when absent; its content becomes exactly datas.
    static Engine::Result<void> WriteFile(const std::filesystem::path& file,
                                          std::span<const std::uint8_t> datas);

    // The whole text; empty when the file is absent (a file that cannot be read is logged as an error).
    static std::string ReadFile(const std::filesystem::path& file);
    // All bytes; empty when the file is absent (a file that cannot be read is logged as an error).
    static std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file);
};

} // namespace Brambleton::Tools
