#pragma once
// Asks for a scene change: through the transition screen (optionally switching environments on the way)
// or, without it, by replacing the loaded scenes after a countdown. Buttons and managers call Load().

#include "engine/scene/Component.hpp"

#include <string>
#include <vector>

namespace Brambleton::Tools {

class Transition;

class LoadScene : public Engine::Component {
public:
    // A scene name, or a build index in decimal when sceneNameIsAnID.
    std::string sceneToLoad;
    bool sceneNameIsAnID = false;
    // Added after the main scene, by name, through the transition only; empty names are skipped.
    std::vector<std::string> secondaryToLoad;
    bool loadOnAwake = false;
    bool useTransition = true;
    // Switch to environmentName when the transition has unloaded the old scenes.
    bool switchEnvironment = false;
    std::string environmentName;
    // The transition's look number.
    int transitionSelect = 0;
    // With the transition, its pre-delay; without, the seconds before loading.
    float delay = 0;
    // Keep the transition screen's object active after it has opened.
    bool transitionStayEnabled = false;

    void Load();
    // Replaces the loaded scenes with sceneToLoad (by name) at the end of the frame, without a transition.
    void Play();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LoadThroughTransition() const;
    // The main scene first, then the non-empty secondary ones.
    std::vector<std::string> NameList() const;
    // The direct load's per-frame countdown.
    bool Countdown();
    // Per frame while another transition runs; starts this one once the screen is free.
    bool LoadWhenIdle();
    void StartTransition(Transition& transition);

    float _timer = 0;
    bool _abortLoading = false;
};

} // namespace Brambleton::Tools
