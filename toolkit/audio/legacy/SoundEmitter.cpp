/*
 * Turns a play request into started containers and keeps a list of them so they can be paused,
 * resumed or aborted together. Play picks an index by mode and, like the lookups by name and by
 * index, ends in PlayEntry, which starts the entry, hooks the release handler and records the
 * container. When a sound is released, that handler takes its container out of the list again.
 * Awake makes the handler, so it has to run before the first PlayEntry.
 */
#include "toolkit/audio/legacy/SoundEmitter.hpp"

#include "toolkit/audio/legacy/GlobalSoundEmmiter.hpp"

#include "engine/core/Random.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/scene/Transform.hpp"

#include <algorithm>
#include <cmath>

namespace Brambleton::Tools {
namespace {
using Self = SoundEmitter;

// 0, 1, ..., length, length - 1, ..., 1, 0, 1, ...
int PingPong(int value, int length) {
    // With one entry the caller passes length 0, which would make the period 0 and the remainder
    // below a division by zero.
    if (length <= 0) {
        return 0;
    }
    const int period = 2 * length;
    // The second remainder brings negative values into range. With length 3 the period is 6: value
    // 4 stays 4 and gives 3 - |4 - 3| = 2, while value -1 becomes 5 and gives 1.
    const int wrapped = ((value % period) + period) % period;
    return length - std::abs(wrapped - length);
}
} // namespace

void SoundEmitter::Awake() {
    // The handler is copied into containers that may outlive this component, so it holds a Ref and
    // checks it on each call instead of keeping a bare `this`.
    released_ = SoundContainer::ContainerEvent::Wrap(
        this, [self = Engine::Ref<SoundEmitter>(this)](const std::string& id,
                                                       Engine::Ref<Engine::AudioSource>& source) {
            if (SoundEmitter* live = self.get()) {
                live->Released(id, source);
            }
        });
}

void SoundEmitter::Play() {
    const int count = static_cast<int>(resource.size());
    if (count == 0) {
        return;
    }
    switch (playMode) {
    case Mode::Random:
        PlayEntry(Engine::Random::Range(0, count));
        break;
    case Mode::PingPong:
        // The position moves before it is used, so from 0 the first entry played is 1. It keeps
        // counting up, and PingPong folds it back into range: with 4 entries, position 4 plays
        // entry 2.
        positionPlay += 1;
        PlayEntry(PingPong(positionPlay, count - 1));
        break;
    case Mode::Clamp:
        // Clamp writes the corrected position back but does not advance it, so repeated calls play
        // the same entry until `positionPlay` is changed. Position mode below clamps for the one
        // call only and leaves the field alone.
        positionPlay = std::clamp(positionPlay, 0, count - 1);
        PlayEntry(positionPlay);
        break;
    case Mode::Loop:
        // Also moves first: with 3 entries, position 2 wraps to 0. A start value of -1 makes entry
        // 0 the first one played.
        positionPlay = (positionPlay + 1) % count;
        PlayEntry(positionPlay);
        break;
    case Mode::All:
        for (int index = 0; index < count; ++index) {
            PlayEntry(index);
        }
        break;
    case Mode::Position:
        PlayEntry(std::clamp(positionPlay, 0, count - 1));
        break;
    }
}

void SoundEmitter::PlayAudioClip_Single(Engine::AudioClip* audioName) {
    const Engine::Vector3 position = transform()->position();
    if (positionPlay >= 0 && positionPlay < static_cast<int>(resource.size())) {
        resource[static_cast<std::size_t>(positionPlay)].PlayAudioClip(audioName, position, gameObject());
        return;
    }
    // Reached when `positionPlay` points at no entry. Neither path of this method adds to
    // `containers`, so Pause, Resume and Abort of this component do not reach the sound.
    GlobalSoundEmmiter::PlaySound(audioName, position, 1, {}, false, {}, nullptr, {});
}

void SoundEmitter::PlayAudioClip(const std::string& audioName) {
    for (std::size_t index = 0; index < resource.size(); ++index) {
        if (resource[index].name() == audioName) {
            PlayEntry(static_cast<int>(index));
            return;
        }
    }
}

void SoundEmitter::PlayAudioClipAtIndex(int i) {
    if (i >= 0 && i < static_cast<int>(resource.size())) {
        PlayEntry(i);
    }
}

void SoundEmitter::Pause() {
    for (SoundContainer* container : containers) {
        container->Pause();
    }
}

void SoundEmitter::Resume() {
    for (SoundContainer* container : containers) {
        container->Resume();
    }
}

void SoundEmitter::Abort() {
    for (SoundContainer* container : containers) {
        container->Abort();
    }
}

void SoundEmitter::Released(const std::string&, Engine::Ref<Engine::AudioSource>& source) {
    // The event hands over the audio source, not the container, so the container is found by the
    // source it holds. A source that is not in the list is ignored.
    const auto found =
        std::find_if(containers.begin(), containers.end(),
                     [&source](const SoundContainer* container) { return container->elements == source; });
    if (found != containers.end()) {
        containers.erase(found);
    }
}

// `index` must be valid for `resource`, because it is not checked here; each caller clamps, wraps
// or tests it first.
void SoundEmitter::PlayEntry(int index) {
    SoundContainer* container =
        resource[static_cast<std::size_t>(index)].Play(transform()->position(), gameObject());
    // Without a container there is nothing to follow, so neither the handler nor the list is
    // touched.
    if (container == nullptr) {
        return;
    }
    container->onRelease.push_back(released_);
    containers.push_back(container);
}

void RegisterSoundEmitter() {
    Engine::RegisterEnum<Self::Mode>({{"Random", Self::Mode::Random},
                                      {"PingPong", Self::Mode::PingPong},
                                      {"Clamp", Self::Mode::Clamp},
                                      {"Loop", Self::Mode::Loop},
                                      {"All", Self::Mode::All},
                                      {"Position", Self::Mode::Position}});
    Engine::Reflect<Self>("SoundEmitter")
        .Base<Engine::Component>()
        .Field("playMode", &Self::playMode)
        .Field("resource", &Self::resource)
        .Field("positionPlay", &Self::positionPlay)
        .Method("Play", static_cast<void (Self::*)()>(&Self::Play))
        .Method("PlayAudioClip", &Self::PlayAudioClip)
        .Method("PlayAudioClipAtIndex", &Self::PlayAudioClipAtIndex)
        .Method("Pause", &Self::Pause)
        .Method("Resume", &Self::Resume)
        .Method("Abort", &Self::Abort);
}

} // namespace Brambleton::Tools
