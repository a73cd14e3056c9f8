/*
 * Checks when a source counts as playing, where it is in its clip and how many voices are in use.
 * The tests start sounds on sources, advance the audio system by hand and then read isPlaying(),
 * time() and the system-wide busyVoices(). The system has to be opened before a sound starts and
 * closed at the end, as the voices are shared by all sources. No sound is examined here, just the
 * bookkeeping.
 */
#include "engine/audio/AudioSource.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/SoundFixtures.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/scene/SceneManager.hpp"
#include "support/TempContent.hpp"

#include <gtest/gtest.h>

using Engine::AudioSource;
using Engine::AudioSystem;
using Engine::GameObject;

namespace {

// The audio system is stepped directly with real seconds, as the frame loop does, on the silent output;
// quarter seconds add up exactly, so ends fall on known steps.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { AudioSystem::Open(AudioSystem::Mode::Silent); }
    void TearDown() override { AudioSystem::Close(); }

    // Turning playOnAwake off leaves the start to the test's own Play call, so the steps are
    // counted from a known moment.
    AudioSource* MakeSource(Engine::AudioClip* clip, const std::string& name = "Emitter") {
        auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->clip = clip;
        return source;
    }
    // Makes one Update per step instead of a single long one, so the system passes through the
    // moments in between. With zero steps nothing advances.
    static void StepSeconds(float seconds, int steps = 1) {
        for (int step = 0; step < steps; ++step) {
            AudioSystem::Update(seconds);
        }
    }

    Engine::Harness harness;
    Engine::AudioClip* oneSecond =
        Engine::AudioClip::Create("OneSecond", EngineTests::SineTone(440.0f, 1.0f));
};

struct LifetimeCase {
    float pitch;
    // The clip length of one second divided by the pitch, in quarter seconds: pitch 2 ends after
    // 0.5 s, or 2 steps, and pitch 0.5 after 2 s, or 8 steps.
    int quarterSecondsToEnd;
};

class AudioSourceLifetimeTest : public AudioSourceTest, public ::testing::WithParamInterface<LifetimeCase> {};

TEST_P(AudioSourceLifetimeTest, PlaysForTheClipLengthOverThePitch) {
    AudioSource* source = MakeSource(oneSecond);
    source->pitch = GetParam().pitch;
    source->Play();
    // Stops one step short of the end. time() is the position in the clip, not the time elapsed:
    // at pitch 0.5, seven steps are 1.75 s of real time but 0.875 s of clip.
    StepSeconds(0.25f, GetParam().quarterSecondsToEnd - 1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(),
                    0.25f * GetParam().pitch * static_cast<float>(GetParam().quarterSecondsToEnd - 1));
    StepSeconds(0.25f);
    EXPECT_FALSE(source->isPlaying());
    // A sound that runs out rewinds to zero and gives its voice back without a call to Stop.
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(AudioSystem::busyVoices(), 0);
}

INSTANTIATE_TEST_SUITE_P(Pitches, AudioSourceLifetimeTest,
                         ::testing::Values(LifetimeCase{1.0f, 4}, LifetimeCase{2.0f, 2},
                                           LifetimeCase{0.5f, 8}),
                         [](const ::testing::TestParamInfo<LifetimeCase>& info) {
                             // Scaled to a whole percentage because a test name cannot hold a
                             // decimal point, so 0.5 becomes Pitch50Percent.
                             return "Pitch" + std::to_string(static_cast<int>(info.param.pitch * 100)) +
                                    "Percent";
                         });

TEST_F(AudioSourceTest, ALoopPlaysOnUntilStopped) {
    AudioSource* source = MakeSource(oneSecond);
    source->loop = true;
    source->Play();
    StepSeconds(0.25f, 41);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.25f); // 10.25 s into a one-second loop
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioSystem::busyVoices(), 0);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionUntilUnPause) {
    AudioSource* source = MakeSource(oneSecond);
    source->Play();
    StepSeconds(0.25f);
    source->Pause();
    // These 2.5 s would take the clip well past its end if the pause did not hold it. A paused
    // source also reports that it is not playing.
    StepSeconds(0.25f, 10);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // The clip goes on from 0.25 s, so two steps reach 0.75 s and one more ends it.
    StepSeconds(0.25f, 2);
    EXPECT_FLOAT_EQ(source->time(), 0.75f);
    StepSeconds(0.25f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PausingTheSystemHoldsEverySourceAndKeepsThemPlaying) {
    AudioSource* source = MakeSource(oneSecond);
    source->Play();
    StepSeconds(0.25f);
    AudioSystem::SetPaused(true);
    StepSeconds(0.25f, 10);
    // Unlike Pause on a single source, a system pause leaves isPlaying() true, though the position
    // stands still in both cases.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    AudioSystem::SetPaused(false);
    // With 0.25 s played before the pause, three more steps complete the one-second clip.
    StepSeconds(0.25f, 3);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsTheClip) {
    AudioSource* source = MakeSource(oneSecond);
    source->Play();
    StepSeconds(0.25f, 3);
    source->Play();
    EXPECT_EQ(source->time(), 0.0f);
    // Six steps in all make 1.5 s, longer than the clip, so it can still be playing just because
    // the second Play went back to the start. The single busy voice shows that the first playback
    // did not linger.
    StepSeconds(0.25f, 3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(AudioSystem::busyVoices(), 1);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndStopWithTheSource) {
    Engine::AudioClip* half = Engine::AudioClip::Create("Half", EngineTests::SineTone(880.0f, 0.5f));
    AudioSource* source = MakeSource(oneSecond);
    source->PlayOneShot(half, 0.5f);
    source->PlayOneShot(half);
    // isPlaying() covers one-shots as well, while time() follows the source's own clip and stays
    // at zero.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f); // the clip itself is not playing
    // Both half-second sounds end after these two steps.
    StepSeconds(0.25f, 2);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    source->PlayOneShot(half);
    // One voice for the clip and one for the one-shot; a single Stop releases both.
    EXPECT_EQ(AudioSystem::busyVoices(), 2);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioSystem::busyVoices(), 0);
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingTheObjectEndsItsSounds) {
    AudioSource* deactivated = MakeSource(oneSecond, "Deactivated");
    AudioSource* destroyed = MakeSource(oneSecond, "Destroyed");
    deactivated->Play();
    destroyed->Play();
    destroyed->PlayOneShot(oneSecond);
    deactivated->gameObject()->SetActive(false);
    EXPECT_FALSE(deactivated->isPlaying());
    // The source goes away with its object and its pointer must not be used afterwards, so the
    // result is read from the voice count. Three voices were in use before, two of them by this
    // source.
    Engine::DestroyImmediate(destroyed->gameObject());
    EXPECT_EQ(AudioSystem::busyVoices(), 0);
}

TEST_F(AudioSourceTest, AnInactiveSourceDoesNotPlayAndSaysWhy) {
    AudioSource* source = MakeSource(oneSecond, "Sleeping");
    source->gameObject()->SetActive(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(harness.logs().Contains(Engine::LogLevel::Warning, "Sleeping"));
}

TEST_F(AudioSourceTest, WhenEveryVoiceIsBusyANewSoundIsRefusedWithAWarning) {
    // Each source takes one voice, so this loop uses them all and the next Play finds none.
    for (int index = 0; index < AudioSystem::kVoiceCount; ++index) {
        MakeSource(oneSecond)->Play();
    }
    AudioSource* extra = MakeSource(oneSecond, "Extra");
    extra->Play();
    EXPECT_FALSE(extra->isPlaying());
    EXPECT_TRUE(harness.logs().Contains(Engine::LogLevel::Warning, "voices are busy"));
    // Four steps are one second, the length of the clip, so the voices come free and the same
    // source can then play.
    StepSeconds(0.25f, 4);
    extra->Play();
    EXPECT_TRUE(extra->isPlaying());
}

// Uses no fixture, because the harness needs the content folder when it is built. The audio system
// is open before the scene loads, so the source can start during loading: isPlaying() is checked
// with no Update in between.
TEST(AudioSourceSceneTest, ASceneSourceWithPlayOnAwakeStartsWhenLoaded) {
    TestSupport::TempContent content;
    content.Write("Sounds/Tone.wav", EngineTests::WavBytes(EngineTests::SineTone(440.0f, 1.0f), 16));
    content.Write("Scenes/Music.json", R"({"objects": [{"name": "Music", "components": [
        {"type": "AudioSource", "clip": {"asset": "Sounds/Tone.wav"}, "loop": true, "pitch": 1.5,
         "volume": 0.5, "spatialBlend": 1}]}]})");
    AudioSystem::Open(AudioSystem::Mode::Silent);
    Engine::Harness harness({.content = content.root()});
    ASSERT_TRUE(harness.LoadScene("Scenes/Music.json"));
    auto* source = Engine::SceneManager::Current().FindObjectOfType<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip->name(), "Tone");
    EXPECT_FLOAT_EQ(source->pitch, 1.5f);
    EXPECT_TRUE(source->loop);
    AudioSystem::Close();
}

} // namespace
