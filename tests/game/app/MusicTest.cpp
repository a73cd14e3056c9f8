// The game's music over its own content: the menu and every story's acts loop their tune, a find and the
// victory fanfare duck it and it comes back, and the music and sound switches hold across runs. The sound
// switch silences every sound effect, pooled or wired in a scene, and leaves the music alone: what is
// heard is taken from the loopback device.

#include "app/AutoPlayer.hpp"
#include "game/act/GameManager.hpp"
#include "game/act/UniqueObjectScript.hpp"
#include "game/progress/SaveManager.hpp"
#include "support/TempContent.hpp"
#include "toolkit/audio/AudioSwitches.hpp"
#include "toolkit/audio/BackgroundMusic.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixerGroup.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/input/Input.hpp"
#include "engine/io/Paths.hpp"
#include "engine/io/StoredSettings.hpp"
#include "engine/render/Camera.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/timeline/TimelinePlayer.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

using Brambleton::Nookfinder::GameManager;
using Brambleton::Nookfinder::App::AutoPlayer;
using Brambleton::Tools::BackgroundMusic;
using Engine::AudioSystem;
namespace AudioSwitches = Brambleton::Tools::AudioSwitches;

// One test may call Run several times: the harness is replaced on each call while the data folder
// stays the same, so a stored switch reaches the next run through the files in that folder.
class MusicTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the folder exists by now, and it is set as
    // the data path before a first run can read or write a setting.
    MusicTest() { Engine::Paths::SetPersistentDataPath(data.root()); }
    ~MusicTest() override {
        // The harness is destroyed by hand, while the audio system is open and the data path still
        // set. Left to its own member destructor it would go after both.
        harness.reset();
        AudioSystem::Close();
        Engine::StoredSettings::Reset();
        Engine::Paths::SetPersistentDataPath({});
    }

    // A fresh run of the game (the stored settings are read again) showing `scene`.
    void Run(const std::string& scene, std::uint64_t seed = 1) {
        // The old harness is dropped first. Assigning the new one directly would build it while
        // the old one was still alive, and the settings reset between them would fall into a
        // running game.
        harness.reset();
        Engine::StoredSettings::Reset();
        harness = std::make_unique<Engine::Harness>(
            Engine::RuntimeOptions{.content = NOOKFINDER_SOURCE_CONTENT, .seed = seed});
        Brambleton::Nookfinder::SaveManager::Instance();
        // A failed assertion returns from this helper and not from the test that called it.
        ASSERT_TRUE(harness->LoadScene(scene));
        harness->Step(2);
    }

    // Null when no music is current. The tests follow the pointer without a check of their own
    // where Playing has already been asserted, since Playing is false for a null source.
    static Engine::AudioSource* Music() {
        BackgroundMusic* music = BackgroundMusic::Current();
        return music != nullptr ? music->gameObject()->GetComponent<Engine::AudioSource>() : nullptr;
    }

    // The tune is matched as a part of the clip's name, so "Forest" fits any clip whose name
    // contains it. A missing source, a stopped one and one without a clip all count as not
    // playing.
    static bool Playing(const std::string& tune) {
        const Engine::AudioSource* source = Music();
        return source != nullptr && source->isPlaying() && source->clip.get() != nullptr &&
               source->clip.get()->name().find(tune) != std::string::npos;
    }

    // Heard, as far as the source and its mixer group go.
    static bool Audible(const Engine::AudioSource& source) {
        // A source without a group has nothing that could turn it down and counts as heard when it
        // plays unmuted. The source's own volume is not looked at, so a ducked source is still
        // audible here.
        const Engine::AudioMixerGroup* group = source.outputAudioMixerGroup.get();
        return source.isPlaying() && !source.mute && (group == nullptr || group->gain() > 0);
    }

    // The fanfare of the act, which plays as its outro shows.
    static const Engine::AudioSource* Fanfare() {
        // Each step is followed without a null check: an act must be loaded, and its outro
        // timeline must sit on the same object as the fanfare's source.
        return GameManager::Instance()
            ->OutroTimeline.get()
            ->gameObject()
            ->GetComponent<Engine::AudioSource>();
    }

    // Plays the act as a child would until its outro shows and its fanfare has begun.
    void PlayToTheFanfare() {
        // The auto player reports on the finding alone. The fanfare starts with the outro, so its
        // beginning is awaited separately, and the callers can then count their time from it.
        AutoPlayer child(*harness, nullptr, {});
        Engine::Result<void> found = child.FindEverything();
        ASSERT_TRUE(found) << found.error();
        ASSERT_TRUE(harness->StepUntil([] { return Fanfare()->isPlaying(); }, 120));
    }

    // The loudness (root mean square of the left channel) of the next quarter second of the mix.
    static float Heard() {
        // A quarter of the frequency gives the number of frames, and each frame holds two
        // interleaved floats. At a frequency of 48000 that would be 12000 frames in a buffer of
        // 24000 floats.
        std::vector<float> stereo(static_cast<std::size_t>(AudioSystem::kLoopbackFrequency / 4) * 2);
        // A loopback device has no clock of its own: it mixes when asked to render. Each call
        // therefore takes the next piece of the mix, and two calls in a row do not measure the
        // same sound.
        EXPECT_TRUE(AudioSystem::RenderLoopback(stereo));
        double sum = 0;
        // Steps of two visit the left samples at 0, 2, 4 and so on.
        for (std::size_t frame = 0; frame < stereo.size(); frame += 2) {
            sum += static_cast<double>(stereo[frame]) * stereo[frame];
        }
        // The sum is divided by the frames and not by the floats, as one sample per frame went
        // into it. A steady 0.5 on the left gives 0.5, and pure silence gives exactly 0, which
        // lets the tests compare with 0 without a tolerance.
        return static_cast<float>(std::sqrt(sum / static_cast<double>(stereo.size() / 2)));
    }

    // Taps a unique item the first view shows; false when this placement shows none.
    bool TapAnItemInView() {
        for (const auto& item : GameManager::Instance()->UniqueItems) {
            // The position is projected through the main camera, as the tap is given in screen
            // coordinates.
            const Engine::Vector3 screen =
                Engine::Camera::main()->WorldToScreenPoint(item.get()->transform()->position());
            // Items near the edge or outside the view are passed over: one at (640, 360) is
            // tapped, one at (150, 360) is not. The first that fits ends the search.
            if (screen.x > 200 && screen.x < 1000 && screen.y > 200 && screen.y < 600) {
                harness->Tap({screen.x, screen.y});
                return true;
            }
        }
        return false;
    }

    // Declared before the harness and so destroyed after it, which keeps the folder there for as
    // long as a harness can use it.
    TestSupport::TempContent data;
    std::unique_ptr<Engine::Harness> harness;
};

// One act of each story stands for the others, next to the menu. Each case is a fresh run, so no
// tune is carried over from the scene before.
TEST_F(MusicTest, TheMenuAndEveryActLoopTheirTune) {
    const struct {
        const char* scene;
        const char* tune;
    } cases[] = {{"Main_Menu", "Menu"},        {"Forest_Act_1", "Forest"}, {"Farm_Act_2", "Farm"},
                 {"Seaside_Act_3", "Seaside"}, {"City_Act_1", "City"},     {"NightSky_Act_2", "NightSky"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        Run(c.scene);
        // An assertion and not an expectation, because the lines below follow the source and its
        // clip without checking them.
        ASSERT_TRUE(Playing(c.tune));
        EXPECT_TRUE(Music()->loop);
        // One second past the clip's own length: a source that did not loop would have stopped by
        // then. This tests the behaviour, where the line above reads the flag alone.
        harness->StepSeconds(Music()->clip.get()->length() + 1);
        EXPECT_TRUE(Playing(c.tune)) << "the tune goes round again";
    }
}

// Each tune as heard through the loopback device: loud enough to be heard, a minute or more before it
// repeats, and round without a seam.
TEST_F(MusicTest, EveryTuneRunsAMinuteBeforeItRepeatsAndGoesRoundWithoutASeam) {
    AudioSystem::Open(AudioSystem::Mode::Loopback);
    if (AudioSystem::output() != AudioSystem::Output::Loopback) {
        GTEST_SKIP() << "this OpenAL has no loopback device (ALC_SOFT_loopback), so nothing can be heard";
    }
    // The loudness of every 10 ms of the mix: the tunes' lengths are whole numbers of such blocks.
    constexpr int kBlock = AudioSystem::kLoopbackFrequency / 100;
    for (const char* scene :
         {"Main_Menu", "Forest_Act_1", "Seaside_Act_2", "Farm_Act_3", "City_Act_1", "NightSky_Act_2"}) {
        SCOPED_TRACE(scene);
        Run(scene);
        ASSERT_NE(Music(), nullptr);
        const Engine::AudioClip& tune = *Music()->clip.get();
        const int loop = static_cast<int>(std::lround(tune.length() * 100));
        // Past the fade-in, two rounds and a little more.
        const int blocks = 2 * loop + 300;
        std::vector<float> stereo(static_cast<std::size_t>(kBlock) * 2);
        std::vector<float> loudness;
        for (int block = 0; block < blocks + 200; ++block) {
            ASSERT_TRUE(AudioSystem::RenderLoopback(stereo));
            double sum = 0;
            for (std::size_t frame = 0; frame < stereo.size(); frame += 2) {
                sum += static_cast<double>(stereo[frame]) * stereo[frame];
            }
            if (block >= 200) {
                loudness.push_back(static_cast<float>(std::sqrt(sum / kBlock)));
            }
        }
        double mean = 0;
        for (const float level : loudness) {
            mean += level / static_cast<double>(loudness.size());
        }
        EXPECT_GT(mean, 0.01) << "heard, well above silence";

        // The first shift (above a second) at which a whole round of the heard loudness comes again.
        const int window = loop + 100;
        int repeatsAfter = 0;
        for (int lag = 100; lag <= loop + 150 && repeatsAfter == 0; ++lag) {
            double difference = 0;
            for (int block = 0; block < window; ++block) {
                difference += std::abs(loudness[static_cast<std::size_t>(block)] -
                                       loudness[static_cast<std::size_t>(block + lag)]);
            }
            repeatsAfter = difference / window < 0.02 * mean ? lag : 0;
        }
        std::printf("%s: %s repeats after %.2f s (its clip %.2f s), loudness %.3f\n", scene,
                    tune.name().c_str(), repeatsAfter / 100.0, tune.length(), mean);
        EXPECT_GE(repeatsAfter, 6000) << "a minute before it repeats";
        EXPECT_EQ(repeatsAfter, loop) << "and it repeats whole, as the clip goes round";

        // Round without a seam: from its last sample to its first it steps no more than its notes do.
        const std::span<const std::int16_t> samples = tune.data();
        int largestStep = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
        }
        EXPECT_LT(std::abs(samples.front() - samples.back()), largestStep / 4);
    }
}

TEST_F(MusicTest, AFindDucksTheMusicAndItComesBack) {
    // The placement of the items depends on the seed. The first of the four seeds that shows an
    // item in view decides the test and returns; reaching the end of the loop means none did.
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        Run("Forest_Act_1", seed);
        GameManager* act = GameManager::Instance();
        // The act opens with its input locked, and a tap during that time would find nothing.
        ASSERT_TRUE(harness->StepUntil([&] { return !act->Inputlocked(); }, 600));
        harness->StepSeconds(1);
        const float full = BackgroundMusic::Current()->volume;
        // The music must start out at its full volume, or the later "lower than full" could be
        // true without any ducking.
        ASSERT_FLOAT_EQ(Music()->volume, full);
        if (!TapAnItemInView()) {
            continue;
        }
        harness->StepSeconds(0.4f);
        // After 0.4 seconds the fade may still be on its way, so a range is checked: below full,
        // and no lower than the ducked volume.
        EXPECT_LT(Music()->volume, full) << "ducked under the find";
        EXPECT_GE(Music()->volume, BackgroundMusic::Current()->duckedVolume);
        EXPECT_TRUE(Playing("Forest"));
        // The comparison is exact, so the way back must end on the full volume itself and not
        // merely close to it.
        ASSERT_TRUE(harness->StepUntil([&] { return Music()->volume == full; }, 600)) << "and back";
        return;
    }
    FAIL() << "no placement showed an item to find";
}

TEST_F(MusicTest, SwitchedOffMusicAndSoundStayOffAcrossRuns) {
    Run("Main_Menu");
    ASSERT_TRUE(Playing("Menu"));
    AudioSwitches::SetMusicOn(false);
    AudioSwitches::SetSoundOn(false);
    harness->Step();
    EXPECT_FALSE(Music()->isPlaying()) << "off at once";

    // Run drops the settings held in memory, so what is read here must have come from the data
    // folder.
    Run("Forest_Act_1");
    EXPECT_FALSE(AudioSwitches::MusicOn());
    EXPECT_FALSE(Music()->isPlaying()) << "still off in the next run";
    GameManager* act = GameManager::Instance();
    ASSERT_TRUE(harness->StepUntil([&] { return !act->Inputlocked(); }, 600));
    // The jingle is started directly, which needs no item in view.
    act->PlayUniqueSound();
    bool anyHeard = false;
    for (const Engine::AudioSource* source :
         Engine::SceneManager::Current().FindObjectsOfType<Engine::AudioSource>()) {
        // All sources of the scene are asked, not just the jingle's. The music was found stopped
        // above, so it cannot be what is heard.
        anyHeard = anyHeard || Audible(*source);
    }
    EXPECT_FALSE(anyHeard) << "the sound switch mutes the find's jingle";

    AudioSwitches::SetMusicOn(true);
    // The music follows its switch on a step of the game, as it did when it was switched off.
    harness->Step();
    EXPECT_TRUE(Playing("Forest")) << "and on again";
}

TEST_F(MusicTest, TheVictoryFanfareDucksTheMusicLikeAFindUnlessTheSoundIsOff) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "sound on" : "sound off");
        AudioSwitches::SetSoundOn(sound);
        Run("Forest_Act_1");
        // The volumes are kept, not the music: waiting in vain for the second cheer outlasts the act.
        const float volume = BackgroundMusic::Current()->volume;
        const float duckedVolume = BackgroundMusic::Current()->duckedVolume;
        PlayToTheFanfare();
        // Longer than any find's sound, well inside the fanfare.
        harness->StepSeconds(1.5f);
        EXPECT_TRUE(Fanfare()->isPlaying());
        EXPECT_TRUE(Playing("Forest"));
        EXPECT_NEAR(Music()->volume, sound ? duckedVolume : volume, 0.01f)
            << "ducked under the fanfare only when it is heard";
        ASSERT_TRUE(harness->StepUntil([&] { return Music()->volume == volume; }, 600)) << "and back";
        EXPECT_EQ(Fanfare()->isPlaying(), !sound) << "once the fanfare has ended";
        // The friend cheers once more later in the outro, and the music steps back for it as well.
        const bool duckedAgain = harness->StepUntil(
            [&] {
                const Engine::AudioSource* tune = Music();
                return tune != nullptr && tune->volume < volume;
            },
            300);
        EXPECT_EQ(duckedAgain, sound) << "under the friend's second cheer";
    }
}

TEST_F(MusicTest, TheSoundSwitchSilencesTheScenesOwnSoundsAndLeavesTheMusicAlone) {
    // The music is off for the first measurements, so that whatever is heard must be a sound
    // effect.
    AudioSwitches::SetMusicOn(false);
    AudioSwitches::SetSoundOn(false);
    // The device is opened before the scene loads, so that the scene's sources play into it from
    // the start.
    AudioSystem::Open(AudioSystem::Mode::Loopback);
    if (AudioSystem::output() != AudioSystem::Output::Loopback) {
        GTEST_SKIP() << "this OpenAL has no loopback device (ALC_SOFT_loopback), so nothing can be heard";
    }
    // A pop-up's own sound: the back key asks "back to the menu?" with its opening sound.
    Run("Forest_Act_1");
    ASSERT_TRUE(harness->StepUntil([] { return !GameManager::Instance()->Inputlocked(); }, 600));
    harness->PressKey(Engine::KeyCode::Escape);
    const Engine::AudioSource* popUpSound = nullptr;
    ASSERT_TRUE(harness->StepUntil(
        [&] {
            for (const Engine::AudioSource* source :
                 Engine::SceneManager::Current().FindObjectsOfType<Engine::AudioSource>()) {
                // The source is remembered while it plays: a later source that does not match
                // keeps the earlier find instead of clearing it.
                popUpSound =
                    source->gameObject()->name() == "PopUpOpen" && source->isPlaying() ? source : popUpSound;
            }
            return popUpSound != nullptr;
        },
        30));
    // The source was just seen playing, so silence here comes from the switch and not from a sound
    // that had not begun or was already over.
    EXPECT_EQ(Heard(), 0.0f) << "the pop-up's sound is silent";
    harness->PressKey(Engine::KeyCode::Escape);
    harness->StepSeconds(1);

    PlayToTheFanfare();
    EXPECT_EQ(Heard(), 0.0f) << "the fanfare is silent";
    // The switch is turned while the same fanfare goes on, so a source that was silenced by
    // stopping it would fail the next measurement.
    AudioSwitches::SetSoundOn(true);
    harness->Step();
    EXPECT_GT(Heard(), 0.01f) << "and heard once the sound is on again, as it plays";
    AudioSwitches::SetSoundOn(false);
    AudioSwitches::SetMusicOn(true);
    harness->Step();
    // The fanfare is still playing but muted again, so the loudness measured below is that of the
    // music.
    EXPECT_TRUE(Fanfare()->isPlaying());
    EXPECT_TRUE(Playing("Forest"));
    EXPECT_GT(Heard(), 0.01f) << "the sound switch leaves the music alone";
}

// Every audio source of the shipped content, in scenes, templates and resources, plays through the sound
// effects' group, except the music's.
TEST(SoundRoutingTest, EverySoundEffectOfTheContentPlaysThroughTheGroupTheSoundSwitchMutes) {
    using Json = nlohmann::json;
    // Counted so that an empty or wrongly located content folder cannot pass as fully routed.
    int sources = 0;
    std::vector<std::string> unrouted;
    // A std::function and not auto, because the lambda calls itself and needs a declared type for
    // that.
    const std::function<void(const Json&, const std::string&)> visit = [&](const Json& node,
                                                                           const std::string& file) {
        if (node.is_array()) {
            for (const Json& item : node) {
                visit(item, file);
            }
            return;
        }
        // Numbers, strings and the like end the recursion here.
        if (!node.is_object()) {
            return;
        }
        if (const auto components = node.find("components");
            components != node.end() && components->is_array()) {
            // The components are gone through twice because the music's component may stand after
            // its source in the list. One BackgroundMusic exempts the sources on its own object,
            // not those of the object's children.
            bool music = false;
            for (const Json& component : *components) {
                music = music || component.value("type", "") == "BackgroundMusic";
            }
            for (const Json& component : *components) {
                if (component.value("type", "") != "AudioSource" || music) {
                    continue;
                }
                ++sources;
                // A source without a group gets an empty object, whose asset reads as an empty
                // string, and is therefore listed as unrouted like one with the wrong group.
                const Json group = component.value("outputAudioMixerGroup", Json::object());
                if (group.value("asset", "") != "Audio/SoundEffects.json") {
                    unrouted.push_back(file + ": " + node.value("name", "(unnamed)"));
                }
            }
        }
        // Every value is visited whatever its key, so children and objects nested in other fields
        // are reached too. A source is counted at the object that owns it, so meeting the
        // component again on the way down does not count it twice.
        for (const auto& [key, value] : node.items()) {
            visit(value, file);
        }
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(NOOKFINDER_SOURCE_CONTENT)) {
        if (entry.path().extension() == ".json" &&
            entry.path().string().find("/Source/") == std::string::npos) {
            std::ifstream file(entry.path());
            // With exceptions turned off, text that does not parse gives a discarded value, which
            // is neither an array nor an object and is passed over.
            visit(Json::parse(file, nullptr, false), entry.path().string());
        }
    }
    EXPECT_GT(sources, 20);
    // Compared with an empty list instead of asking for its size, so that a failure prints the
    // file and object of each source.
    EXPECT_EQ(unrouted, std::vector<std::string>{});
}

} // namespace
