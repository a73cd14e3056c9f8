#include "toolkit/audio/SoundEffectsGroup.hpp"

#include "toolkit/audio/AudioSwitches.hpp"

#include "engine/core/Ref.hpp"
#include "engine/data/Reflect.hpp"

#include <algorithm>
#include <vector>

namespace Brambleton::Tools {
namespace {

// The groups loaded so far; an asset store that goes away leaves references that read as none.
std::vector<Engine::Ref<SoundEffectsGroup>>& Loaded() {
    static std::vector<Engine::Ref<SoundEffectsGroup>> groups;
    return groups;
}

} // namespace

void SoundEffectsGroup::ApplySoundSwitch() {
    std::vector<Engine::Ref<SoundEffectsGroup>>& groups = Loaded();
    std::erase_if(groups, [](const Engine::Ref<SoundEffectsGroup>& group) { return group.IsNull(); });
    const bool muted = !AudioSwitches::SoundOn();
    for (const Engine::Ref<SoundEffectsGroup>& group : groups) {
        group->mute = muted;
    }
}

void SoundEffectsGroup::OnLoaded() {
    Loaded().emplace_back(this);
    ApplySoundSwitch();
}

void RegisterSoundEffectsGroup() {
    Engine::Reflect<SoundEffectsGroup>("SoundEffectsGroup").Base<Engine::AudioMixerGroup>();
}

} // namespace Brambleton::Tools
