#pragma once
// One sound entry of the legacy emitters: which clip on which emitter kind, its pitch (fixed or drawn from
// a range), whether it follows the playing object, loops, or plays on a speaker channel.

#include "toolkit/audio/legacy/DataEnum_ClipBank.hpp"
#include "toolkit/audio/legacy/DataEnum_SourceBank.hpp"
#include "toolkit/audio/legacy/SoundContainer.hpp"
#include "toolkit/core/misc/MinMaxSlider.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/scene/GameObject.hpp"

#include <string>

namespace Brambleton::Tools {

class PlayAudio {
public:
    std::string _name;
    std::string speaker;
    DataEnum_ClipBank play;
    DataEnum_SourceBank with;
    bool useRandomPitch = false;
    MinMaxSlider slider{.limitMin = -3, .limitMax = 3, .min = 1, .max = 1};
    bool attachToObject = false;
    bool loop = false;

    const std::string& name() const { return _name; }
    float Pitch() const { return pitch_; }
    void SetPitch(float value) { pitch_ = value; }

    // The entry's clip at `pos` (local to `obj` when attached); none when Index lies outside the bank.
    SoundContainer* Play(Engine::Vector3 pos, Engine::GameObject* obj) const;
    // The entry's clip at the object's world position.
    SoundContainer* Play(Engine::GameObject* obj) const;
    // Another clip with the entry's kind, pitch, loop and parent, watched by the manager.
    Engine::AudioSource* PlayAudioClip(Engine::AudioClip* clip, Engine::Vector3 pos,
                                       Engine::GameObject* obj) const;

private:
    float DrawPitch() const;
    Engine::GameObject* Parent(Engine::GameObject* obj) const;

    float pitch_ = 1;
};

} // namespace Brambleton::Tools
