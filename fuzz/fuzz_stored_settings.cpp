// The stored settings: any settings file loads, or is kept aside as damaged, without a crash.

#include "engine/io/FileIO.hpp"
#include "engine/io/Paths.hpp"
#include "engine/io/StoredSettings.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A folder in memory: each input is a file written, read and perhaps copied aside.
    static const std::filesystem::path folder = [] {
        const std::filesystem::path made = "/dev/shm/nookfinder-fuzz-" + std::to_string(::getpid());
        Engine::Paths::SetPersistentDataPath(made);
        return made;
    }();
    if (!Engine::WriteAllBytesAtomic(folder / "settings.json", {data, size})) {
        return 0;
    }
    Engine::StoredSettings::Reset();
    (void)Engine::StoredSettings::GetInt("games");
    (void)Engine::StoredSettings::GetString("language");
    return 0;
}
