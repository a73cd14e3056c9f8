#pragma once
// Where things live: the per-user data folder (save file, stored settings) and the authored content folder.

#include "engine/core/Result.hpp"

#include <filesystem>
#include <string>

namespace Engine {

// Who the program running on the engine is: it names the per-user data folder and the content variable.
struct AppIdentity {
    std::string organisation;            // SDL's preference folder is organisation/application
    std::string application;             // the XDG data folder is its lower-case form
    std::string identifier;              // what it is published under ("com.example.game")
    std::filesystem::path sourceContent; // the content folder of a build run from its source tree
};

class Paths {
public:
    // Set by the program through its runtime options before anything asks for a folder.
    static void SetIdentity(const AppIdentity& identity);
    static const AppIdentity& Identity();

    // The per-user data folder, created when first asked for: the override, else the XDG data folder,
    // else SDL's preference folder (Android and other platforms without HOME).
    static std::filesystem::path PersistentDataPath();
    // The same folder, without making it: for a look at what is there, if it exists at all.
    static std::filesystem::path PersistentDataFolder();
    // Overrides the data folder (--data-dir); an empty path goes back to the default.
    static void SetPersistentDataPath(const std::filesystem::path& path);

    // The authored content folder, looked for in order: the override, $<APPLICATION>_CONTENT (upper
    // case), <executable's folder>/../share/<application> (an installed program), the identity's source
    // content (a developer's build). The first two are taken as given; the last two only when they are
    // folders. Fails with one message that names every place it looked.
    static Result<std::filesystem::path> FindContent();
    // The folder itself when it is one; else the message that says what is there instead.
    static Result<std::filesystem::path> CheckContentFolder(const std::filesystem::path& folder);
    // FindContent's folder, or an empty path when it fails.
    static std::filesystem::path ContentPath();
    // Overrides the content folder; an empty path goes back to the default.
    static void SetContentPath(const std::filesystem::path& path);

    // The root of resource lookup by path: ContentPath()/"Resources".
    static std::filesystem::path ResourcesPath();
};

} // namespace Engine
