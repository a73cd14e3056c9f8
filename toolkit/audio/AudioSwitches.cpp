/*
 * Reads and writes the two switches as integers in the stored settings, then tells the running
 * music or the sound group to follow. Nothing is cached here, so each query reads the settings.
 */
#include "toolkit/audio/AudioSwitches.hpp"

#include "toolkit/audio/BackgroundMusic.hpp"
#include "toolkit/audio/SoundEffectsGroup.hpp"

#include "engine/core/Log.hpp"
#include "engine/io/StoredSettings.hpp"

namespace Brambleton::Tools::AudioSwitches {
namespace {

bool Get(const std::string& key) {
    // The default of 1 makes a switch that was never stored count as on.
    return Engine::StoredSettings::GetInt(key, 1) != 0;
}

void Store(const std::string& key, bool on) {
    Engine::StoredSettings::SetInt(key, on ? 1 : 0);
    // A failed save is only logged, and the setter still goes on to apply the switch.
    if (auto saved = Engine::StoredSettings::Save(); !saved) {
        Engine::Log::Error("The switch " + key + " could not be stored: " + saved.error());
    }
}

} // namespace

bool MusicOn() {
    return Get(MUSIC_SETTING);
}

bool SoundOn() {
    return Get(SOUND_SETTING);
}

void SetMusicOn(bool on) {
    // Stored before Apply, which reads the switch back through MusicOn.
    Store(MUSIC_SETTING, on);
    if (BackgroundMusic* music = BackgroundMusic::Current()) {
        music->Apply();
    }
}

void SetSoundOn(bool on) {
    Store(SOUND_SETTING, on);
    SoundEffectsGroup::ApplySoundSwitch();
}

} // namespace Brambleton::Tools::AudioSwitches
