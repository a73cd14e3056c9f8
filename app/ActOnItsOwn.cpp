#include "app/ActOnItsOwn.hpp"

#include "game/progress/SaveManager.hpp"

#include <filesystem>
#include <regex>

namespace Brambleton::Nookfinder::App {

void StartActOnItsOwn(const std::string& scene, const Engine::SceneManager& scenes) {
    SaveManager::Instance();
    // The build list holds the acts in the menu's order, three to a story, named STORY_Act_N.
    static const std::regex actName(R"(.+_Act_\d+)");
    int position = 0;
    for (const std::string& entry : scenes.buildList()) {
        const std::string name = std::filesystem::path(entry).stem().string();
        if (!std::regex_match(name, actName)) {
            continue;
        }
        if (name == scene) {
            SaveManager::focusedOnStory = position / 3;
            SaveManager::focusedOnAct = position % 3;
            return;
        }
        ++position;
    }
}

} // namespace Brambleton::Nookfinder::App
