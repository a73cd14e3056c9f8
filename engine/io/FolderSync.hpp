#pragma once
// Makes what was just written into a folder durable, after an atomic write's rename: the folder itself
// synced on a desktop; in the browser, the page's persistent storage brought up to date. The new content
// is already in place, so a failure is only reported (once in the browser), never returned.

#include <filesystem>

namespace Engine {

void SyncFolder(const std::filesystem::path& folder);

} // namespace Engine
