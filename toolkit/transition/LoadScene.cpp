/*
 * Turns the component's settings into a scene change by one of two routes. With useTransition,
 * Load waits in LoadWhenIdle while the screen is busy, then StartTransition stores the look, goes
 * through the environment switch if asked, and ends in LoadThroughTransition. Without it, Load
 * sets a timer that Countdown runs down before Play loads the scene directly. Both per-frame steps
 * return true to go on and false to stop.
 */
#include "toolkit/transition/LoadScene.hpp"

#include "toolkit/core/routine/CoroutineHolder.hpp"
#include "toolkit/core/singleton/ManagedEnvironment.hpp"
#include "toolkit/transition/Transition.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/SceneManager.hpp"

#include <charconv>

namespace Brambleton::Tools {
namespace {

// Accepts the text only if all of it is a decimal int: "12" gives 12, while "12a", "", " 3", "+3"
// and a number too large for int fail. "-1" does parse; the transition refuses it as out of range.
bool ParseBuildIndex(const std::string& text, int& index) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, index);
    return error == std::errc() && stop == end && !text.empty();
}

} // namespace

void LoadScene::Load() {
    if (!useTransition) {
        _timer = delay;
        CoroutineHolder::HoldPoolable(Poolable::Of<&LoadScene::Countdown>(this));
        return;
    }
    Transition* transition = Transition::Instance();
    if (transition == nullptr) {
        return; // the engine is shutting down
    }
    // The screen runs one transition at a time: a request made while it still runs (a tap during the
    // menu's opening) waits for it instead of being dropped.
    if (transition->IsLoading()) {
        CoroutineHolder::HoldPoolable(Poolable::Of<&LoadScene::LoadWhenIdle>(this));
        return;
    }
    StartTransition(*transition);
}

bool LoadScene::LoadWhenIdle() {
    Transition* transition = Transition::Instance();
    if (transition == nullptr || _abortLoading) {
        return false;
    }
    if (transition->IsLoading()) {
        return true;
    }
    StartTransition(*transition);
    return false;
}

void LoadScene::StartTransition(Transition& transition) {
    // The look has to be stored before the load is requested, because the transition plays it as
    // soon as it starts to close.
    transition.SetTransition(transitionSelect);
    if (switchEnvironment) {
        ManagedEnvironment::Instance().EnvironmentTransition(environmentName,
                                                             [this] { LoadThroughTransition(); });
    } else {
        LoadThroughTransition();
    }
}

void LoadScene::Play() {
    Engine::SceneManager::Current().LoadSceneAsync(sceneToLoad, Engine::LoadSceneMode::Single);
}

void LoadScene::Awake() {
    if (loadOnAwake) {
        Load();
    }
}

void LoadScene::OnDestroy() {
    _abortLoading = true;
    // The countdown and the wait call into this component: they must not outlive it.
    CoroutineHolder::ReleasePoolable(Poolable::Of<&LoadScene::Countdown>(this));
    CoroutineHolder::ReleasePoolable(Poolable::Of<&LoadScene::LoadWhenIdle>(this));
}

void LoadScene::LoadThroughTransition() const {
    // Asked for again instead of being passed in, since this can run later, from the environment
    // switch's callback.
    Transition* transition = Transition::Instance();
    if (transition == nullptr) {
        return;
    }
    if (!sceneNameIsAnID) {
        // While the screen closes, the scenes' pictures decode on worker threads.
        for (const std::string& name : NameList()) {
            Engine::SceneManager::Current().PrefetchScene(name);
        }
        transition->LoadSceneByName_Transition(NameList(), nullptr, delay, transitionStayEnabled);
        return;
    }
    int id = 0;
    if (!ParseBuildIndex(sceneToLoad, id)) {
        Engine::Log::Error("LoadScene: '" + sceneToLoad + "' is not a build index; nothing is loaded");
        return;
    }
    // Only the main scene goes this way; secondaryToLoad is not used with a build index. The range
    // check is left to the transition.
    transition->LoadSceneByID_Transition(id, nullptr, delay, transitionStayEnabled);
}

std::vector<std::string> LoadScene::NameList() const {
    // The order matters: the transition replaces the old scenes with the first name and adds the
    // rest. "A" with secondaries {"", "B"} gives {"A", "B"}.
    std::vector<std::string> names{sceneToLoad};
    for (const std::string& name : secondaryToLoad) {
        if (!name.empty()) {
            names.push_back(name);
        }
    }
    return names;
}

bool LoadScene::Countdown() {
    // With a delay of 0.05 and frames of 0.02 the timer goes 0.03, 0.01, -0.01, so Play runs on
    // the third call. A delay of 0 loads on the first call, not inside Load.
    _timer -= Engine::Time::deltaTime();
    if (_abortLoading) {
        return false;
    }
    if (_timer > 0) {
        return true;
    }
    Play();
    return false;
}

void RegisterLoadScene() {
    Engine::Reflect<LoadScene>("LoadScene")
        .Base<Engine::Component>()
        .Field("sceneToLoad", &LoadScene::sceneToLoad)
        .Field("sceneNameIsAnID", &LoadScene::sceneNameIsAnID)
        .Field("secondaryToLoad", &LoadScene::secondaryToLoad)
        .Field("loadOnAwake", &LoadScene::loadOnAwake)
        .Field("useTransition", &LoadScene::useTransition)
        .Field("switchEnvironment", &LoadScene::switchEnvironment)
        .Field("environmentName", &LoadScene::environmentName)
        .Field("transitionSelect", &LoadScene::transitionSelect)
        .Field("delay", &LoadScene::delay)
        .Field("transitionStayEnabled", &LoadScene::transitionStayEnabled)
        .Method("Load", &LoadScene::Load)
        .Method("Play", &LoadScene::Play);
}

} // namespace Brambleton::Tools
