// A downloaded package, with the package's own rules: any bytes are refused with a reason, or open as a
// package whose every file is plain and inside it, and whose every asset and template loads or fails with
// a message. Nothing is written outside the one scratch file the archive is read from.

#include "engine/io/FileIO.hpp"
#include "engine/io/SafeNames.hpp"
#include "engine/resources/AssetPackage.hpp"
#include "engine/runtime/Runtime.hpp"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace {

// A file of its own per fuzzing process, in memory where the system has such a folder.
std::filesystem::path ScratchFile() {
    const std::filesystem::path folder = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
    return folder / ("nookfinder-fuzz-package-" + std::to_string(::getpid()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made once and never destroyed: a static engine would outlive the registries it uses at exit.
    static Engine::Runtime* runtime = new Engine::Runtime();
    (void)runtime;
    static const std::filesystem::path file = ScratchFile();
    if (!Engine::WriteAllBytesAtomic(file, {data, size})) {
        return 0;
    }
    Engine::Result<std::unique_ptr<Engine::AssetPackage>> package = Engine::AssetPackage::Open(file, "entry");
    if (!package) {
        if (package.error().rfind("package entry (", 0) != 0) {
            __builtin_trap();
        }
        return 0;
    }
    for (const std::string& name : (*package)->assetNames()) {
        if (!Engine::IsPlainFileName(name)) {
            __builtin_trap();
        }
        if (name.ends_with(Engine::AssetPackage::kTemplateExtension)) {
            (void)(*package)->LoadTemplate(name);
        } else {
            (void)(*package)->LoadAsset(name);
        }
    }
    return 0;
}
