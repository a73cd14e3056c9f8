/*
 * Runs the screen's transitions as coroutines built from shared pieces. LoadSceneRoutine and InOut
 * both await Close, do their work behind the closed screen, await Open and end in Finish; Close
 * and Open each delegate to Animate, which ties the announced steps to the Animator's real
 * progress. _loading marks a run from its first step until Finish or AbortAll, and requests made
 * meanwhile start nothing. During a scene load a watcher in the scene manager's unload list
 * reports old scenes going away, which is how PreLoading gets raised.
 */
#include "toolkit/transition/Transition.hpp"

#include "toolkit/core/routine/CoroutineHolder.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/routine/RoutineScheduler.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/scene/SceneManager.hpp"

#include <algorithm>
#include <filesystem>

namespace Brambleton::Tools {
namespace {

// How long the animation the animator has just entered lasts: the transition into it and one pass of it.
float AnimationLength(const Engine::Animator* animator) {
    // A length of 0 lets Animate carry on without an Animator, so its steps are still announced in
    // order.
    if (animator == nullptr) {
        return 0;
    }
    if (animator->IsInTransition(0)) {
        // While blending, the current state is still the one being left, so the new animation is
        // read from the next state. A blend of 0.25 into a length of 1 gives 1.25.
        return animator->GetAnimatorTransitionInfo(0).duration + animator->GetNextAnimatorStateInfo(0).length;
    }
    return animator->GetCurrentAnimatorStateInfo(0).length;
}

} // namespace

void Transition::LoadSceneByName_Transition(std::vector<std::string> names, WaitFor waitFor, float preDelay,
                                            bool shouldStayEnabled) {
    _preDelay = preDelay;
    _shouldStayEnabled = shouldStayEnabled;
    if (_loading) {
        return;
    }
    Run(LoadSceneRoutine(std::move(names), std::move(waitFor)));
}

void Transition::LoadSceneByName_Transition(const std::string& name, WaitFor waitFor, float preDelay,
                                            bool shouldStayEnabled) {
    LoadSceneByName_Transition(std::vector<std::string>{name}, std::move(waitFor), preDelay,
                               shouldStayEnabled);
}

void Transition::LoadSceneByID_Transition(int id, WaitFor waitFor, float preDelay, bool shouldStayEnabled) {
    const std::vector<std::string>& buildList = Engine::SceneManager::Current().buildList();
    if (id < 0 || id >= static_cast<int>(buildList.size())) {
        Engine::Log::Error("Transition: no scene at build index " + std::to_string(id));
        return;
    }
    // The build list holds paths while loading goes by name: "Scenes/Intro.scene" becomes "Intro".
    const std::string name = std::filesystem::path(buildList[static_cast<std::size_t>(id)]).stem().string();
    LoadSceneByName_Transition(name, std::move(waitFor), preDelay, shouldStayEnabled);
}

void Transition::InOutTransition(Callback transitionHalf, WaitFor waitFor, Callback transitionOver) {
    if (_loading) {
        return;
    }
    Run(InOut(std::move(transitionHalf), std::move(waitFor), std::move(transitionOver)));
}

void Transition::InOutTransition(Callback transitionHalf, float waitForTime, Callback transitionOver) {
    // The closing time counts towards the wait: if closing takes 1 of 3 seconds, the screen stays
    // closed for about 2 more. A close longer than waitForTime adds no wait.
    const float began = Engine::Time::time();
    InOutTransition(
        std::move(transitionHalf),
        [began, waitForTime] { return Engine::Time::time() - began >= waitForTime; },
        std::move(transitionOver));
}

void Transition::SetTransition(int num) {
    transitionSelect.delay = static_cast<float>(num);
}

void Transition::AbortAll() {
    if (!_loading) {
        return;
    }
    // Ends the run without announcing anything: listeners get no Opening or Open, and
    // transitionOver is not called. The unload watcher has to go as well, or a later unload could
    // still raise PreLoading.
    _loading = false;
    gameObject()->SetActive(false);
    StopWatchingUnloads();
    StopRoutine();
}

Transition::ListenerId Transition::AddTransitionListener(Listener listener) {
    // The counter is raised before use, so ids start at 1 and the 0 an unused subscription holds
    // matches no listener.
    transitionEvent.emplace_back(++lastListener_, std::move(listener));
    return lastListener_;
}

void Transition::RemoveTransitionListener(ListenerId id) {
    std::erase_if(transitionEvent, [id](const auto& entry) { return entry.first == id; });
}

void Transition::Init() {
    Engine::SceneManager::Current().DontDestroyOnLoad(gameObject());
    gameObject()->SetActive(false);
}

void Transition::Deinit() {
    MonoSingletonBase::Deinit();
    if (!IsQuitting()) {
        Engine::Destroy(gameObject());
    }
}

void Transition::OnDestroy() {
    // The watcher sits in the scene manager's list, not in this object, so it does not go away
    // with it.
    StopWatchingUnloads();
    MonoSingletonBase::OnDestroy();
}

void Transition::Run(Engine::Routine routine) {
    // Init and Finish(false) leave the object inactive, so it is shown before the routine that
    // animates it.
    gameObject()->SetActive(true);
    _routine = CoroutineHolder::HoldCoroutine(std::move(routine), this);
}

void Transition::Finish(bool screenStaysActive) {
    gameObject()->SetActive(screenStaysActive);
    _routine = {};
    _loading = false;
}

void Transition::StopRoutine() {
    if (Engine::RoutineScheduler::HasCurrent()) {
        Engine::RoutineScheduler::Current().Stop(_routine);
    }
    _routine = {};
}

Engine::Routine Transition::LoadSceneRoutine(std::vector<std::string> names, WaitFor waitFor) {
    // The callers test the flag too, but only the routine raises it, so the test is repeated where
    // it is set.
    if (_loading) {
        co_return;
    }
    _loading = true;
    co_await Close();

    const float loadingBegan = Engine::Time::time();
    _scenesToUnload.clear();
    // The list must be taken, and the watcher added, before the first load, which is what unloads
    // these scenes. A name loaded twice is listed twice, and each unload removes one entry.
    for (const auto& scene : Engine::SceneManager::Current().loadedScenes()) {
        _scenesToUnload.push_back(scene->name());
    }
    WatchUnloads();
    // Each load completes before the next begins. The first one replaces everything loaded, so an
    // additive scene brought in ahead of it would be lost.
    for (std::size_t index = 0; index < names.size(); ++index) {
        // The engine's operation completes in the frame its scene goes live, so it stands for the scene.
        const auto operation = Engine::SceneManager::Current().LoadSceneAsync(
            names[index], index == 0 ? Engine::LoadSceneMode::Single : Engine::LoadSceneMode::Additive);
        while (!operation->isDone) {
            co_await Engine::NextFrame{};
        }
    }
    // The unloads of a successful load have happened by now; after a failed one none will, and a watcher
    // left behind would announce a later, unrelated unload as this transition's.
    StopWatchingUnloads();
    _scenesToUnload.clear();

    Raise(TransitionState::Loading);
    // Loading time counts towards the minimum: with a delay of 1.5, a load of 1 second leaves 0.5
    // to wait and a load of 2 seconds leaves none.
    while (Engine::Time::time() - loadingBegan < delay) {
        co_await Engine::NextFrame{};
    }
    Raise(TransitionState::Loaded);
    // The empty case is tested first because calling an empty std::function throws. The condition
    // is asked right after Loaded, then once a frame.
    while (waitFor && !waitFor()) {
        co_await Engine::NextFrame{};
    }
    co_await Open();
    // Open's last step was announced with _loading still set, so a LoadScene that reacts to it by
    // requesting a transition waits in LoadWhenIdle until this call frees the screen.
    Finish(_shouldStayEnabled);
}

Engine::Routine Transition::InOut(Callback transitionHalf, WaitFor waitFor, Callback transitionOver) {
    if (_loading) {
        co_return;
    }
    gameObject()->SetActive(true);
    _loading = true;
    co_await Close();
    // Runs after the Closed listeners and before the Loaded ones. This routine raises neither
    // PreLoading nor Loading.
    if (transitionHalf) {
        transitionHalf();
    }
    Raise(TransitionState::Loaded);
    while (waitFor && !waitFor()) {
        co_await Engine::NextFrame{};
    }
    co_await Open();
    // _loading is still set here, so an InOutTransition requested from inside the callback is
    // ignored.
    if (transitionOver) {
        transitionOver();
    }
    Finish(false);
}

Engine::Routine Transition::Close() {
    Raise(TransitionState::PreClosing);
    // The look is chosen before the pre-delay, ahead of the trigger that starts the close
    // animation.
    transitionSelect.Play();
    co_await Engine::WaitForSeconds{_preDelay};
    co_await Animate(inTrigger, TransitionState::Closing, TransitionState::Closed);
}

Engine::Routine Transition::Open() {
    Raise(TransitionState::PreOpening);
    co_await Animate(outTrigger, TransitionState::Opening, TransitionState::Open);
}

Engine::Routine Transition::Animate(DataEnum_Animation& trigger, TransitionState during,
                                    TransitionState after) {
    // Held as a Ref and tested again after each wait, since the object may be destroyed between
    // frames.
    const Engine::Ref<Engine::Animator> animator = ScreenAnimator();
    // The state before the trigger is the reference for noticing that the animation began: either
    // a blend is running or the current state's hash has changed. Reading the length any earlier
    // would measure the old state.
    const int before = animator ? animator->GetCurrentAnimatorStateInfo(0).shortNameHash : 0;
    trigger.Play();
    co_await Engine::NextFrame{};
    if (!animator) {
        Engine::Log::Error("Transition: the inTrigger object has no Animator; the screen does not animate");
    }
    // The trigger may take a frame or more to start the animation (an exit time, say).
    while (animator && !animator->IsInTransition(0) &&
           animator->GetCurrentAnimatorStateInfo(0).shortNameHash == before) {
        co_await Engine::NextFrame{};
    }
    Raise(during);
    co_await Engine::WaitForSeconds{AnimationLength(animator.get())};
    Raise(after);
}

Engine::Animator* Transition::ScreenAnimator() const {
    const Engine::GameObject* screen = inTrigger.item.get();
    return screen != nullptr ? screen->GetComponent<Engine::Animator>() : nullptr;
}

void Transition::Raise(TransitionState state) {
    if (transitionEvent.empty()) {
        return;
    }
    const TransitionEvent e{state};
    // Listeners may add and remove listeners; one removed meanwhile is not called any more.
    const std::vector<std::pair<ListenerId, Listener>> listeners = transitionEvent;
    // Walking the copy keeps the loop valid when a listener changes transitionEvent. A listener
    // added during the walk first hears the next step.
    for (const auto& [id, listener] : listeners) {
        if (IsListening(id)) {
            listener(this, e);
        }
    }
}

bool Transition::IsListening(ListenerId id) const {
    return std::any_of(transitionEvent.begin(), transitionEvent.end(),
                       [id](const auto& entry) { return entry.first == id; });
}

void Transition::UnloadWatcher::operator()(const std::string& sceneName) const {
    // A report that comes after the screen is destroyed finds a null owner and is dropped.
    if (Transition* transition = owner.get()) {
        transition->SceneUnloaded(sceneName);
    }
}

void Transition::SceneUnloaded(const std::string& sceneName) {
    // Scenes outside the list taken at the start of the load are ignored. With {"A", "B"},
    // unloading A only shortens the list; unloading B empties it and raises PreLoading once. If no
    // scene was loaded at the start, PreLoading is not raised.
    const auto found = std::find(_scenesToUnload.begin(), _scenesToUnload.end(), sceneName);
    if (found == _scenesToUnload.end()) {
        return;
    }
    _scenesToUnload.erase(found);
    if (_scenesToUnload.empty()) {
        StopWatchingUnloads();
        Raise(TransitionState::PreLoading);
    }
}

void Transition::WatchUnloads() {
    // Clearing first keeps this screen to one watcher, so an unload is not counted twice.
    StopWatchingUnloads();
    Engine::SceneManager::Current().sceneUnloaded.push_back(UnloadWatcher{this});
}

void Transition::StopWatchingUnloads() {
    if (!Engine::SceneManager::HasCurrent()) {
        return;
    }
    std::erase_if(Engine::SceneManager::Current().sceneUnloaded, [this](const auto& listener) {
        // Function objects cannot be compared, so the screen's own entry is found by its stored
        // type. target gives null for other kinds of listener, which stay; watchers whose screen
        // is gone are removed too.
        const auto* watcher = listener.template target<UnloadWatcher>();
        return watcher != nullptr && (watcher->owner.get() == this || watcher->owner.get() == nullptr);
    });
}

void RegisterTransition() {
    Engine::Reflect<Transition>("Transition")
        .Base<MonoSingletonBase>()
        .Field("delay", &Transition::delay)
        .Field("_preDelay", &Transition::_preDelay)
        .Field("_shouldStayEnabled", &Transition::_shouldStayEnabled)
        .Field("inTrigger", &Transition::inTrigger)
        .Field("outTrigger", &Transition::outTrigger)
        .Field("transitionSelect", &Transition::transitionSelect);
    Engine::RegisterEnum<TransitionState>({{"Closed", TransitionState::Closed},
                                           {"Closing", TransitionState::Closing},
                                           {"Loaded", TransitionState::Loaded},
                                           {"Open", TransitionState::Open},
                                           {"Opening", TransitionState::Opening},
                                           {"PreOpening", TransitionState::PreOpening},
                                           {"PreClosing", TransitionState::PreClosing},
                                           {"PreLoading", TransitionState::PreLoading},
                                           {"Loading", TransitionState::Loading}});
}

} // namespace Brambleton::Tools
