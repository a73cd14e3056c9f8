// The game's music over its own content: the menu and every story's acts loop their tune, a find ducks it
// and it comes back, and the music and sound switches hold across runs.

#include "game/act/GameManager.hpp"
#include "game/act/UniqueObjectScript.hpp"
#include "game/progress/SaveManager.hpp"
#include "support/TempContent.hpp"
#include "toolkit/audio/AudioSwitches.hpp"
#include "toolkit/audio/BackgroundMusic.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/io/Paths.hpp"
#include "engine/io/StoredSettings.hpp"
#include "engine/render/Camera.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Brambleton::Nookfinder::GameManager;
using Brambleton::Tools::BackgroundMusic;
namespace AudioSwitches = Brambleton::Tools::AudioSwitches;

class MusicTest : public ::testing::Test {
protected:
    MusicTest() { Engine::Paths::SetPersistentDataPath(data.root()); }
    ~MusicTest() override {
        harness.reset();
        Engine::StoredSettings::Reset();
        Engine::Paths::SetPersistentDataPath({});
    }

    // A fresh run of the game (the stored settings are read again) showing `scene`.
    void Run(const std::string& scene, std::uint64_t seed = 1) {
        harness.reset();
        Engine::StoredSettings::Reset();
        harness = std::make_unique<Engine::Harness>(
            Engine::RuntimeOptions{.content = NOOKFINDER_SOURCE_CONTENT, .seed = seed});
        Brambleton::Nookfinder::SaveManager::Instance();
        ASSERT_TRUE(harness->LoadScene(scene));
        harness->Step(2);
    }

    static Engine::AudioSource* Music() {
        BackgroundMusic* music = BackgroundMusic::Current();
        return music != nullptr ? music->gameObject()->GetComponent<Engine::AudioSource>() : nullptr;
    }

    static bool Playing(const std::string& tune) {
        const Engine::AudioSource* source = Music();
        return source != nullptr && source->isPlaying() && source->clip.get() != nullptr &&
               source->clip.get()->name().find(tune) != std::string::npos;
    }

    // Taps a unique item the first view shows; false when this placement shows none.
    bool TapAnItemInView() {
        for (const auto& item : GameManager::Instance()->UniqueItems) {
            const Engine::Vector3 screen =
                Engine::Camera::main()->WorldToScreenPoint(item.get()->transform()->position());
            if (screen.x > 200 && screen.x < 1000 && screen.y > 200 && screen.y < 600) {
                harness->Tap({screen.x, screen.y});
                return true;
            }
        }
        return false;
    }

    TestSupport::TempContent data;
    std::unique_ptr<Engine::Harness> harness;
};

TEST_F(MusicTest, TheMenuAndEveryActLoopTheirTune) {
    const struct {
        const char* scene;
        const char* tune;
    } cases[] = {{"Main_Menu", "Menu"},        {"Forest_Act_1", "Forest"}, {"Farm_Act_2", "Farm"},
                 {"Seaside_Act_3", "Seaside"}, {"City_Act_1", "City"},     {"NightSky_Act_2", "NightSky"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        Run(c.scene);
        ASSERT_TRUE(Playing(c.tune));
        EXPECT_TRUE(Music()->loop);
        harness->StepSeconds(Music()->clip.get()->length() + 1);
        EXPECT_TRUE(Playing(c.tune)) << "the tune goes round again";
    }
}

TEST_F(MusicTest, AFindDucksTheMusicAndItComesBack) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        Run("Forest_Act_1", seed);
        GameManager* act = GameManager::Instance();
        ASSERT_TRUE(harness->StepUntil([&] { return !act->Inputlocked(); }, 600));
        harness->StepSeconds(1);
        const float full = BackgroundMusic::Current()->volume;
        ASSERT_FLOAT_EQ(Music()->volume, full);
        if (!TapAnItemInView()) {
            continue;
        }
        harness->StepSeconds(0.4f);
        EXPECT_LT(Music()->volume, full) << "ducked under the find";
        EXPECT_GE(Music()->volume, BackgroundMusic::Current()->duckedVolume);
        EXPECT_TRUE(Playing("Forest"));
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

    Run("Forest_Act_1");
    EXPECT_FALSE(AudioSwitches::MusicOn());
    EXPECT_FALSE(Music()->isPlaying()) << "still off in the next run";
    GameManager* act = GameManager::Instance();
    ASSERT_TRUE(harness->StepUntil([&] { return !act->Inputlocked(); }, 600));
    act->PlayUniqueSound();
    bool anyHeard = false;
    for (const Engine::AudioSource* source :
         Engine::SceneManager::Current().FindObjectsOfType<Engine::AudioSource>()) {
        anyHeard = anyHeard || (source->isPlaying() && !source->mute);
    }
    EXPECT_FALSE(anyHeard) << "the sound switch mutes the find's jingle";

    AudioSwitches::SetMusicOn(true);
    harness->Step();
    EXPECT_TRUE(Playing("Forest")) << "and on again";
}

} // namespace
