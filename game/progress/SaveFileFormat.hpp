#pragma once
// The progress stored in the save file, and its byte form: the MS-NRBF graph the platform's object serialiser
// writes for SaveManager.SaveFile, so a file written by either reads back in the other.

#include "engine/core/Result.hpp"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Brambleton::Nookfinder {

enum class ActStatus : std::int32_t { LOCKED = 1, AVAILABLE = 2, WIN = 3 };

struct Story {
    std::array<ActStatus, 3> actStatuses{ActStatus::AVAILABLE, ActStatus::LOCKED, ActStatus::LOCKED};

    bool operator==(const Story&) const = default;
};

struct SaveFileData {
    std::vector<Story> stories;
    // The story list's change count as the platform's list records it; kept so that a file read and written
    // again stays the same byte for byte.
    std::int32_t version = 0;

    bool operator==(const SaveFileData&) const = default;
};

// Five new stories, as a new SaveFile holds them after five additions to its list.
SaveFileData NewSaveFileData();

std::vector<std::uint8_t> EncodeSaveFile(const SaveFileData& data);

// Accepts only the graph EncodeSaveFile writes for five stories (any statuses 1 to 3, any list version); the
// error says what is wrong and where.
Engine::Result<SaveFileData> DecodeSaveFile(std::span<const std::uint8_t> bytes);

} // namespace Brambleton::Nookfinder
