#pragma once
// The engine's mixer: a fixed pool of voices that audio sources play on, the output device they are heard
// through, and the whole-system pause used when the app goes to the background.
//
// Playback positions are tracked here, from the real time handed to Update, whether or not a device is
// open: a voice ends after the clip's length divided by its pitch of real (unscaled) time, as a hardware
// mixer would, so sound lifetimes are the same in a window, headless and in tests. Until Open succeeds the
// system is silent and keeps that same timing.

#include <cstdint>
#include <span>

namespace Engine {

class AudioClip;
class AudioMixer;
class AudioSource;

class AudioSystem {
public:
    // What the app asks for: the default output device when there is one (a window), none (headless runs,
    // tests), or a loopback device whose mix is taken with RenderLoopback (tests of what is heard).
    enum class Mode { Auto, Silent, Loopback };
    // What is in effect.
    enum class Output { Silent, Speakers, Loopback };

    static constexpr int kVoiceCount = 64;
    static constexpr int kLoopbackFrequency = 44100;

    // Stops every voice and opens the output; when no device can be opened, logs one warning and stays
    // silent.
    static void Open(Mode mode);
    // Stops every voice and closes the device; the system is silent afterwards.
    static void Close();
    static Output output();

    // Advances every playing voice by this much real time and applies the sources' current settings; called
    // once per frame by the app's frame loop.
    static void Update(float realSeconds);

    // Holds every voice where it is (the app went to the background) or lets them go on.
    static void SetPaused(bool paused);
    static bool paused();

    // Voices taken by sources, playing or paused.
    static int busyVoices();

    // Mixes the next interleaved stereo frames at kLoopbackFrequency; false unless a loopback device is open.
    static bool RenderLoopback(std::span<float> interleavedStereo);

private:
    friend class AudioSource;
    friend class AudioClip;
    friend class AudioMixer;

    // Names one use of a voice; stale once the voice ends and is taken again.
    struct VoiceHandle {
        int index = -1;
        std::uint32_t serial = 0;
    };

    static VoiceHandle StartVoice(AudioSource& owner, AudioClip& clip, bool oneShot, float volumeScale);
    static void StopVoice(VoiceHandle voice);
    static bool IsActive(VoiceHandle voice);
    // Seconds into the clip; 0 for a voice that has ended.
    static float PositionOf(VoiceHandle voice);
    // Every voice of the source, its main clip and its one-shots.
    static void StopAllOf(const AudioSource& owner);
    static void SetPausedAllOf(const AudioSource& owner, bool paused);
    static bool AnyPlayingOf(const AudioSource& owner);
    // The clip is going away: its voices end and its device buffer is freed.
    static void ForgetClip(const AudioClip& clip);
    // Steps the mixer's snapshot transition in Update until it is done.
    static void BeginTransition(AudioMixer& mixer);
    static void StepTransitions(float realSeconds);
};

} // namespace Engine
