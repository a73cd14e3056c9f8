/*
 * Plays one-second clips through the pooled sound manager in a running engine and checks where
 * their emitters end up. The fixture writes a small content folder, opens silent audio, loads a
 * scene and steps one frame, so the pool is filled before a test body starts. The tests start
 * sounds, advance engine time through the harness and look into the manager's pool and speaker
 * table. A sound takes an emitter from the stack of its kind; when the clip's length has passed or
 * the player is aborted, the emitter goes back, or is destroyed if it was detached.
 */
#include "toolkit/audio/PooledAudioManager.hpp"

#include "support/TempContent.hpp"
#include "tests/toolkit/audio/PcmWav.hpp"
#include "toolkit/audio/AudioController.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/resources/AssetStore.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

using Brambleton::Tools::AudioClipBank;
using Brambleton::Tools::AudioController;
using Brambleton::Tools::AudioPlayer;
using Brambleton::Tools::AudioSourceBank;
using Brambleton::Tools::DataEnum_AudioClipBank;
using Brambleton::Tools::DataEnum_AudioSourceBank;
using Brambleton::Tools::PooledAudioManager;
using Engine::AudioSource;

namespace {

// The name becomes the object's name in the template, which lets the tests tell from an emitter
// which kind it was made for. With playOnAwake off, an emitter stays silent until a sound is
// started on it.
std::string EmitterTemplate(const std::string& name) {
    return R"({"object": {"name": ")" + name +
           R"(", "components": [{"type": "AudioSource", "playOnAwake": false}]}})";
}

// A room with the manager and a toy holding two sound entries: one pooled, one detached from the pool.
// Every clip is the one-second "Chime"; the default kind "AudioPool", the folder kind "Voice" and the bank
// kind "Big" all play it.
class PooledAudioTest : public ::testing::Test {
protected:
    // The order matters: the content files must exist before the scene that refers to them is
    // loaded, and audio is opened before the scene's components run. The manager and the chime
    // come last, because both need the loaded scene and a current asset store.
    PooledAudioTest() {
        content.Write("Sounds/Chime.wav", AudioFixtures::PcmWav(1.0f));
        content.Write("Resources/AudioPool.json", EmitterTemplate("AudioPool"));
        content.Write("Resources/AudioPools/Voice.json", EmitterTemplate("Voice"));
        content.Write("Templates/Big.json", EmitterTemplate("Big"));
        content.Write("Banks/Sources.json",
                      R"({"type": "AudioSourceBank", "audioSources": [{"asset": "Templates/Big.json"}]})");
        content.Write("Banks/Clips.json",
                      R"({"type": "AudioClipBank", "audioClips": [{"asset": "Sounds/Chime.wav"}]})");
        // This bank differs from Clips.json in naming a default emitter: index 0 of Sources.json,
        // which is the Big template.
        content.Write("Banks/Jingles.json", R"({"type": "AudioClipBank",
            "defaultPrefab": {"item": {"asset": "Banks/Sources.json"}, "index": 0},
            "audioClips": [{"asset": "Sounds/Chime.wav"}]})");
        content.Write("Scenes/Room.json", R"({"objects": [
            {"name": "Audio", "components": [{"type": "PooledAudioManager"}]},
            {"name": "Toy", "transform": {"position": [2, 3, 0]}, "components": [{"type": "AudioController",
                "resources": [
                    {"name": {"value": "tap"}, "play": {"item": {"asset": "Banks/Clips.json"}, "index": 0}},
                    {"name": {"value": "gone"}, "detachFromPool": true,
                     "play": {"item": {"asset": "Banks/Clips.json"}, "index": 0}}]}]}]})");
        harness = std::make_unique<Engine::Harness>(Engine::RuntimeOptions{.content = content.root()});
        Engine::AudioSystem::Open(Engine::AudioSystem::Mode::Silent);
        EXPECT_TRUE(harness->LoadScene("Scenes/Room.json").ok());
        harness->Step();
        manager = PooledAudioManager::Instance();
        chime.emplace(Load<AudioClipBank>("Banks/Clips.json"), "Chime");
    }
    // Every test also fails if the engine logged an error, even when its own checks passed. Audio
    // is closed while the harness is still alive, since members are destroyed only after this
    // body.
    ~PooledAudioTest() override {
        EXPECT_EQ(harness->logs().Count(Engine::LogLevel::Error), 0u);
        Engine::AudioSystem::Close();
    }

    // The path must name an asset that loads, because the result is dereferenced unchecked. An
    // asset of another type gives null from the cast.
    template <typename T>
    static T* Load(const std::string& path) {
        return dynamic_cast<T*>(*Engine::AssetStore::Current().Load(path));
    }

    // The kind must already have a stack in the pool; the lookup does not create one.
    std::size_t Idle(const std::string& kind) const { return manager->_pool.at(kind).size(); }
    // Compares addresses only and never reads through the emitter pointer.
    bool IsIdle(const std::string& kind, const AudioSource* emitter) const {
        const auto& stack = manager->_pool.at(kind);
        return std::ranges::any_of(stack, [emitter](const auto& idle) { return idle.get() == emitter; });
    }

    // Names no emitter kind, and the chime's bank has no default prefab, so these sounds draw from
    // the AudioPool stack.
    AudioPlayer* Play(float pitch = 1, bool loop = false, const std::string& speaker = {}) {
        return PooledAudioManager::PlaySound(&*chime, nullptr, {}, pitch, loop, nullptr, speaker);
    }

    // Declared before the harness so that it is destroyed after it: the folder outlives the engine
    // that reads from it.
    TestSupport::TempContent content;
    std::unique_ptr<Engine::Harness> harness;
    PooledAudioManager* manager = nullptr;
    // Optional because it can only be built from a loaded bank, which needs the harness to exist
    // first.
    std::optional<DataEnum_AudioClipBank> chime;
};

TEST_F(PooledAudioTest, StartMakesOneIdleEmitterPerKind) {
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject()->name(), "Audio");
    EXPECT_EQ(PooledAudioManager::defaultSourceName, "AudioPool");
    EXPECT_TRUE(manager->IsSourceExisting("Voice"));
    for (const std::string kind : {"AudioPool", "Voice"}) {
        ASSERT_EQ(Idle(kind), 1u) << kind;
        const Engine::GameObject* emitter = manager->_pool.at(kind).back()->gameObject();
        EXPECT_EQ(emitter->name(), kind);
        EXPECT_FALSE(emitter->activeSelf()) << kind;
        // Idle emitters hang below the manager's own object and are inactive while they wait.
        EXPECT_EQ(emitter->transform()->parent(), manager->transform()) << kind;
    }
}

TEST_F(PooledAudioTest, BusyKindMakesAnotherEmitterAndBothReturn) {
    AudioPlayer* first = Play();
    AudioPlayer* second = Play();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The emitters are kept separately, because the checks after the release are about them and no
    // longer touch the players.
    AudioSource* firstEmitter = first->elements.get();
    AudioSource* secondEmitter = second->elements.get();
    EXPECT_NE(firstEmitter, secondEmitter);
    EXPECT_EQ(Idle("AudioPool"), 0u);
    EXPECT_TRUE(firstEmitter->isPlaying());

    // Slightly more than the clip's one second, so both reservations have run out.
    harness->StepSeconds(1.1f);
    EXPECT_EQ(Idle("AudioPool"), 2u);
    EXPECT_TRUE(IsIdle("AudioPool", firstEmitter));
    EXPECT_TRUE(IsIdle("AudioPool", secondEmitter));
    EXPECT_FALSE(firstEmitter->gameObject()->activeSelf());

    // Re-used last-released-first, without a new emitter.
    EXPECT_EQ(Play()->elements.get(), secondEmitter);
    // Two were idle and one was just taken again; a newly made emitter would have left both of
    // them in the stack.
    EXPECT_EQ(Idle("AudioPool"), 1u);
}

// No kind is passed, so the choice goes from the Jingles bank to its default prefab and ends at
// Big. The emitter must return to the Big stack and leave the one in AudioPool alone.
TEST_F(PooledAudioTest, KindFallsBackToTheClipBanksDefault) {
    const DataEnum_AudioClipBank jingle(Load<AudioClipBank>("Banks/Jingles.json"), "Chime");
    AudioPlayer* player = PooledAudioManager::PlaySound(&jingle, nullptr, {4, 5, 0});
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->audioId, "Big");
    EXPECT_EQ(player->elements->transform()->position(), (Engine::Vector3{4, 5, 0}));
    harness->StepSeconds(1.1f);
    EXPECT_EQ(Idle("Big"), 1u);
    EXPECT_EQ(Idle("AudioPool"), 1u);
}

TEST_F(PooledAudioTest, NewSoundOnASpeakerCutsOffTheFirst) {
    AudioPlayer* first = Play(1, false, "voice");
    AudioSource* firstEmitter = first->elements.get();
    AudioPlayer* second = Play(1, false, "voice");
    // The abort is marked at once, but the first emitter is stopped and returned only in the next
    // frame. In between, the speaker entry already belongs to the second player.
    EXPECT_TRUE(first->IsAborted());
    EXPECT_EQ(manager->_speakers.at("voice"), second);

    harness->Step();
    EXPECT_TRUE(IsIdle("AudioPool", firstEmitter));
    EXPECT_FALSE(firstEmitter->isPlaying());
    // A release may clear the speaker entry only while it still points to the player being
    // released; otherwise the second sound could no longer be found and cut off.
    EXPECT_EQ(manager->_speakers.at("voice"), second) << "the first player's release cleared its successor";
    EXPECT_TRUE(second->elements->isPlaying());

    harness->StepSeconds(1.1f);
    // The entry stays in the table with a null player after the last sound on that speaker has
    // ended.
    EXPECT_EQ(manager->_speakers.at("voice"), nullptr);
    EXPECT_EQ(Idle("AudioPool"), 2u);
}

TEST_F(PooledAudioTest, LoopingPlayerEndsOnlyWhenAborted) {
    AudioPlayer* player = Play(1, true);
    AudioSource* emitter = player->elements.get();
    // A lifetime of -1 marks a player with no end time. Five seconds, five times the clip, must
    // therefore not release it.
    EXPECT_EQ(player->Lifetime(), -1);

    harness->StepSeconds(5);
    EXPECT_TRUE(emitter->isPlaying());
    EXPECT_EQ(Idle("AudioPool"), 0u);

    player->Abort();
    // Abort takes effect when the manager next runs, hence the step before the checks.
    harness->Step();
    EXPECT_FALSE(emitter->isPlaying());
    EXPECT_TRUE(IsIdle("AudioPool", emitter));
}

// The emitter is reserved for the clip's recorded length whatever the pitch: a fast sound goes quiet
// early, a slow one is cut off when that length has passed.
struct PitchCase {
    float pitch;
    bool playingAtSixTenths;
};

class PooledAudioPitchTest : public PooledAudioTest, public ::testing::WithParamInterface<PitchCase> {};

// At pitch 2 the clip is over after 0.5 seconds, so it is silent at 0.6 but its emitter is still
// reserved. At pitch 0.5 it would need 2 seconds, so it still plays at 0.6 and has been cut off by
// 1.1.
TEST_P(PooledAudioPitchTest, EmitterIsKeptForTheClipLength) {
    AudioSource* emitter = Play(GetParam().pitch)->elements.get();
    harness->StepSeconds(0.6f);
    EXPECT_EQ(emitter->isPlaying(), GetParam().playingAtSixTenths);
    EXPECT_EQ(Idle("AudioPool"), 0u);

    harness->StepSeconds(0.5f);
    EXPECT_FALSE(emitter->isPlaying());
    EXPECT_TRUE(IsIdle("AudioPool", emitter));
}

INSTANTIATE_TEST_SUITE_P(Pitches, PooledAudioPitchTest,
                         ::testing::Values(PitchCase{2.0f, false}, PitchCase{0.5f, true}));

TEST_F(PooledAudioTest, ControllerEntriesReturnOrDestroyTheirEmitters) {
    auto* toy = Engine::SceneManager::Current().FindObjectOfType<AudioController>();
    ASSERT_NE(toy, nullptr);

    toy->Play(std::string("tap"));
    const auto tapping = toy->GetPlayers("tap");
    ASSERT_TRUE(tapping && tapping->size() == 1);
    AudioSource* pooled = tapping->front()->elements.get();
    // A controller's sound is placed at the controller's own object, here the toy's position from
    // the scene.
    EXPECT_EQ(pooled->transform()->position(), (Engine::Vector3{2, 3, 0}));

    toy->Play(std::string("gone"));
    // Held through a Ref, not a raw pointer, because this emitter is destroyed below and the Ref
    // then reads as null.
    Engine::Ref<AudioSource> detached = toy->GetPlayers("gone")->front()->elements;
    EXPECT_EQ(detached->transform()->parent(), nullptr);

    harness->StepSeconds(1.1f);
    EXPECT_TRUE(toy->GetPlayers("tap")->empty());
    EXPECT_TRUE(toy->GetPlayers("gone")->empty());
    EXPECT_TRUE(IsIdle("AudioPool", pooled));
    EXPECT_EQ(detached.get(), nullptr);
    // Only the emitter of "tap" comes back; the detached one must not add a second entry.
    EXPECT_EQ(Idle("AudioPool"), 1u);
}

TEST_F(PooledAudioTest, WatchedSoundReturnsItsEmitterAndReportsTheClip) {
    Engine::AudioClip* clip = chime->Clip();
    // Stays empty until the callback runs, so the comparison at the end proves both that it was
    // called and that it got the right clip id.
    std::optional<std::uint64_t> stopped;
    AudioSource* emitter = PooledAudioManager::PlaySoundFlowControl(
        clip, {}, 1, {}, false, [&stopped](std::uint64_t clipId) { stopped = clipId; }, nullptr, "Voice");
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->gameObject()->name(), "Voice");
    EXPECT_TRUE(emitter->isPlaying());

    // The two waits stand on either side of the clip's end: 0.9 seconds is too early for the
    // callback, 1.1 is past it.
    harness->StepSeconds(0.9f);
    EXPECT_FALSE(stopped);
    harness->StepSeconds(0.2f);
    EXPECT_EQ(stopped, clip->GetInstanceID());
    EXPECT_TRUE(IsIdle("Voice", emitter));
}

} // namespace
