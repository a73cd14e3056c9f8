#include "app/ProgressCommand.hpp"

#include "engine/runtime/Runtime.hpp"
#include "game/progress/SaveManager.hpp"

#include <cstdio>
#include <utility>

namespace Brambleton::Nookfinder::App {
namespace {

const char* StatusName(ActStatus status) {
    switch (status) {
    case ActStatus::LOCKED:
        return "LOCKED";
    case ActStatus::AVAILABLE:
        return "AVAILABLE";
    case ActStatus::WIN:
        return "WIN";
    }
    return "?";
}

} // namespace

std::string DescribeProgress() {
    std::string lines;
    for (int story = 0; story < SaveManager::NumberOfStory; ++story) {
        lines += "story " + std::to_string(story + 1) + ":";
        for (int act = 0; act < 3; ++act) {
            lines += std::string(" ") + StatusName(SaveManager::GetActStatus(story, act));
        }
        lines += "\n";
    }
    return lines;
}

int RunProgress(const CommandLine& line) {
    Engine::Runtime runtime(RuntimeOptionsOf(line));
    // Adoption loads or creates the file, as at the game's start.
    if (SaveManager::Instance() == nullptr || !SaveManager::isInitialized) {
        std::fprintf(stderr, "nookfinder: the progress could not be loaded\n");
        return 1;
    }
    // A reset and an unlock together are one write, so no state between the two is ever on disk.
    if (line.reset || line.unlockAll) {
        SaveManager::SaveFile next = line.reset ? SaveManager::SaveFile() : *SaveManager::SaveData;
        if (line.unlockAll) {
            SaveManager::WinLockedActs(next);
        }
        *SaveManager::SaveData = std::move(next);
        SaveManager::SaveOnFile();
    }
    // The reason was logged when the write failed (also the first write of a new file at the start).
    if (SaveManager::saveFailing) {
        std::fprintf(stderr, "nookfinder: the progress could not be saved\n");
        return 1;
    }
    std::printf("%s", DescribeProgress().c_str());
    return 0;
}

} // namespace Brambleton::Nookfinder::App
