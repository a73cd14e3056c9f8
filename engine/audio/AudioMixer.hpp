#pragma once
// The mixer: its snapshots, and the blend of its group volumes towards a weighted mix of snapshots.

#include "engine/core/Ref.hpp"
#include "engine/data/DataAsset.hpp"

#include <span>
#include <string_view>
#include <vector>

namespace Engine {

class AudioMixerGroup;
class AudioMixerSnapshot;

class AudioMixer : public DataAsset {
public:
    std::vector<Ref<AudioMixerSnapshot>> snapshots;

    // Makes the listed snapshots this mixer's.
    void OnLoaded() override;

    // The snapshot of that name, or null.
    AudioMixerSnapshot* FindSnapshot(std::string_view name) const;
    // Moves every group the targets set towards the weighted mean of their volumes, over real seconds (at
    // once for 0); a later transition replaces the one under way.
    void TransitionToSnapshots(std::span<AudioMixerSnapshot* const> targets, std::span<const float> weights,
                               float seconds);

private:
    friend class AudioSystem;

    struct Blend {
        Ref<AudioMixerGroup> group;
        float from = 0.0f;
        float to = 0.0f;
        float weight = 0.0f;
    };

    // False once the transition is complete.
    bool StepTransition(float realSeconds);

    std::vector<Blend> blends_;
    float elapsed_ = 0.0f;
    float duration_ = 0.0f;
};

} // namespace Engine
