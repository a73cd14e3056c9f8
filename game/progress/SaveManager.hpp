#pragma once
// The child's progress: the status of every act of every story, kept in memory for the whole run and in
// one file in the persistent data folder, and the values the menu hands to an act and back. The component
// is a service that loads the file once when adopted and survives scene loads.

#include "game/progress/SaveFileFormat.hpp"
#include "toolkit/core/singleton/MonoSingleton.hpp"

#include <climits>
#include <filesystem>
#include <memory>
#include <string>

namespace Brambleton::Nookfinder {

class SaveManager : public Tools::MonoSingleton<SaveManager> {
public:
    using ActStatus = Nookfinder::ActStatus;
    using Story = Nookfinder::Story;

    // The root of the save file: the stories, index = story number.
    class SaveFile : public SaveFileData {
    public:
        // Five new stories; every construction also puts the menu's scroll position back to the top.
        SaveFile();
        explicit SaveFile(SaveFileData read);
    };

    static inline const std::string SaveFileName = "Nookfinder_file";
    static inline const int NumberOfStory = 5;
    static inline std::unique_ptr<SaveFile> SaveData;
    static inline bool isInitialized = false;
    static inline int focusedOnStory = 0;
    static inline int focusedOnAct = 0;
    static inline int lastActWin = 0;
    static inline float lastYAnchoredPosition = 0;
    static inline std::string animationString;
    static inline bool wasInGame = false;
    // True while the progress could not be written; the reason was logged once, when it began, and the
    // progress in memory is kept for the next write.
    static inline bool saveFailing = false;

    void Init() override;
    void LoadOrCreateBaseFile();
    // The file's progress, or fresh progress (with the error logged, and the damaged file kept aside)
    // when it cannot be read.
    SaveFile loadSaveData(const std::filesystem::path& path);
    static void saveMemory(const SaveFile& fileData);

    static void SaveOnFile();
    static void deleteSaveFile();
    // Fresh progress, written over the file in one replacement (a kill at any moment leaves a whole file).
    static void createNewOrErase();
    static void ResetAll();
    static ActStatus GetActStatus(int StoryIndex, int actIndex);
    // Development shortcut: every locked act becomes won, and the file is written.
    static void UpdateActUnlockAll();
    static void WinLockedActs(SaveFileData& data);

    static std::filesystem::path SavePath();
    // Where an unreadable save file is kept before anything can overwrite it.
    static std::filesystem::path DamagedCopyPath();

private:
    static SaveFile ReadOrFallBack(const std::filesystem::path& path);
    // Back to the values of a process start, when the engine that used them shuts down.
    static void ResetStatics();
};

} // namespace Brambleton::Nookfinder
