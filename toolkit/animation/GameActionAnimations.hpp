#pragma once
// The animation and sound helpers of GameActions: play animation parameter selectors (alone or in lists),
// set a trigger by name, and play clips on an audio source. A missing list (null) does nothing.

#include "toolkit/animation/AnimationTrigger.hpp"

#include "engine/core/Ref.hpp"

#include <string>
#include <vector>

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Brambleton::Tools {

class GameActionAnimations {
public:
    using ParameterType = Engine::AnimatorControllerParameterType;

    static void PlayAnimations(std::vector<AnimationTrigger>* toPlay);
    // By typeClass: random-delayed, delayed or plain.
    static void PlayAnimations(AnimationTrigger& toPlay);
    // Init, then sets the parameter with value 0.
    static void PlayAnimations(DataEnum_Animation& toPlay);
    static void PlayAnimations(DataEnum_Animation_Delayed& toPlay);
    static void PlayAnimations(DataEnum_Animation_RandomDelayed& toPlay);
    static void PlayAnimations(std::vector<DataEnum_Animation>* toPlay);
    // Sets the trigger on the state machine (forcing its object active).
    static void PlayAnimations(Engine::Animator* a, const std::string& trigger);
    // Sets the trigger on the object's state machine (forcing the object active).
    static void PlayAnimations(Engine::GameObject* gm, const std::string& trigger);
    // The apply step of DataEnum_Animation.
    static void PlayAnimations(Engine::GameObject* gm, Engine::Animator* an, const std::string& trigger,
                               bool forceEnabled, ParameterType type = ParameterType::Trigger,
                               float value = 0);

    // `random`: one uniformly drawn clip; otherwise each clip in turn on the same source, so the last is
    // heard.
    static void PlaySound(Engine::AudioSource* s, const std::vector<Engine::Ref<Engine::AudioClip>>* clip,
                          bool random);
    static void PlaySound(Engine::AudioSource* s, const std::vector<Engine::Ref<Engine::AudioClip>>* clip);
    // Sets the clip and starts it, when both exist.
    static void PlaySound(Engine::AudioSource* s, Engine::AudioClip* clip);
};

} // namespace Brambleton::Tools
