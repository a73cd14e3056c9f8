/*
 * Starts or stops one looping source as the music switch says and moves its volume toward a target
 * each frame. Enabling finds the source and makes this component the current one, which the static
 * Duck reaches. Duck only lengthens a countdown; Update turns that countdown into the fade.
 */
#include "toolkit/audio/BackgroundMusic.hpp"

#include "toolkit/audio/AudioSwitches.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/GameObject.hpp"

#include <algorithm>

namespace Brambleton::Tools {
namespace {

using Self = BackgroundMusic;

} // namespace

void BackgroundMusic::Duck(float seconds) {
    // A sound the switch keeps silent is not ducked under.
    if (current_ != nullptr && AudioSwitches::SoundOn()) {
        current_->duckRemaining_ = std::max(current_->duckRemaining_, seconds);
    }
}

void BackgroundMusic::OnEnable() {
    source_ = gameObject()->GetComponent<Engine::AudioSource>();
    if (source_ == nullptr) {
        Engine::Log::Error("BackgroundMusic on " + gameObject()->name() + " has no AudioSource beside it");
        return;
    }
    current_ = this;
    duckRemaining_ = 0;
    source_->loop = true;
    source_->volume = volume;
    // On a scene's first frame the source may not be enabled yet; Start plays it then.
    if (source_->isActiveAndEnabled()) {
        Apply();
    }
}

void BackgroundMusic::Start() {
    if (source_ != nullptr) {
        Apply();
    }
}

void BackgroundMusic::OnDisable() {
    // If another music was enabled before this one is disabled, that one is already current and
    // must stay so.
    if (current_ == this) {
        current_ = nullptr;
    }
    if (source_ != nullptr) {
        source_->Stop();
    }
}

void BackgroundMusic::Apply() {
    if (!AudioSwitches::MusicOn()) {
        source_->Stop();
    } else if (!source_->isPlaying()) {
        source_->Play();
    }
}

void BackgroundMusic::Update() {
    if (source_ == nullptr) {
        return;
    }
    // Unscaled time keeps the countdown and the fade running while the game's time scale is zero.
    const float step = Engine::Time::unscaledDeltaTime();
    duckRemaining_ = std::max(0.0f, duckRemaining_ - step);
    // The minimum keeps a `duckedVolume` set above `volume` from making the music louder during a
    // duck.
    const float target = duckRemaining_ > 0 ? std::min(duckedVolume, volume) : volume;
    const float change = fadeSpeed * step;
    // Moves by at most `change` and lands exactly on the target: at fadeSpeed 2.5 and a 0.02 s
    // frame, 0.6 drops to 0.55 on its way to 0.2.
    source_->volume = std::clamp(target, source_->volume - change, source_->volume + change);
}

void RegisterBackgroundMusic() {
    Engine::Reflect<Self>("BackgroundMusic")
        .Base<Engine::Component>()
        .Field("volume", &Self::volume)
        .Field("duckedVolume", &Self::duckedVolume)
        .Field("fadeSpeed", &Self::fadeSpeed)
        .Method("DuckFor", &Self::DuckFor);
}

} // namespace Brambleton::Tools
