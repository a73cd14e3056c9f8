#pragma once
// The transition screen: a component singleton kept across scene loads that covers the screen with a
// closing animation, loads scenes behind it, stays closed a minimum time and opens again, announcing each
// step to its listeners.

#include "toolkit/animation/AnimationTrigger.hpp"
#include "toolkit/animation/DataEnum_Animation.hpp"
#include "toolkit/core/singleton/ITransitionEvents.hpp"
#include "toolkit/core/singleton/MonoSingleton.hpp"
#include "toolkit/core/singleton/TransitionEvent.hpp"

#include "engine/routine/Routine.hpp"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Brambleton::Tools {

class Transition : public MonoSingleton<Transition>, public ITransitionEvents {
public:
    using TransitionState = Tools::TransitionState;
    // Holds the screen closed (after Loaded) until it returns true.
    using WaitFor = std::function<bool()>;
    using Callback = std::function<void()>;

    // Minimum seconds the screen stays closed, counted from the moment loading starts.
    float delay = 1.5f;
    // Seconds between PreClosing and the close animation; set by each scene-load request.
    float _preDelay = 0;
    // Whether the screen's object stays active once a scene load has opened; set by each scene-load request.
    bool _shouldStayEnabled = false;
    // The close trigger; its object's Animator plays both animations.
    DataEnum_Animation inTrigger;
    DataEnum_Animation outTrigger;
    // The parameter that picks the screen's look; its `delay` carries the chosen number. Played at every
    // close.
    AnimationTrigger transitionSelect;

    // Stores preDelay and shouldStayEnabled; unless a transition runs, closes, replaces the loaded scenes
    // with the first name, adds the others in order, and opens.
    void LoadSceneByName_Transition(std::vector<std::string> names, WaitFor waitFor, float preDelay,
                                    bool shouldStayEnabled);
    void LoadSceneByName_Transition(const std::string& name, WaitFor waitFor, float preDelay,
                                    bool shouldStayEnabled);
    // The same for the scene at that build index; an index outside the build list is logged, nothing runs.
    void LoadSceneByID_Transition(int id, WaitFor waitFor, float preDelay, bool shouldStayEnabled);

    // Unless a transition runs, closes, calls transitionHalf, waits for waitFor, opens and calls
    // transitionOver; no scene is loaded. Each of the three may be empty.
    void InOutTransition(Callback transitionHalf, WaitFor waitFor, Callback transitionOver);
    // The same, holding the screen closed until waitForTime seconds after the call.
    void InOutTransition(Callback transitionHalf, float waitForTime, Callback transitionOver);

    // Stores the look number in transitionSelect's value, played at the next close.
    void SetTransition(int num);
    // Stops a running transition where it is and hides the screen.
    void AbortAll();
    bool IsLoading() const { return _loading; }

    // The step announcements (the transition event's add and remove).
    ListenerId AddTransitionListener(Listener listener) override;
    void RemoveTransitionListener(ListenerId id) override;

    // Hides the screen and keeps it across scene loads.
    void Init() override;
    // Destroys the screen's object, unless the engine is shutting down.
    void Deinit() override;

protected:
    void OnDestroy() override;

private:
    // Removes a previously loaded scene from _scenesToUnload when the engine reports it unloaded.
    struct UnloadWatcher {
        Engine::Ref<Transition> owner;
        void operator()(const std::string& sceneName) const;
    };

    Engine::Routine LoadSceneRoutine(std::vector<std::string> names, WaitFor waitFor);
    Engine::Routine InOut(Callback transitionHalf, WaitFor waitFor, Callback transitionOver);
    Engine::Routine Close();
    Engine::Routine Open();
    // Plays the trigger on the screen's Animator, raises `during`, waits as long as the animation it started
    // lasts, then raises `after`.
    Engine::Routine Animate(DataEnum_Animation& trigger, TransitionState during, TransitionState after);
    Engine::Animator* ScreenAnimator() const;

    // Shows the screen and runs the routine on the routine holder.
    void Run(Engine::Routine routine);
    void Finish(bool screenStaysActive);
    void StopRoutine();
    void Raise(TransitionState state);
    bool IsListening(ListenerId id) const;
    void SceneUnloaded(const std::string& sceneName);
    void WatchUnloads();
    void StopWatchingUnloads();

    bool _loading = false;
    Engine::RoutineHandle _routine;
    // Names of the scenes loaded when the current load began that have not been unloaded yet.
    std::vector<std::string> _scenesToUnload;
    std::vector<std::pair<ListenerId, Listener>> transitionEvent;
    ListenerId lastListener_ = 0;
};

} // namespace Brambleton::Tools
