#pragma once
// A channel of the mixer that sources send their sound to: its volume scales every source on it and is
// what mixer snapshots move. Muted, it silences every source on it whatever its volume; snapshots leave
// the mute alone.

#include "engine/data/DataAsset.hpp"

namespace Engine {

class AudioMixerGroup : public DataAsset {
public:
    float volume = 0.0f; // decibels; -80 and below is silence
    bool mute = false;

    // The volume as a factor on the sound's amplitude; 0 while muted.
    float gain() const;
};

} // namespace Engine
