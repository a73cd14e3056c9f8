/*
 * Uses the modification time of cached files as their date of last use: MarkUsed sets it,
 * DeleteUnusedFor compares it with a limit. Both take the present from FileTimeNow, so that a
 * clock set in the engine moves marks and limit alike.
 */
#include "toolkit/promotion/CacheFiles.hpp"

#include "engine/core/Log.hpp"
#include "engine/platform/UtcClock.hpp"

#include <algorithm>
#include <chrono>
#include <vector>

namespace Brambleton::Tools {
namespace {
namespace fs = std::filesystem;

// The engine's clock (which tests may set) on the file clock's scale, through the two clocks' present.
fs::file_time_type FileTimeNow() {
    // An engine clock two days ahead gives +48 hours here, and the file clock's present moves by
    // as much; the two clocks' epochs never mix.
    const auto sinceSystemNow = Engine::UtcClock::Now() - std::chrono::system_clock::now();
    return fs::file_time_type::clock::now() +
           std::chrono::duration_cast<fs::file_time_type::duration>(sinceSystemNow);
}
} // namespace

void CacheFiles::MarkUsed(const fs::path& file) {
    std::error_code error;
    fs::last_write_time(file, FileTimeNow(), error);
}

void CacheFiles::DeleteUnusedFor(const fs::path& folder, int days) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        return;
    }
    const fs::file_time_type limit = FileTimeNow() - std::chrono::hours(24) * days;
    // The paths are gathered first, since deleting during the walk would change the folders under
    // the iterator.
    std::vector<fs::path> stale;
    for (auto it = fs::recursive_directory_iterator(folder, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error) && it->last_write_time(error) < limit) {
            stale.push_back(it->path());
        }
    }
    // Deepest first, as the folders are walked from the inside out.
    std::sort(stale.begin(), stale.end(), [](const fs::path& a, const fs::path& b) {
        return std::distance(a.begin(), a.end()) > std::distance(b.begin(), b.end());
    });
    for (const fs::path& file : stale) {
        // remove returns false without an error for a file already gone; that is not logged.
        if (!fs::remove(file, error) && error) {
            Engine::Log::Error("cannot delete the unused cached file " + file.string() + ": " +
                               error.message());
        }
    }
}

} // namespace Brambleton::Tools
