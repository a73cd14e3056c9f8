/*
 * Holds the progress in the static SaveData and moves it between memory and the save file. Init
 * binds the reset of the statics, keeps the object across scenes and loads the file, or creates it
 * when there is none. Changes are made in SaveData and reach the disk through saveMemory, which
 * encodes the whole progress each time. ResetStatics returns the shared state to its starting
 * values.
 */
#include "game/progress/SaveManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/io/FileIO.hpp"
#include "engine/io/Paths.hpp"
#include "toolkit/core/singleton/RuntimeBinding.hpp"

namespace Brambleton::Nookfinder {
namespace {

// A save is about a kilobyte; anything much longer is damaged, and is judged without being read whole.
constexpr std::size_t kSaveFileLimit = 64 * 1024;

} // namespace

SaveManager::SaveFile::SaveFile() : SaveFileData(NewSaveFileData()) {
    lastYAnchoredPosition = 0;
}

SaveManager::SaveFile::SaveFile(SaveFileData read) : SaveFileData(std::move(read)) {
    lastYAnchoredPosition = 0;
}

void SaveManager::Init() {
    Tools::BindToRuntime(&SaveManager::ResetStatics, &SaveManager::ResetStatics);
    Engine::SceneManager::Current().DontDestroyOnLoad(gameObject());
    LoadOrCreateBaseFile();
}

void SaveManager::LoadOrCreateBaseFile() {
    const std::filesystem::path path = SavePath();
    if (Engine::FileExists(path)) {
        // Progress that was read, or replaced after a failed read, is not written back here; only
        // a missing file is created at once.
        SaveData = std::make_unique<SaveFile>(loadSaveData(path));
    } else {
        SaveData = std::make_unique<SaveFile>();
        saveMemory(*SaveData);
    }
    isInitialized = true;
}

SaveManager::SaveFile SaveManager::loadSaveData(const std::filesystem::path& path) {
    return ReadOrFallBack(path);
}

SaveManager::SaveFile SaveManager::ReadOrFallBack(const std::filesystem::path& path) {
    SaveFile fallBack;
    Engine::Result<std::vector<std::uint8_t>> bytes = Engine::ReadAllBytes(path, kSaveFileLimit);
    // A failed read and a failed decode end in the same Result, so the code below handles both in
    // one place.
    Engine::Result<SaveFileData> read =
        bytes ? DecodeSaveFile(*bytes) : Engine::Result<SaveFileData>(Engine::Fail(bytes.error()));
    if (read) {
        return SaveFile(std::move(*read));
    }
    // Keep what could not be read, so that the next save does not destroy the only copy.
    const std::string failure =
        "SaveManager : the save file " + path.string() + " could not be read (" + read.error() + ")";
    // The file may be gone since the caller's check, and then there is nothing to copy. Otherwise
    // it is copied, not moved, and stays in place until the next save replaces it.
    if (!Engine::FileExists(path)) {
        Engine::Log::Error(failure);
    } else if (Engine::Result<void> kept = Engine::CopyFile(path, DamagedCopyPath()); !kept) {
        Engine::Log::Error(failure + " and no damaged copy of it could be kept: " + kept.error());
    } else {
        Engine::Log::Error(failure + "; it was kept as the damaged copy " + DamagedCopyPath().string());
    }
    return fallBack;
}

void SaveManager::saveMemory(const SaveFile& fileData) {
    const std::vector<std::uint8_t> bytes = EncodeSaveFile(fileData);
    const Engine::Result<void> written = Engine::WriteAllBytesAtomic(SavePath(), bytes);
    // Only the first failure of a run is logged: fail, fail, success, fail gives two messages, for
    // the first and the fourth write.
    if (!written && !saveFailing) {
        Engine::Log::Error("SaveManager: the progress could not be saved: " + written.error());
    }
    saveFailing = !written;
}

void SaveManager::SaveOnFile() {
    if (SaveData != nullptr) {
        saveMemory(*SaveData);
    }
}

// Only the file goes. SaveData stays in memory, so a later SaveOnFile writes the same progress
// again.
void SaveManager::deleteSaveFile() {
    if (Engine::Result<void> deleted = Engine::DeleteFile(SavePath()); !deleted) {
        Engine::Log::Error("SaveManager: the save file could not be deleted: " + deleted.error());
    }
}

void SaveManager::createNewOrErase() {
    SaveData = std::make_unique<SaveFile>();
    saveMemory(*SaveData);
}

void SaveManager::ResetAll() {
    createNewOrErase();
}

// SaveData has to be loaded before this call. An index out of range, negative ones included, makes
// at() throw std::out_of_range.
SaveManager::ActStatus SaveManager::GetActStatus(int StoryIndex, int actIndex) {
    return SaveData->stories.at(static_cast<std::size_t>(StoryIndex))
        .actStatuses.at(static_cast<std::size_t>(actIndex));
}

void SaveManager::UpdateActUnlockAll() {
    // Lets the shortcut run before Init has loaded anything; isInitialized stays as it was.
    if (SaveData == nullptr) {
        const std::filesystem::path path = SavePath();
        SaveData = std::make_unique<SaveFile>(Engine::FileExists(path) ? ReadOrFallBack(path) : SaveFile());
    }
    WinLockedActs(*SaveData);
    saveMemory(*SaveData);
}

void SaveManager::WinLockedActs(SaveFileData& data) {
    for (Story& story : data.stories) {
        for (ActStatus& status : story.actStatuses) {
            // Acts already AVAILABLE are left alone, so a new story's 1st act stays AVAILABLE and
            // the other two become WIN.
            if (status == ActStatus::LOCKED) {
                status = ActStatus::WIN;
            }
        }
    }
}

std::filesystem::path SaveManager::SavePath() {
    return Engine::Paths::PersistentDataPath() / (SaveFileName + ".dat");
}

std::filesystem::path SaveManager::DamagedCopyPath() {
    return Engine::Paths::PersistentDataPath() / (SaveFileName + ".dat.damaged");
}

void SaveManager::ResetStatics() {
    // Nothing is saved here, so changes not yet written are dropped with the object.
    SaveData.reset();
    isInitialized = false;
    focusedOnStory = 0;
    focusedOnAct = 0;
    lastActWin = 0;
    lastYAnchoredPosition = 0;
    animationString.clear();
    wasInGame = false;
    saveFailing = false;
}

void RegisterSaveManager() {
    Engine::Reflect<SaveManager>("SaveManager").Base<Tools::MonoSingletonBase>();
}

} // namespace Brambleton::Nookfinder
