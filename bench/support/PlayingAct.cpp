/*
 * Puts a game scene into play with its own data folder and optional off-screen drawing; each setup
 * step relies on the earlier ones, so a failing one leaves its reason in error_ and skips the
 * rest, and the destructor deletes the folder.
 */
#include "bench/support/PlayingAct.hpp"

#include "game/act/GameManager.hpp"
#include "game/progress/SaveManager.hpp"

#include "engine/io/Paths.hpp"
#include "engine/render/Screen.hpp"

namespace BenchSupport {
namespace {

std::filesystem::path PrepareDataFolder(const std::string& name) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(data);
    Engine::Paths::SetPersistentDataPath(data);
    Engine::Screen::SetSize(1280, 720);
    return data;
}

} // namespace

PlayingAct::PlayingAct(const std::filesystem::path& content, const std::string& scene, bool render,
                       const std::string& dataFolder)
    : data_(PrepareDataFolder(dataFolder)), harness_(Engine::RuntimeOptions{.content = content}) {
    if (render) {
        Engine::Result<std::unique_ptr<Engine::RenderSystem>> made =
            Engine::RenderSystem::CreateHeadless(1280, 720);
        if (!made) {
            error_ = made.error();
            return;
        }
        graphics_ = std::move(*made);
        graphics_->Attach(harness_.runtime());
    }
    Brambleton::Nookfinder::SaveManager::Instance();
    if (!harness_.LoadScene(scene)) {
        error_ = "the act " + scene + " does not load";
        return;
    }
    // Reached only once the scene has loaded, because the predicate dereferences the GameManager
    // instance unchecked.
    harness_.StepUntil([] { return !Brambleton::Nookfinder::GameManager::Instance()->Inputlocked(); }, 600);
}

PlayingAct::~PlayingAct() {
    Engine::Paths::SetPersistentDataPath({});
    // The error_code overload reports a failed removal here instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(data_, ignored);
}

} // namespace BenchSupport
