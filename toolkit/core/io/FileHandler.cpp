/*
 * Reads and writes whole files through the engine's file functions, and treats failure differently
 * in each direction: writes return the engine's result to the caller, while both readers go
 * through ContentOrEmpty and fall back to empty content.
 */
#include "toolkit/core/io/FileHandler.hpp"

#include "engine/core/Log.hpp"
#include "engine/io/FileIO.hpp"

namespace Brambleton::Tools {
namespace {

template <typename Content>
Content ContentOrEmpty(const std::filesystem::path& file, Engine::Result<Content> read) {
    if (read) {
        return std::move(*read);
    }
    // Asked only after a failed read, so an absent file stays silent and an existing one leaves an
    // error in the log.
    if (Engine::FileExists(file)) {
        Engine::Log::Error("FileHandler: " + read.error());
    }
    return {};
}

} // namespace

Engine::Result<void> FileHandler::WriteFile(const std::filesystem::path& file, std::string_view text,
                                            bool append) {
    if (!append) {
        return Engine::WriteAllTextAtomic(file, text);
    }
    if (!Engine::FileExists(file)) {
        return Engine::WriteAllTextAtomic(file, text);
    }
    // A file that exists but cannot be read must not be replaced by the appended text alone.
    Engine::Result<std::string> content = Engine::ReadAllText(file);
    if (!content) {
        return Engine::Fail(content.error());
    }
    // Appending rewrites the whole file: "ab" on disk plus "c" is written as "abc" in one atomic
    // replacement, so the cost grows with the file's size.
    content->append(text);
    return Engine::WriteAllTextAtomic(file, *content);
}

Engine::Result<void> FileHandler::WriteFile(const std::filesystem::path& file,
                                            std::span<const std::uint8_t> datas) {
    return Engine::WriteAllBytesAtomic(file, datas);
}

std::string FileHandler::ReadFile(const std::filesystem::path& file) {
    return ContentOrEmpty(file, Engine::ReadAllText(file));
}

std::vector<std::uint8_t> FileHandler::ReadBytes(const std::filesystem::path& file) {
    return ContentOrEmpty(file, Engine::ReadAllBytes(file));
}

} // namespace Brambleton::Tools
