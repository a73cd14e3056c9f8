/*
 * Reads go through one template that gathers a file in chunks and stops once a byte limit is
 * passed. Writes funnel into WriteAllBytesAtomic, which fills a temporary file, renames it over
 * the target and then syncs the folder; text writes and copies are thin layers on it. System call
 * failures become Error values carrying the errno text. The temporary name is a contract between
 * the writer and the leftover sweep: TemporaryPrefix builds it and IsWriteLeftover recognises it,
 * so the two must change together.
 */
#include "engine/io/FileIO.hpp"

#include "engine/io/FolderSync.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {
namespace {

Error OsFailure(std::string_view action, const std::filesystem::path& path, int error) {
    return Fail(std::string(action) + " " + path.string() + ": " + std::strerror(error));
}

// A write's temporary file is ".NAME.tmp-XXXXXX", the six characters mkstemp's.
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryUnique = 6;

std::string TemporaryPrefix(const std::filesystem::path& path) {
    return "." + path.filename().string() + std::string(kTemporaryMark);
}

// For ".a.tmp-Ab12Cd", 13 characters, mark is 13 - 11 = 2, where ".tmp-" must start, and the last
// six must be letters or digits. The min keeps mark at 0 for shorter names instead of wrapping,
// and the size test comes first because front() and the end arithmetic need those characters.
bool IsWriteLeftover(std::string_view name) {
    const std::size_t mark = name.size() - std::min(name.size(), kTemporaryMark.size() + kTemporaryUnique);
    return name.size() > 1 + kTemporaryMark.size() + kTemporaryUnique && name.front() == '.' &&
           name.substr(mark, kTemporaryMark.size()) == kTemporaryMark &&
           std::all_of(name.end() - kTemporaryUnique, name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

template <typename Container>
Result<Container> ReadAll(const std::filesystem::path& path, std::size_t limit) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return OsFailure("Cannot open", path, errno);
    }
    Container content;
    char buffer[16384];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        // content.size() never exceeds limit here, so the subtraction cannot wrap. With a limit of
        // 20000, a first chunk of 16384 leaves 3616: a next chunk of 3616 passes, one of 3617
        // fails.
        if (count > limit - content.size()) {
            std::fclose(file);
            return Fail("Cannot read " + path.string() + ": longer than " + std::to_string(limit) + " bytes");
        }
        content.insert(content.end(), buffer, buffer + count);
    }
    // errno is saved before fclose, which may overwrite it.
    const int error = std::ferror(file) != 0 ? errno : 0;
    std::fclose(file);
    if (error != 0) {
        return OsFailure("Cannot read", path, error);
    }
    return content;
}

Result<void> WriteFully(int descriptor, std::span<const std::uint8_t> bytes,
                        const std::filesystem::path& path) {
    // write may accept only part of the data, so the span shrinks by what was taken and the loop
    // goes on with the rest; a call interrupted by a signal is simply repeated.
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return OsFailure("Cannot write", path, errno);
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return {};
}

// Fills an open temporary file and closes it; the descriptor is closed whatever happens.
Result<void> FillAndClose(int descriptor, std::span<const std::uint8_t> bytes,
                          const std::filesystem::path& path) {
    Result<void> result = WriteFully(descriptor, bytes, path);
    // The data must reach the disk before the caller's rename, or a power loss could leave the new
    // name on incomplete content.
    if (result && ::fsync(descriptor) != 0) {
        result = OsFailure("Cannot flush", path, errno);
    }
    // close runs even after a failure, but its own error is reported only when nothing failed
    // earlier.
    if (::close(descriptor) != 0 && result) {
        result = OsFailure("Cannot close", path, errno);
    }
    return result;
}

} // namespace

Result<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& path, std::size_t limit) {
    return ReadAll<std::vector<std::uint8_t>>(path, limit);
}

Result<std::string> ReadAllText(const std::filesystem::path& path) {
    return ReadAll<std::string>(path, SIZE_MAX);
}

Result<void> WriteAllBytesAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    // A bare name such as "save.json" has no parent, so "." stands in. The temporary file shares
    // the target's folder because rename cannot cross file systems.
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    std::string temporary = (folder / (TemporaryPrefix(path) + "XXXXXX")).string();
    // mkstemp replaces the six X characters in place, so from here on temporary holds the real
    // name.
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) {
        return OsFailure("Cannot create a temporary file to write", path, errno);
    }
    Result<void> result = FillAndClose(descriptor, bytes, temporary);
    if (result && ::rename(temporary.c_str(), path.c_str()) != 0) {
        result = OsFailure("Cannot replace", path, errno);
    }
    if (!result) {
        ::unlink(temporary.c_str());
        return result;
    }
    SyncFolder(folder);
    return {};
}

Result<void> WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text) {
    return WriteAllBytesAtomic(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

std::size_t RemoveWriteLeftovers(const std::filesystem::path& folder) {
    std::size_t removed = 0;
    std::error_code error;
    // A folder that cannot be opened sets error, so the loop never runs and the result is 0.
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(error) && IsWriteLeftover(entry->path().filename().string()) &&
            ::unlink(entry->path().c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

Result<void> DeleteFile(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        return OsFailure("Cannot delete", path, errno);
    }
    return {};
}

// A failed query, like a missing file, gives false instead of throwing.
bool FileExists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

Result<void> CopyFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    // The source is held whole in memory before the target is touched, so a failed read leaves the
    // target as it was.
    auto bytes = ReadAllBytes(from);
    if (!bytes) {
        return Fail(bytes.error());
    }
    return WriteAllBytesAtomic(to, *bytes);
}

} // namespace Engine
