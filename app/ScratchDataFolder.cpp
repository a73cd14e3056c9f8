/*
 * Points the process-wide data path at a fresh temporary folder for the object's lifetime, so it
 * must be constructed before the runtime that uses the path and outlive it.
 */
#include "app/ScratchDataFolder.hpp"

#include "engine/io/Paths.hpp"

#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace Brambleton::Nookfinder::App {

ScratchDataFolder::ScratchDataFolder(const std::string& command, const std::string& given) {
    if (!given.empty()) {
        return;
    }
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("nookfinder-" + command + "-XXXXXX")).string();
    // mkdtemp replaces the six X's in place, so pattern then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "%s: no temporary data folder could be made; give one with --data-dir\n",
                     command.c_str());
        ready_ = false;
        return;
    }
    path_ = pattern;
    Engine::Paths::SetPersistentDataPath(path_);
    std::printf("%s: playing in a temporary data folder, %s, removed at the end (--data-dir DIR keeps the "
                "progress)\n",
                command.c_str(), path_.c_str());
}

ScratchDataFolder::~ScratchDataFolder() {
    // Empty when a folder was given or creation failed, so only a folder made here is deleted.
    if (path_.empty()) {
        return;
    }
    Engine::Paths::SetPersistentDataPath({});
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

} // namespace Brambleton::Nookfinder::App
