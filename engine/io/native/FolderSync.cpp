/*
 * Opens the folder read-only just to fsync it, so that a rename inside it survives a power loss;
 * failure at either step logs a warning.
 */
#include "engine/io/FolderSync.hpp"

#include "engine/core/Log.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Engine {

void SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0 || ::fsync(descriptor) != 0) {
        Log::Warning("Cannot sync the folder " + folder.string() + ": " + std::strerror(errno));
    }
    if (descriptor >= 0) {
        ::close(descriptor);
    }
}

} // namespace Engine
