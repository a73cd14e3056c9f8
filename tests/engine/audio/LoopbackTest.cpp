// What is heard: the mix of the loopback device, rendered by the test.

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixerGroup.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/SoundFixtures.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/data/TypeRegistry.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using Engine::AudioSource;
using Engine::AudioSystem;

namespace {

// Samples per second of the rendered mix, used to turn seconds into frames and counted cycles into
// hertz.
constexpr int kRate = AudioSystem::kLoopbackFrequency;

// Plays a 440 Hz tone through the loopback device and measures the samples that come out. Render
// pulls the next stretch of the mix, and Hertz and Loudness reduce it to one number each.
class LoopbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioSystem::Open(AudioSystem::Mode::Loopback);
        // Skipping here keeps the test body from running with a null source, while TearDown still
        // closes the system.
        if (AudioSystem::output() != AudioSystem::Output::Loopback) {
            GTEST_SKIP() << "this OpenAL has no loopback device (ALC_SOFT_loopback), so nothing can be heard";
        }
        source = Engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->clip = Engine::AudioClip::Create("A440", EngineTests::SineTone(440.0f, 1.0f));
    }
    void TearDown() override { AudioSystem::Close(); }

    // The left channel of the next seconds of the mix, without its first few milliseconds (fade-in).
    static std::vector<float> Render(float seconds) {
        // The buffer is interleaved stereo, two floats per frame, and 512 frames are dropped from
        // the front. The time asked for must be longer than that, since Hertz and Loudness divide
        // by the number of samples left.
        std::vector<float> stereo(static_cast<std::size_t>(seconds * kRate) * 2);
        EXPECT_TRUE(AudioSystem::RenderLoopback(stereo));
        std::vector<float> left;
        for (std::size_t frame = 512; frame < stereo.size() / 2; ++frame) {
            left.push_back(stereo[frame * 2]);
        }
        return left;
    }
    // Counts the upward crossings of zero, one per cycle, and divides by the duration. Half a
    // second of 440 Hz has about 220 of them. Being one off changes the result by a little over 2
    // Hz, within the 8.8 Hz that the pitch test allows.
    static float Hertz(const std::vector<float>& signal) {
        int rises = 0;
        for (std::size_t index = 1; index < signal.size(); ++index) {
            rises += signal[index - 1] < 0.0f && signal[index] >= 0.0f ? 1 : 0;
        }
        return static_cast<float>(rises) * kRate / static_cast<float>(signal.size());
    }
    // The root mean square, which for a sine is about 0.71 of its peak.
    static float Loudness(const std::vector<float>& signal) {
        double sum = 0.0;
        for (const float sample : signal) {
            sum += static_cast<double>(sample) * sample;
        }
        return static_cast<float>(std::sqrt(sum / static_cast<double>(signal.size())));
    }

    Engine::Harness harness;
    AudioSource* source = nullptr;
};

TEST_F(LoopbackTest, PitchRaisesTheHeardFrequency) {
    source->Play();
    const float normal = Hertz(Render(0.5f));
    source->Stop();
    source->pitch = 1.5f;
    source->Play();
    const float raised = Hertz(Render(0.5f));
    EXPECT_NEAR(normal, 440.0f, 440.0f * 0.02f);
    EXPECT_NEAR(raised / normal, 1.5f, 1.5f * 0.02f);
}

TEST_F(LoopbackTest, MutedSilencedOrPausedSoundsAreNotHeard) {
    auto* group = static_cast<Engine::AudioMixerGroup*>(
        Engine::CreateDataAsset(*Engine::TypeOf<Engine::AudioMixerGroup>()));
    const struct {
        const char* what;
        std::function<void()> silence;
        std::function<void()> restore;
    } cases[] = {
        {"mute", [this] { source->mute = true; }, [this] { source->mute = false; }},
        {"group at -80 dB",
         [this, group] {
             // The group stays assigned after this case and is just set back to 0 dB, so the next
             // case plays through it too.
             source->outputAudioMixerGroup = group;
             group->volume = -80.0f;
         },
         [group] { group->volume = 0.0f; }},
        {"system pause", [] { AudioSystem::SetPaused(true); }, [] { AudioSystem::SetPaused(false); }},
    };
    // Looping keeps the clip from running out, so its end cannot be mistaken for the silence a
    // case should cause.
    source->loop = true;
    source->Play();
    for (const auto& silenced : cases) {
        // Carries the previous case's restore to the device. The loudness check that follows
        // proves the sound is back, so that no case passes on silence left over from the one
        // before.
        AudioSystem::Update(0.0f);
        EXPECT_GT(Loudness(Render(0.1f)), 0.1f) << "before " << silenced.what;
        silenced.silence();
        AudioSystem::Update(0.0f); // settings reach the device once per frame
        Render(0.05f);             // OpenAL ramps gain changes
        EXPECT_LT(Loudness(Render(0.1f)), 0.001f) << silenced.what;
        silenced.restore();
    }
}

} // namespace
