/*
 * Each playing sound holds one voice in a fixed array, and the voice's own position, not the
 * device, decides when it ends. StartVoice claims a free voice and returns its index with a
 * serial; Update then moves the position on each frame, releases voices that have finished or lost
 * their source or clip, and passes gain, pitch and looping to the device. All of this shares one
 * process-wide State, where an empty device pointer means silence. Pausing has two independent
 * levels, the voice's own and the system's, and a voice moves on only while neither is set.
 */
#include "engine/audio/AudioSystem.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioMixerGroup.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/OpenAlDevice.hpp"
#include "engine/core/Log.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace Engine {
namespace {

// Reverse playback is not supported; OpenAL needs a pitch above zero.
constexpr float kMinPitch = 0.01f;

struct Voice {
    Ref<AudioSource> owner;
    Ref<AudioClip> clip;
    double frame = 0.0; // playback position in clip frames
    float volumeScale = 1.0f;
    // Goes up by one at each start and survives Release, so old handles stop matching: a voice
    // released with serial 4 starts again with 5.
    std::uint32_t serial = 0;
    bool busy = false;
    // The source's own pause; the system-wide one is State::paused and leaves this flag alone.
    bool paused = false;
    bool oneShot = false;
};

struct State {
    State() { transitions.reserve(8); }

    // A voice's index here is also the index of its source in the device.
    std::array<Voice, AudioSystem::kVoiceCount> voices;
    std::unique_ptr<OpenAlDevice> device; // none: silent
    std::vector<Ref<AudioMixer>> transitions;
    bool paused = false;
};

State& state() {
    static State instance;
    return instance;
}

float PitchOf(const AudioSource& source) {
    return std::max(source.pitch, kMinPitch);
}

// Only the source's volume is clamped; the voice's scale and the group's gain multiply it as they
// are. Volume 1.5, scale 0.5 and group gain 0.8 give 1.0 * 0.5 * 0.8 = 0.4.
float GainOf(const AudioSource& source, const Voice& voice) {
    if (source.mute) {
        return 0.0f;
    }
    const AudioMixerGroup* group = source.outputAudioMixerGroup.get();
    return std::clamp(source.volume, 0.0f, 1.0f) * voice.volumeScale *
           (group != nullptr ? group->gain() : 1.0f);
}

// A one-shot never loops, even on a looping source. Update passes the same loop and pitch values
// to Advance, which keeps the tracked position in step with what the device plays.
void Apply(int index, const AudioSource& source, const Voice& voice) {
    if (state().device) {
        state().device->SetParameters(index, GainOf(source, voice), PitchOf(source),
                                      !voice.oneShot && source.loop);
    }
}

// Resets everything but the serial. Clearing that too would let a later use repeat a number that
// an old handle still holds.
void Release(int index) {
    Voice& voice = state().voices[static_cast<std::size_t>(index)];
    if (state().device) {
        state().device->Stop(index);
    }
    voice = Voice{.serial = voice.serial};
}

// The visitor may release the voice it is given, since the loop runs by index over an array that
// never changes size.
template <typename Visit>
void ForEachVoiceOf(const AudioSource& owner, Visit visit) {
    for (int index = 0; index < AudioSystem::kVoiceCount; ++index) {
        Voice& voice = state().voices[static_cast<std::size_t>(index)];
        if (voice.busy && voice.owner.id() == owner.id()) {
            visit(index, voice);
        }
    }
}

// Moves the voice on; false when it has reached the end of a clip that does not loop.
bool Advance(Voice& voice, const AudioClip& clip, float pitch, bool loop, float realSeconds) {
    // At 44100 Hz and pitch 2, a step of 0.1 s adds 8820 frames.
    voice.frame += static_cast<double>(realSeconds) * pitch * clip.frequency();
    const auto frames = static_cast<double>(clip.samples());
    if (voice.frame < frames) {
        return true;
    }
    // An empty clip ends here even when looping, because fmod by zero below would make the
    // position NaN.
    if (!loop || frames <= 0.0) {
        return false;
    }
    // The remainder copes with a step longer than the whole clip. In a looping clip of 44100
    // frames, position 51820 becomes 7720.
    voice.frame = std::fmod(voice.frame, frames);
    return true;
}

} // namespace

void AudioSystem::Open(Mode mode) {
    // Voices and transitions from an earlier Open go first, so even a failed or silent Open starts
    // from an empty system.
    Close();
    if (mode == Mode::Silent) {
        return;
    }
    const auto kind = mode == Mode::Loopback ? OpenAlDevice::Kind::Loopback : OpenAlDevice::Kind::Speakers;
    Result<std::unique_ptr<OpenAlDevice>> device = OpenAlDevice::Open(kind, kVoiceCount);
    if (!device) {
        Log::Warning("No sound output (" + device.error() +
                     "); sounds play silently, with their usual timing");
        return;
    }
    state().device = std::move(*device);
}

void AudioSystem::Close() {
    // Voices are released while the device still exists, so each source is stopped and unbound
    // before the device is destroyed.
    for (int index = 0; index < kVoiceCount; ++index) {
        if (state().voices[static_cast<std::size_t>(index)].busy) {
            Release(index);
        }
    }
    state().device.reset();
    state().transitions.clear();
    state().paused = false;
}

AudioSystem::Output AudioSystem::output() {
    if (!state().device) {
        return Output::Silent;
    }
    return state().device->kind() == OpenAlDevice::Kind::Loopback ? Output::Loopback : Output::Speakers;
}

void AudioSystem::StepTransitions(float realSeconds) {
    auto& transitions = state().transitions;
    for (std::size_t index = 0; index < transitions.size();) {
        AudioMixer* mixer = transitions[index].get();
        if (mixer == nullptr || !mixer->StepTransition(realSeconds)) {
            // The last entry takes the finished one's place, and the index stays put so that the
            // moved entry is stepped in this frame too. Order in the list is not kept.
            transitions[index] = transitions.back();
            transitions.pop_back();
        } else {
            ++index;
        }
    }
}

void AudioSystem::Update(float realSeconds) {
    // Mixers step first, so the group gains that Apply reads below come after this frame's step.
    StepTransitions(realSeconds);
    for (int index = 0; index < kVoiceCount; ++index) {
        Voice& voice = state().voices[static_cast<std::size_t>(index)];
        if (!voice.busy) {
            continue;
        }
        const AudioSource* source = voice.owner.get();
        const AudioClip* clip = voice.clip.get();
        if (source == nullptr || clip == nullptr) {
            Release(index);
            continue;
        }
        const bool moving = !state().paused && !voice.paused;
        if (moving && !Advance(voice, *clip, PitchOf(*source), !voice.oneShot && source->loop, realSeconds)) {
            Release(index);
            continue;
        }
        // Paused voices get their settings too, so a volume changed during a pause is in place
        // when the sound goes on.
        Apply(index, *source, voice);
    }
}

void AudioSystem::SetPaused(bool paused) {
    if (state().paused == paused) {
        return;
    }
    state().paused = paused;
    if (!state().device) {
        return;
    }
    for (int index = 0; index < kVoiceCount; ++index) {
        const Voice& voice = state().voices[static_cast<std::size_t>(index)];
        // A voice its source has paused is left out, otherwise lifting the system pause would
        // start it again.
        if (!voice.busy || voice.paused) {
            continue;
        }
        if (paused) {
            state().device->Pause(index);
        } else {
            state().device->Resume(index);
        }
    }
}

bool AudioSystem::paused() {
    return state().paused;
}

int AudioSystem::busyVoices() {
    return static_cast<int>(std::count_if(state().voices.begin(), state().voices.end(),
                                          [](const Voice& voice) { return voice.busy; }));
}

bool AudioSystem::RenderLoopback(std::span<float> interleavedStereo) {
    if (output() != Output::Loopback) {
        return false;
    }
    state().device->Render(interleavedStereo);
    return true;
}

AudioSystem::VoiceHandle AudioSystem::StartVoice(AudioSource& owner, AudioClip& clip, bool oneShot,
                                                 float volumeScale) {
    auto& voices = state().voices;
    // Takes the lowest free index. When none is free the new sound is dropped and no running voice
    // is cut off; the returned handle has index -1, which IsActive rejects.
    const auto free =
        std::find_if(voices.begin(), voices.end(), [](const Voice& voice) { return !voice.busy; });
    if (free == voices.end()) {
        Log::Warning("All " + std::to_string(kVoiceCount) + " voices are busy; the sound " + clip.name() +
                     " on " + owner.name() + " is not played");
        return {};
    }
    const int index = static_cast<int>(free - voices.begin());
    *free = Voice{.owner = &owner,
                  .clip = &clip,
                  .volumeScale = volumeScale,
                  .serial = free->serial + 1,
                  .busy = true,
                  .oneShot = oneShot};
    // The clip is bound and its gain and pitch are set before Play, so nothing is heard with the
    // previous user's settings. During a system pause Play is left out, and SetPaused(false)
    // starts the source through Resume.
    if (state().device) {
        state().device->Attach(index, clip);
        Apply(index, owner, *free);
        if (!state().paused) {
            state().device->Play(index);
        }
    }
    return {index, free->serial};
}

// A stale handle does nothing, so it cannot stop a sound that has since taken the same voice.
void AudioSystem::StopVoice(VoiceHandle voice) {
    if (IsActive(voice)) {
        Release(voice.index);
    }
}

bool AudioSystem::IsActive(VoiceHandle voice) {
    if (voice.index < 0 || voice.index >= kVoiceCount) {
        return false;
    }
    const Voice& held = state().voices[static_cast<std::size_t>(voice.index)];
    return held.busy && held.serial == voice.serial;
}

float AudioSystem::PositionOf(VoiceHandle voice) {
    if (!IsActive(voice)) {
        return 0.0f;
    }
    const Voice& held = state().voices[static_cast<std::size_t>(voice.index)];
    const AudioClip* clip = held.clip.get();
    // Frames divided by the clip's rate, so pitch does not enter: frame 22050 at 44100 Hz is 0.5
    // s.
    return clip != nullptr ? static_cast<float>(held.frame / clip->frequency()) : 0.0f;
}

void AudioSystem::StopAllOf(const AudioSource& owner) {
    ForEachVoiceOf(owner, [](int index, Voice&) { Release(index); });
}

void AudioSystem::SetPausedAllOf(const AudioSource& owner, bool paused) {
    ForEachVoiceOf(owner, [paused](int index, Voice& voice) {
        if (voice.paused == paused) {
            return;
        }
        voice.paused = paused;
        if (!state().device) {
            return;
        }
        // Lifting the source's pause during a system pause changes only the flag; SetPaused(false)
        // later finds the voice unpaused and resumes it.
        if (paused) {
            state().device->Pause(index);
        } else if (!state().paused) {
            state().device->Resume(index);
        }
    });
}

// Looks only at the voices' own pause, so a sound held by the system pause still counts as
// playing.
bool AudioSystem::AnyPlayingOf(const AudioSource& owner) {
    bool playing = false;
    ForEachVoiceOf(owner, [&playing](int, const Voice& voice) { playing = playing || !voice.paused; });
    return playing;
}

void AudioSystem::ForgetClip(const AudioClip& clip) {
    // Voices must let go first, because OpenAL refuses to delete a buffer that is still bound to a
    // source.
    for (int index = 0; index < kVoiceCount; ++index) {
        const Voice& voice = state().voices[static_cast<std::size_t>(index)];
        if (voice.busy && voice.clip.id() == clip.id()) {
            Release(index);
        }
    }
    if (state().device) {
        state().device->ForgetClip(clip);
    }
}

void AudioSystem::BeginTransition(AudioMixer& mixer) {
    auto& transitions = state().transitions;
    // A mixer is listed once, or it would be stepped twice in a frame and its transition would run
    // at double speed.
    if (std::find(transitions.begin(), transitions.end(), Ref<AudioMixer>(&mixer)) == transitions.end()) {
        transitions.emplace_back(&mixer);
    }
}

} // namespace Engine
