#include "engine/io/FolderSync.hpp"

#include <emscripten/emscripten.h>

namespace Engine {
namespace {

// The page mounts the data folder on IndexedDB (its shell does, before the program starts) and keeps
// one sync in flight: a save during a sync is taken by a second one as soon as the first ends. A
// refused or full storage is told once by the page; the files stay in memory meanwhile.
EM_JS(void, SyncPersistentStorage, (), {
    if (Module.syncPersistentStorage) {
        Module.syncPersistentStorage();
    }
});

} // namespace

void SyncFolder(const std::filesystem::path&) {
    SyncPersistentStorage();
}

} // namespace Engine
