#pragma once
// A list of sound entries on a scene object, played by mode (at random, ping-pong, clamped, in a loop, all
// at once, or at a position) through the legacy audio manager; it keeps the sounds it started until they
// end, so that it can pause, resume or abort them.

#include "toolkit/audio/legacy/PlayAudio.hpp"
#include "toolkit/audio/legacy/SoundContainer.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/scene/Component.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Brambleton::Tools {

class SoundEmitter : public Engine::Component {
public:
    enum class Mode : std::int32_t { Random = 0, PingPong = 1, Clamp = 2, Loop = 3, All = 4, Position = 5 };

    Mode playMode = Mode::Random;
    std::vector<PlayAudio> resource;
    int positionPlay = 0;
    // The containers it started that are still playing.
    std::vector<SoundContainer*> containers;

    // Plays by `playMode`; nothing without entries.
    void Play();
    // Another clip with the entry at `positionPlay`, else on the default kind.
    void PlayAudioClip_Single(Engine::AudioClip* audioName);
    // The first entry of that name.
    void PlayAudioClip(const std::string& audioName);
    void PlayAudioClipAtIndex(int i);
    void Pause();
    void Resume();
    void Abort();
    // Release handler: forgets the container of `source`.
    void Released(const std::string& id, Engine::Ref<Engine::AudioSource>& source);

protected:
    void Awake() override;

private:
    void PlayEntry(int index);

    // Made once; it reaches this component only while it exists.
    SoundContainer::ContainerEvent released_;
};

} // namespace Brambleton::Tools
