/*
 * Reads and flips one of two stored switches, chosen by `music`, and mirrors the result on the
 * mark. No copy of the state is kept here, so the mark is refreshed on enable and after this
 * button's own toggle.
 */
#include "toolkit/audio/AudioSwitchToggle.hpp"

#include "toolkit/audio/AudioSwitches.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {

using Self = AudioSwitchToggle;

} // namespace

bool AudioSwitchToggle::On() const {
    return music ? AudioSwitches::MusicOn() : AudioSwitches::SoundOn();
}

void AudioSwitchToggle::Show() const {
    // Without a mark the button still flips its switch.
    if (Engine::GameObject* shown = mark.get()) {
        shown->SetActive(On());
    }
}

void AudioSwitchToggle::Toggle() {
    (music ? AudioSwitches::SetMusicOn : AudioSwitches::SetSoundOn)(!On());
    Show();
}

void AudioSwitchToggle::OnEnable() {
    Show();
}

void RegisterAudioSwitchToggle() {
    Engine::Reflect<Self>("AudioSwitchToggle")
        .Base<Engine::Component>()
        .Field("music", &Self::music)
        .Field("mark", &Self::mark)
        .Method("Toggle", &Self::Toggle);
}

} // namespace Brambleton::Tools
