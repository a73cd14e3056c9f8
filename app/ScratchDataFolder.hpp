#pragma once
// A data folder of its own for a command run without --data-dir (a demo, autoplay, the monkey), so that
// it never touches a child's progress: made under the system's temporary folder, announced in one line,
// and removed at the end.

#include <filesystem>
#include <string>

namespace Brambleton::Nookfinder::App {

class ScratchDataFolder {
public:
    // Makes the folder unless `given` names one; `command` begins the line that announces it (or that
    // says none could be made).
    ScratchDataFolder(const std::string& command, const std::string& given);
    ~ScratchDataFolder();
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

    // False when a folder was needed and none could be made: the command cannot run.
    bool ready() const { return ready_; }

private:
    std::filesystem::path path_;
    bool ready_ = true;
};

} // namespace Brambleton::Nookfinder::App
