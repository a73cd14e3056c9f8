#include "engine/io/Paths.hpp"

#include "engine/core/Log.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace Engine {
namespace {

// Function-local, so that a program may set it from its own static initialisers.
AppIdentity& CurrentIdentity() {
    static AppIdentity identity{.organisation = "Engine", .application = "Engine"};
    return identity;
}

std::filesystem::path persistentOverride;
std::filesystem::path contentOverride;
// The last data folder known to exist, so that it is created once, not per call; and the last one that
// could not be, so that its failure is told once while each call still tries again.
std::filesystem::path createdDataFolder;
std::filesystem::path failedDataFolder;

std::string Cased(std::string text, int (*change)(int)) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [change](unsigned char letter) { return static_cast<char>(change(letter)); });
    return text;
}

std::filesystem::path Environment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

// Takes ownership of a string SDL allocated.
std::filesystem::path FromSdl(char* text) {
    if (text == nullptr) {
        return {};
    }
    std::filesystem::path path(text);
    SDL_free(text);
    return path;
}

std::filesystem::path DefaultDataFolder() {
    // The XDG rules ignore relative values of XDG_DATA_HOME.
    const std::filesystem::path xdg = Environment("XDG_DATA_HOME");
    if (xdg.is_absolute()) {
        return xdg / Cased(CurrentIdentity().application, ::tolower);
    }
    const std::filesystem::path home = Environment("HOME");
    if (!home.empty()) {
        return home / ".local" / "share" / Cased(CurrentIdentity().application, ::tolower);
    }
    std::filesystem::path pref = FromSdl(
        SDL_GetPrefPath(CurrentIdentity().organisation.c_str(), CurrentIdentity().application.c_str()));
    if (pref.empty()) {
        Log::Error(std::string("No per-user data folder (no HOME, and SDL has none: ") + SDL_GetError() +
                   "); using the working folder");
        return std::filesystem::current_path();
    }
    return pref;
}

bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// An installed layout: <prefix>/bin/PROGRAM beside <prefix>/share/<application>.
std::filesystem::path InstalledContentFolder() {
    std::filesystem::path executableFolder = FromSdl(SDL_GetBasePath());
    if (!executableFolder.has_filename()) {
        executableFolder = executableFolder.parent_path(); // SDL ends the folder with a separator
    }
    if (executableFolder.empty()) {
        return {};
    }
    return executableFolder.parent_path() / "share" / Cased(CurrentIdentity().application, ::tolower);
}

// The content folder, or the first place looked at and why it is none.
struct ContentLookup {
    std::filesystem::path folder;
    std::string failure;
};

ContentLookup LookUpContent() {
    if (!contentOverride.empty()) {
        Result<std::filesystem::path> checked = Paths::CheckContentFolder(contentOverride);
        return {contentOverride, checked ? "" : checked.error()};
    }
    const std::string variable = Cased(CurrentIdentity().application, ::toupper) + "_CONTENT";
    if (std::filesystem::path fromEnvironment = Environment(variable); !fromEnvironment.empty()) {
        // A folder the user names must be there; a typing mistake is never passed over.
        Result<std::filesystem::path> checked = Paths::CheckContentFolder(fromEnvironment);
        return {fromEnvironment, checked ? "" : checked.error() + " (it comes from $" + variable + ")"};
    }
    std::vector<std::filesystem::path> places;
    for (std::filesystem::path folder : {InstalledContentFolder(), CurrentIdentity().sourceContent}) {
        if (IsFolder(folder)) {
            return {folder, ""};
        }
        if (!folder.empty()) {
            places.push_back(std::move(folder));
        }
    }
    std::string looked;
    for (const std::filesystem::path& place : places) {
        looked += (looked.empty() ? "" : ", ") + place.string();
    }
    // A place that is not a folder, so that nothing is read from the working folder instead.
    return {places.empty() ? std::filesystem::path("/nonexistent") : places.front(),
            "No content folder: $" + variable + " is not set, and there is none at " +
                (looked.empty() ? "the program's folder" : looked)};
}

} // namespace

void Paths::SetIdentity(const AppIdentity& identity) {
    CurrentIdentity() = identity;
}

const AppIdentity& Paths::Identity() {
    return CurrentIdentity();
}

std::filesystem::path Paths::PersistentDataFolder() {
    return persistentOverride.empty() ? DefaultDataFolder() : persistentOverride;
}

std::filesystem::path Paths::PersistentDataPath() {
    const std::filesystem::path folder = PersistentDataFolder();
    if (folder != createdDataFolder) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (!error) {
            createdDataFolder = folder;
            failedDataFolder.clear();
        } else if (folder != failedDataFolder) {
            Log::Error("Cannot create the data folder " + folder.string() + ": " + error.message());
            failedDataFolder = folder;
        }
    }
    return folder;
}

void Paths::SetPersistentDataPath(const std::filesystem::path& path) {
    persistentOverride = path;
}

Result<std::filesystem::path> Paths::CheckContentFolder(const std::filesystem::path& folder) {
    if (IsFolder(folder)) {
        return folder;
    }
    std::error_code error;
    return Fail("The content folder " + folder.string() +
                (std::filesystem::exists(folder, error) ? " is not a folder" : " does not exist"));
}

Result<std::filesystem::path> Paths::FindContent() {
    ContentLookup lookup = LookUpContent();
    return lookup.failure.empty() ? Result<std::filesystem::path>(std::move(lookup.folder))
                                  : Fail(std::move(lookup.failure));
}

std::filesystem::path Paths::ContentPath() {
    return LookUpContent().folder;
}

void Paths::SetContentPath(const std::filesystem::path& path) {
    contentOverride = path;
}

std::filesystem::path Paths::ResourcesPath() {
    return ContentPath() / "Resources";
}

} // namespace Engine
