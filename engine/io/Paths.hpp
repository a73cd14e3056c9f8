#pragma once
// Where things live: the per-user data folder (save file, stored settings) and the authored content folder.

#include <filesystem>

namespace Engine {

class Paths {
public:
    // The per-user data folder, created when first asked for: the override, else the XDG data folder,
    // else SDL's preference folder (Android and other platforms without HOME).
    static std::filesystem::path PersistentDataPath();
    // Overrides the data folder (--data-dir); an empty path goes back to the default.
    static void SetPersistentDataPath(const std::filesystem::path& path);

    // The authored content folder: the override, else $NOOKFINDER_CONTENT, else the installed `content`
    // folder beside the executable's folder, else the source tree's content.
    static std::filesystem::path ContentPath();
    // Overrides the content folder; an empty path goes back to the default.
    static void SetContentPath(const std::filesystem::path& path);

    // The root of resource lookup by path: ContentPath()/"Resources".
    static std::filesystem::path ResourcesPath();
};

} // namespace Engine
