#pragma once
// The player's music and sound switches, kept in the stored settings across runs ("MusicOn", "SoundOn":
// 0 off, anything else or unset on). The background music obeys the first; every sound effect the second,
// through the mixer group they play through (SoundEffectsGroup).

#include <string>

namespace Brambleton::Tools::AudioSwitches {

inline const std::string MUSIC_SETTING = "MusicOn";
inline const std::string SOUND_SETTING = "SoundOn";

bool MusicOn();
bool SoundOn();
// Each stores the switch at once and applies it to what plays.
void SetMusicOn(bool on);
void SetSoundOn(bool on);

} // namespace Brambleton::Tools::AudioSwitches
