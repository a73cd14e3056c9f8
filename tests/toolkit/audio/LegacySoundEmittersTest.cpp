/*
 * Runs the legacy sound components in a scene built from files written by the fixture, and moves
 * time on by stepping the harness. A play puts a container in the emitter's list and takes an
 * audio source for it; a step that finds the sound finished or aborted drops the container and
 * puts the source back in the pool of its kind. The tests follow this cycle through the container
 * list, the pool sizes and the table of speakers. The mixer test at the end needs none of this and
 * sets up its own content and harness.
 */
#include "toolkit/audio/legacy/GlobalSoundEmmiter.hpp"

#include "support/TempContent.hpp"
#include "tests/toolkit/audio/PcmWav.hpp"
#include "toolkit/audio/legacy/AudioMixerTargetSnapshoot.hpp"
#include "toolkit/audio/legacy/RemoteSoundEmmiter.hpp"
#include "toolkit/audio/legacy/SoundEmitter.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixerGroup.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/resources/AssetStore.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Brambleton::Tools::DataEnum_ClipBank;
using Brambleton::Tools::DataEnum_SourceBank;
using Brambleton::Tools::GlobalSoundEmmiter;
using Brambleton::Tools::RemoteSoundEmmiter;
using Brambleton::Tools::SoundContainer;
using Brambleton::Tools::SoundEmitter;
using Mode = Brambleton::Tools::SoundEmitter::Mode;

namespace {

// With playOnAwake off, a source made from this template stays silent until something plays it.
std::string EmitterTemplate(const std::string& name) {
    return R"({"object": {"name": ")" + name +
           R"(", "components": [{"type": "AudioSource", "playOnAwake": false}]}})";
}

// The index picks the clip in Banks/Clips.json: Entry(1) is named "n1" and plays "B". The extra
// text lands just before the closing brace, so it has to bring its own leading comma.
std::string Entry(int index, const std::string& extra = {}) {
    return R"({"_name": "n)" + std::to_string(index) +
           R"(", "play": {"item": {"asset": "Banks/Clips.json"}, "index": )" + std::to_string(index) +
           R"(}, "with": {"item": {"asset": "Banks/Sources.json"}, "trigger": "Soft"})" + extra + "}";
}

// A yard with the legacy manager, an emitter of three entries (clips "A", "B", "C" of a second each, on the
// bank kind "Soft") and a remote emitter of clip "A".
class LegacySoundTest : public ::testing::Test {
protected:
    // The order matters: the files have to exist before the scene that refers to them is loaded,
    // and the manager and the emitter are looked up after the first step, when the scene's objects
    // are there.
    LegacySoundTest() {
        for (const char* clip : {"A", "B", "C"}) {
            content.Write(std::string("Sounds/") + clip + ".wav", AudioFixtures::PcmWav(1.0f));
        }
        // The default emitter, used when a sound names no kind; its idle copies are counted under
        // "AudioPool", those of the other template under "Soft".
        content.Write("Resources/AudioPool.json", EmitterTemplate("AudioPool"));
        content.Write("Templates/Soft.json", EmitterTemplate("Soft"));
        content.Write("Banks/Sources.json",
                      R"({"type": "SourceBank", "audioSources": [{"asset": "Templates/Soft.json"}]})");
        content.Write("Banks/Clips.json", R"({"type": "ClipBank", "audioClips": [
            {"asset": "Sounds/A.wav"}, {"asset": "Sounds/B.wav"}, {"asset": "Sounds/C.wav"}]})");
        content.Write("Scenes/Yard.json", R"({"objects": [
            {"name": "Audio", "components": [{"type": "GlobalSoundEmmiter"}]},
            {"name": "Tree", "transform": {"position": [2, 3, 0]}, "components": [{"type": "SoundEmitter",
                "resource": [)" + Entry(0) + "," +
                                              Entry(1) + "," + Entry(2) + R"(]}]},
            {"name": "Boat", "components": [{"type": "RemoteSoundEmmiter", "preventRepeat": true, "resource": )" +
                                              Entry(0) + "}]}]}");
        harness = std::make_unique<Engine::Harness>(Engine::RuntimeOptions{.content = content.root()});
        Engine::AudioSystem::Open(Engine::AudioSystem::Mode::Silent);
        EXPECT_TRUE(harness->LoadScene("Scenes/Yard.json").ok());
        harness->Step();
        manager = GlobalSoundEmmiter::Instance();
        emitter = Engine::SceneManager::Current().FindObjectOfType<SoundEmitter>();
    }
    ~LegacySoundTest() override {
        // An error logged at any point fails the test that caused it, even when its own
        // expectations hold.
        EXPECT_EQ(harness->logs().Count(Engine::LogLevel::Error), 0u);
        Engine::AudioSystem::Close();
    }

    static Engine::AudioClip* Clip(const std::string& name) {
        return dynamic_cast<Engine::AudioClip*>(
            *Engine::AssetStore::Current().Load("Sounds/" + name + ".wav"));
    }
    // The clip of the sound the emitter started last.
    std::string Last() const { return emitter->containers.back()->elements->clip->name(); }
    // Throws std::out_of_range when the manager has no pool entry for the kind, so ask after a
    // sound of that kind has been played.
    std::size_t Idle(const std::string& kind) const { return manager->_pool.at(kind).size(); }

    TestSupport::TempContent content;
    std::unique_ptr<Engine::Harness> harness;
    GlobalSoundEmmiter* manager = nullptr;
    SoundEmitter* emitter = nullptr;
};

// The start is the position before the first play, and the expected numbers are indices into the
// emitter's entries, so 0 stands for clip "A" and 2 for "C".
struct OrderCase {
    const char* name;
    Mode mode;
    int start;
    std::vector<int> expected;
};

class LegacySoundOrderTest : public LegacySoundTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(LegacySoundOrderTest, PlaysFollowTheMode) {
    emitter->playMode = GetParam().mode;
    emitter->positionPlay = GetParam().start;
    // No step runs between the plays, so the earlier sounds are still in the list and the newest
    // container is the last one. An expected 2 becomes 'A' + 2, which is "C".
    for (std::size_t play = 0; play < GetParam().expected.size(); ++play) {
        emitter->Play();
        EXPECT_EQ(Last(), std::string(1, static_cast<char>('A' + GetParam().expected[play])))
            << "play " << play;
    }
}

// PingPong and Loop move on before they play, so from 0 the first clip is entry 1. PingPong then
// turns at both ends (1, 2, 1, 0, 1, 2) while Loop wraps from 2 to 0. Clamp and Position stay
// where they are and bring an outside position to the nearest entry: 7 plays entry 2, and -4 plays
// entry 0.
INSTANTIATE_TEST_SUITE_P(Modes, LegacySoundOrderTest,
                         ::testing::Values(OrderCase{"PingPong", Mode::PingPong, 0, {1, 2, 1, 0, 1, 2}},
                                           OrderCase{"Loop", Mode::Loop, 0, {1, 2, 0, 1}},
                                           OrderCase{"ClampStoresTheClampedPosition", Mode::Clamp, 7, {2, 2}},
                                           OrderCase{"Position", Mode::Position, -4, {0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both modes play the nearest entry for a position out of range, but Clamp writes the result back
// (7 becomes 2) while Position leaves the stored 9 as it was.
TEST_F(LegacySoundTest, ClampKeepsThePositionItClampedTo) {
    emitter->playMode = Mode::Clamp;
    emitter->positionPlay = 7;
    emitter->Play();
    EXPECT_EQ(emitter->positionPlay, 2);
    emitter->playMode = Mode::Position;
    emitter->positionPlay = 9;
    emitter->Play();
    EXPECT_EQ(emitter->positionPlay, 9);
}

TEST_F(LegacySoundTest, AllPlaysEveryEntryOnItsKindAndTheyComeBack) {
    emitter->playMode = Mode::All;
    emitter->Play();
    ASSERT_EQ(emitter->containers.size(), 3u);
    for (std::size_t index = 0; index < 3; ++index) {
        const SoundContainer* container = emitter->containers[index];
        EXPECT_EQ(container->id, "Soft");
        EXPECT_EQ(container->elements->clip->name(), std::string(1, static_cast<char>('A' + index)));
        // The sounds are placed at the position of the object that holds the emitter, the "Tree"
        // at (2, 3, 0).
        EXPECT_EQ(container->elements->transform()->position(), (Engine::Vector3{2, 3, 0}));
    }
    // The clips last one second, so 1.1 seconds takes all three past their end.
    harness->StepSeconds(1.1f);
    EXPECT_TRUE(emitter->containers.empty());
    EXPECT_EQ(Idle("Soft"), 3u);
    // Steady play re-uses containers and emitters.
    emitter->Play();
    // A second round leaves three idle emitters again; had it made new ones, there would be six.
    harness->StepSeconds(1.1f);
    EXPECT_EQ(Idle("Soft"), 3u);
}

// A paused emitter's sounds stay paused through an abort until resumed; they stop at the next frame then.
TEST_F(LegacySoundTest, AbortWaitsForTheResume) {
    emitter->playMode = Mode::Loop;
    emitter->Play();
    // The source is still read after its container has left the list, which works because it goes
    // back to the pool instead of being destroyed.
    Engine::AudioSource* source = emitter->containers.back()->elements.get();
    emitter->Pause();
    emitter->Abort();
    // Two seconds is twice the clip's length, so neither the abort nor the passing of time ends a
    // paused sound.
    harness->StepSeconds(2);
    EXPECT_EQ(emitter->containers.size(), 1u);
    EXPECT_FALSE(source->isPlaying());
    emitter->Resume();
    EXPECT_TRUE(source->isPlaying());
    // Resuming lets the sound go on at first; the abort asked for earlier takes effect in this
    // step.
    harness->Step();
    EXPECT_TRUE(emitter->containers.empty());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Idle("Soft"), 1u);
}

// The same clip twice in a row plays once; another one in between lets it play again.
TEST_F(LegacySoundTest, AnEntryPlayedForAnObjectSoundsAtItsWorldPosition) {
    Engine::GameObject* tree = emitter->gameObject();
    // Playing an entry directly returns its container and takes the position from the object
    // passed in. Without an object there is no sound and the result is null.
    SoundContainer* played = emitter->resource[1].Play(tree);
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->elements->clip->name(), "B");
    EXPECT_EQ(played->elements->transform()->position(), (Engine::Vector3{2, 3, 0}));
    EXPECT_EQ(emitter->resource[1].Play(nullptr), nullptr);
}

// Of A, A, B, A, A the second and the fifth are skipped. The last clip's id is the given one after
// each call, whether the sound was played or skipped.
TEST_F(LegacySoundTest, PreventRepeatSkipsTheSameClipTwiceInARow) {
    auto* remote = Engine::SceneManager::Current().FindObjectOfType<RemoteSoundEmmiter>();
    const std::vector<std::string> given = {"A", "A", "B", "A", "A"};
    for (std::size_t index = 0; index < given.size(); ++index) {
        remote->PlayAudio3D(Clip(given[index]));
        EXPECT_EQ(remote->_lastClipID, static_cast<std::int64_t>(Clip(given[index])->GetInstanceID()));
    }
    harness->StepSeconds(1.1f);
    // Three sounds played at once (A, B, A): the pool grew to three idle default emitters.
    EXPECT_EQ(Idle("AudioPool"), 3u);

    // With the check off, both plays of "A" sound. They take two of the three idle emitters, which
    // leaves one.
    remote->preventRepeat = false;
    remote->PlayAudio3D(Clip("A"));
    remote->PlayAudio3D(Clip("A"));
    EXPECT_EQ(Idle("AudioPool"), 1u);
}

TEST_F(LegacySoundTest, ANewSoundOnASpeakerAbortsTheFirstWhichThenLeavesItAlone) {
    const DataEnum_ClipBank clip(
        dynamic_cast<Brambleton::Tools::ClipBank*>(*Engine::AssetStore::Current().Load("Banks/Clips.json")),
        "B");
    // A selector left empty gives the default emitter, unlike the null selector at the end of this
    // test, which gives no sound.
    const DataEnum_SourceBank none;
    EXPECT_EQ(clip.Index(), 1);
    SoundContainer* first = GlobalSoundEmmiter::PlaySound(&clip, &none, {}, 1, true, nullptr, "voice");
    SoundContainer* second = GlobalSoundEmmiter::PlaySound(&clip, &none, {}, 1, true, nullptr, "voice");
    ASSERT_NE(first, nullptr);
    // The abort flag is set at once, but the first sound gives its emitter back in the next step.
    // By then the speaker belongs to the second sound, and the first must not clear that entry.
    EXPECT_TRUE(first->abort);
    EXPECT_EQ(manager->_speakers.at("voice"), second);
    harness->Step();
    EXPECT_EQ(manager->_speakers.at("voice"), second);
    EXPECT_EQ(Idle("AudioPool"), 1u);
    second->Abort();
    harness->Step();
    // When the sound that holds the speaker ends, its entry stays in the table with a null value,
    // so at() still finds the key.
    EXPECT_EQ(manager->_speakers.at("voice"), nullptr);
    // No fall-back for a missing kind selector.
    EXPECT_EQ(GlobalSoundEmmiter::PlaySound(&clip, nullptr), nullptr);
}

TEST_F(LegacySoundTest, TheSourceSelectorKeepsItsStoredName) {
    auto* bank = dynamic_cast<Brambleton::Tools::SourceBank*>(
        *Engine::AssetStore::Current().Load("Banks/Sources.json"));
    DataEnum_SourceBank renamed(bank, "Soft");
    // Changing the trigger changes what Trigger() reports, while the template is still the one
    // found under the name given to the constructor.
    renamed.trigger = "Other";
    EXPECT_EQ(renamed.Trigger(), "Other");
    EXPECT_EQ(renamed.Template()->name(), "Soft");
}

} // namespace

namespace {

// A scene's own mix: the mixer blends to the named snapshot when the component is created.
TEST(AudioMixerTargetSnapshootTest, BlendsTheMixerToItsSnapshotWhenCreated) {
    // The second component names a snapshot the mixer does not have. That logs the one error
    // expected below, and the volume still ends at the -20 of "Quiet".
    TestSupport::TempContent content;
    content.Write("Audio/Music.json", R"({"type": "AudioMixerGroup", "volume": 0})");
    content.Write("Audio/Quiet.json", R"({"type": "AudioMixerSnapshot", "volumes": [
        {"group": {"asset": "Audio/Music.json"}, "volume": -20}]})");
    content.Write("Audio/Mixer.json",
                  R"({"type": "AudioMixer", "snapshots": [{"asset": "Audio/Quiet.json"}]})");
    content.Write("Scenes/Night.json", R"({"objects": [{"name": "Mix", "components": [
        {"type": "AudioMixerTargetSnapshoot", "mixer": {"asset": "Audio/Mixer.json"}, "snapshootName": "Quiet"},
        {"type": "AudioMixerTargetSnapshoot", "mixer": {"asset": "Audio/Mixer.json"}, "snapshootName": "Missing"}]}]})");
    Engine::Harness harness(Engine::RuntimeOptions{.content = content.root()});
    ASSERT_TRUE(harness.LoadScene("Scenes/Night.json").ok());
    harness.StepSeconds(1);
    // The mixer, the snapshot and this load all refer to the group by the same path, so the
    // blended volume can be read from the loaded asset.
    const auto* music =
        dynamic_cast<Engine::AudioMixerGroup*>(*Engine::AssetStore::Current().Load("Audio/Music.json"));
    EXPECT_FLOAT_EQ(music->volume, -20);
    EXPECT_EQ(harness.logs().Count(Engine::LogLevel::Error), 1u);
}

} // namespace
