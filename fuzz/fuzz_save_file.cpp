// The save decoder: any bytes are judged without a crash, and what it accepts writes back to itself.

#include "game/progress/SaveFileFormat.hpp"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Brambleton::Nookfinder;
    const Engine::Result<SaveFileData> read = DecodeSaveFile({data, size});
    if (read) {
        const Engine::Result<SaveFileData> again = DecodeSaveFile(EncodeSaveFile(*read));
        if (!again || !(*again == *read)) {
            __builtin_trap();
        }
    }
    return 0;
}
