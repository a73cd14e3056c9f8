#pragma once
// A stored setting of group volumes that its mixer blends to, such as a quieter mix under a pop-up.

#include "engine/core/Ref.hpp"
#include "engine/data/DataAsset.hpp"

#include <vector>

namespace Engine {

class AudioMixer;
class AudioMixerGroup;

class AudioMixerSnapshot : public DataAsset {
public:
    struct GroupVolume {
        Ref<AudioMixerGroup> group;
        float volume = 0.0f; // decibels
    };

    // The groups this snapshot sets; groups it does not name keep their volume.
    std::vector<GroupVolume> volumes;

    // The mixer that lists this snapshot; none until a mixer that lists it is loaded.
    AudioMixer* audioMixer() const { return mixer_.get(); }
    // Blends the mixer fully to this snapshot over real seconds.
    void TransitionTo(float seconds);

private:
    friend class AudioMixer;
    Ref<AudioMixer> mixer_;
};

} // namespace Engine
