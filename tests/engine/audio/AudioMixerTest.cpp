/*
 * Checks how mixer snapshots move the volumes of mixer groups, in decibels, and how a group turns
 * its volume into a gain. The fixture writes groups, snapshots and a mixer as JSON assets that
 * refer to each other by path, then loads them through the harness. Tests start a transition on a
 * snapshot or on the mixer and read the result from the groups. A timed transition moves on with
 * AudioSystem::Update, while one of zero seconds takes effect at once.
 */
#include "engine/audio/AudioMixer.hpp"

#include "engine/audio/AudioMixerGroup.hpp"
#include "engine/audio/AudioMixerSnapshot.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/runtime/Harness.hpp"
#include "support/TempContent.hpp"

#include <gtest/gtest.h>

#include <array>

using Engine::AudioMixer;
using Engine::AudioMixerGroup;
using Engine::AudioMixerSnapshot;
using Engine::AudioSystem;

namespace {

// A mixer with music and effects groups, a normal snapshot and one that ducks the music.
class AudioMixerTest : public ::testing::Test {
protected:
    // The files are written before the first load, because the mixer refers to its snapshots and
    // they refer to the groups. Effects starts at -6 dB so that a snapshot which leaves it alone
    // can be told from one that sets it to 0.
    AudioMixerTest() {
        content.Write("Audio/Music.json", R"({"type": "AudioMixerGroup", "volume": 0})");
        content.Write("Audio/Effects.json", R"({"type": "AudioMixerGroup", "volume": -6})");
        content.Write("Audio/Normal.json", R"({"type": "AudioMixerSnapshot", "volumes": [
            {"group": {"asset": "Audio/Music.json"}, "volume": 0},
            {"group": {"asset": "Audio/Effects.json"}, "volume": 0}]})");
        content.Write("Audio/Ducked.json", R"({"type": "AudioMixerSnapshot", "volumes": [
            {"group": {"asset": "Audio/Music.json"}, "volume": -20}]})");
        content.Write("Audio/Loose.json", R"({"type": "AudioMixerSnapshot", "volumes": []})");
        content.Write("Audio/Mixer.json", R"({"type": "AudioMixer", "snapshots": [
            {"asset": "Audio/Normal.json"}, {"asset": "Audio/Ducked.json"}]})");
        AudioSystem::Open(AudioSystem::Mode::Silent);
        mixer = Load<AudioMixer>("Audio/Mixer.json");
        music = Load<AudioMixerGroup>("Audio/Music.json");
        effects = Load<AudioMixerGroup>("Audio/Effects.json");
    }
    // Runs before the members are destroyed, so the audio system closes while the harness still
    // exists.
    ~AudioMixerTest() override { AudioSystem::Close(); }

    template <typename T>
    T* Load(const std::string& path) {
        Engine::Result<Engine::Object*> loaded = harness.runtime().assets().Load(path);
        EXPECT_TRUE(loaded) << (loaded ? "" : loaded.error());
        return loaded ? dynamic_cast<T*>(*loaded) : nullptr;
    }

    TestSupport::TempContent content;
    Engine::Harness harness{{.content = content.root()}};
    // Null if loading failed, which the constructor can only record, so tests that use the mixer
    // assert on it first. The groups must be the same objects the snapshots refer to, or the
    // volume changes would not show here.
    AudioMixer* mixer = nullptr;
    AudioMixerGroup* music = nullptr;
    AudioMixerGroup* effects = nullptr;
};

TEST_F(AudioMixerTest, ASnapshotBlendsTheGroupsItNamesOverRealTime) {
    ASSERT_NE(mixer, nullptr);
    AudioMixerSnapshot* ducked = mixer->FindSnapshot("Ducked");
    ASSERT_NE(ducked, nullptr);
    EXPECT_EQ(ducked->audioMixer(), mixer);
    EXPECT_EQ(mixer->FindSnapshot("Missing"), nullptr);

    ducked->TransitionTo(1.0f);
    AudioSystem::Update(0.5f);
    // Halfway through the second, the blend from 0 to -20 dB is linear in decibels and stands at
    // -10.
    EXPECT_FLOAT_EQ(music->volume, -10.0f);
    EXPECT_FLOAT_EQ(effects->volume, -6.0f); // not named by the snapshot
    // This brings the total to 1.25 s, past the end of the transition, and the volume stops at its
    // target. A gain is 10 to the power of dB / 20, so -20 dB gives 0.1.
    AudioSystem::Update(0.75f);
    EXPECT_FLOAT_EQ(music->volume, -20.0f);
    EXPECT_NEAR(music->gain(), 0.1f, 1e-6f);

    mixer->FindSnapshot("Normal")->TransitionTo(0.0f);
    EXPECT_FLOAT_EQ(music->volume, 0.0f);
    EXPECT_FLOAT_EQ(effects->volume, 0.0f);
}

TEST_F(AudioMixerTest, WeightedSnapshotsMeetAtTheWeightedMean) {
    ASSERT_NE(mixer, nullptr);
    const std::array<AudioMixerSnapshot*, 2> targets{mixer->FindSnapshot("Normal"),
                                                     mixer->FindSnapshot("Ducked")};
    const std::array<float, 2> weights{1.0f, 3.0f};
    mixer->TransitionToSnapshots(targets, weights, 0.0f);
    // The weights add up to 4 and are normalised: (1 * 0 + 3 * -20) / 4 = -15. For the effects,
    // counting the ducked snapshot at their current -6 dB would give -4.5 instead of 0.
    EXPECT_FLOAT_EQ(music->volume, -15.0f);
    EXPECT_FLOAT_EQ(effects->volume, 0.0f); // only the normal snapshot names it
}

TEST_F(AudioMixerTest, AMutedGroupIsSilentWhateverItsVolumeAndSnapshotsLeaveTheMute) {
    ASSERT_NE(mixer, nullptr);
    effects->mute = true;
    EXPECT_EQ(effects->gain(), 0.0f);
    // The snapshot changes the volume under the mute, so the new 0 dB is heard as a gain of 1 once
    // the mute is lifted.
    mixer->FindSnapshot("Normal")->TransitionTo(0.0f);
    EXPECT_FLOAT_EQ(effects->volume, 0.0f);
    EXPECT_TRUE(effects->mute);
    EXPECT_EQ(effects->gain(), 0.0f);
    effects->mute = false;
    EXPECT_FLOAT_EQ(effects->gain(), 1.0f);
}

TEST_F(AudioMixerTest, ASnapshotOfNoMixerCannotBeReached) {
    // The mixer's snapshot list does not include this one, so the transition ends in a warning
    // that names it.
    AudioMixerSnapshot* loose = Load<AudioMixerSnapshot>("Audio/Loose.json");
    loose->TransitionTo(1.0f);
    EXPECT_TRUE(harness.logs().Contains(Engine::LogLevel::Warning, "Loose"));
}

} // namespace
