// What a child hears and sees of each story's friend and of the hint bulb, over the game's own content:
// the friend giggles in its own voice when a touch finds it (heard through the loopback device), once; it
// celebrates the act's end in its own way, with its own cheer; the bulb chimes softly when it lights up and
// when it is tapped.

#include "app/AutoPlayer.hpp"
#include "game/act/GameManager.hpp"
#include "game/act/MainCharacterScript.hpp"
#include "game/act/UniqueObjectScript.hpp"
#include "game/motion/FollowWithOffset.hpp"
#include "game/progress/SaveManager.hpp"
#include "support/TempContent.hpp"
#include "toolkit/audio/AudioSwitches.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/io/Paths.hpp"
#include "engine/io/StoredSettings.hpp"
#include "engine/render/Camera.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/timeline/TimelinePlayer.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using Brambleton::Nookfinder::GameManager;
using Brambleton::Nookfinder::MainCharacterScript;
using Brambleton::Nookfinder::App::AutoPlayer;
using Engine::AudioSystem;
namespace AudioSwitches = Brambleton::Tools::AudioSwitches;

class FriendsTest : public ::testing::Test {
protected:
    FriendsTest() {
        Engine::Paths::SetPersistentDataPath(data.root());
        // Only the sounds of the act, not its music, are listened to.
        AudioSwitches::SetMusicOn(false);
    }
    ~FriendsTest() override {
        harness.reset();
        AudioSystem::Close();
        Engine::StoredSettings::Reset();
        Engine::Paths::SetPersistentDataPath({});
    }

    // The act, once its intro is over and a child may touch.
    void Play(const std::string& scene) {
        harness.reset();
        harness = std::make_unique<Engine::Harness>(
            Engine::RuntimeOptions{.content = NOOKFINDER_SOURCE_CONTENT, .seed = 3});
        Brambleton::Nookfinder::SaveManager::Instance();
        ASSERT_TRUE(harness->LoadScene(scene));
        ASSERT_TRUE(harness->StepUntil([] { return !GameManager::Instance()->Inputlocked(); }, 600));
    }

    // Sources now playing the clip of that name.
    static int Playing(const std::string& clip) {
        int playing = 0;
        for (const Engine::AudioSource* source :
             Engine::SceneManager::Current().FindObjectsOfType<Engine::AudioSource>()) {
            const Engine::AudioClip* heard = source->clip.get();
            playing += source->isPlaying() && heard != nullptr && heard->name() == clip ? 1 : 0;
        }
        return playing;
    }

    // The loudness (root mean square of the left channel) of the next tenth of a second of the mix.
    static float Heard() {
        std::vector<float> stereo(static_cast<std::size_t>(AudioSystem::kLoopbackFrequency / 10) * 2);
        EXPECT_TRUE(AudioSystem::RenderLoopback(stereo));
        double sum = 0;
        for (std::size_t frame = 0; frame < stereo.size(); frame += 2) {
            sum += static_cast<double>(stereo[frame]) * stereo[frame];
        }
        return static_cast<float>(std::sqrt(sum / static_cast<double>(stereo.size() / 2)));
    }

    static Engine::Vector2 ScreenOf(const Engine::GameObject& thing) {
        const Engine::Vector3 screen =
            Engine::Camera::main()->WorldToScreenPoint(thing.transform()->position());
        return {screen.x, screen.y};
    }

    TestSupport::TempContent data;
    std::unique_ptr<Engine::Harness> harness;
};

TEST_F(FriendsTest, EveryStorysFriendGigglesInItsOwnVoiceWhenATouchFindsIt) {
    AudioSystem::Open(AudioSystem::Mode::Loopback);
    if (AudioSystem::output() != AudioSystem::Output::Loopback) {
        GTEST_SKIP() << "this OpenAL has no loopback device (ALC_SOFT_loopback), so nothing can be heard";
    }
    const struct {
        const char* scene;
        const char* voice;
    } friends[] = {{"Forest_Act_1", "FoxGiggle"},
                   {"Seaside_Act_2", "CrabGiggle"},
                   {"Farm_Act_3", "PigletGiggle"},
                   {"City_Act_1", "CatGiggle"},
                   {"NightSky_Act_2", "OwlGiggle"}};
    for (const auto& [scene, voice] : friends) {
        SCOPED_TRACE(scene);
        Play(scene);
        AutoPlayer child(*harness, nullptr, {});
        GameManager& act = *GameManager::Instance();
        Engine::Result<void> reached = child.Reach(act.HiddenCharacter);
        ASSERT_TRUE(reached) << reached.error();
        harness->StepSeconds(1.5f);
        EXPECT_LT(Heard(), 0.002f) << "quiet before the friend is found";

        child.Tap(ScreenOf(*act.HiddenCharacter.get()));
        ASSERT_TRUE(harness->StepUntil([&] { return act.CharacterTouched(); }, 10));
        EXPECT_EQ(Playing(voice), 1);
        EXPECT_GT(Heard(), 0.01f) << "heard";
    }
}

TEST_F(FriendsTest, TheFriendGigglesOnceAndNotForAFindRefusedWhileInputIsLocked) {
    Play("Forest_Act_1");
    GameManager& act = *GameManager::Instance();
    auto& fox = *act.HiddenCharacter.get()->GetComponent<MainCharacterScript>();

    act.SetInputlocked(true);
    fox.ActionOnTouch();
    harness->Step();
    EXPECT_FALSE(act.CharacterTouched());
    EXPECT_EQ(Playing("FoxGiggle"), 0);

    act.SetInputlocked(false);
    fox.ActionOnTouch();
    fox.ActionOnTouch();
    harness->Step();
    EXPECT_TRUE(act.CharacterTouched());
    EXPECT_EQ(Playing("FoxGiggle"), 1);
}

// The found friend's pose in the outro, sampled every frame of its first three seconds; its turn as the sine
// and cosine of its angle, so that a full turn reads as one.
std::vector<std::array<float, 6>> CelebrationPoses(Engine::Harness& harness,
                                                   const Engine::Transform& dancer) {
    std::vector<std::array<float, 6>> poses;
    for (int frame = 0; frame < 180; ++frame) {
        harness.Step();
        const Engine::Vector3 at = dancer.localPosition();
        const float turn = dancer.localEulerAngles().z * std::numbers::pi_v<float> / 180;
        poses.push_back(
            {at.x, at.y, std::sin(turn), std::cos(turn), dancer.localScale().x, dancer.localScale().y});
    }
    return poses;
}

TEST_F(FriendsTest, EveryFriendCelebratesTheActsEndInItsOwnWayWithItsOwnCheer) {
    const struct {
        const char* scene;
        const char* cheer;
    } friends[] = {{"Forest_Act_1", "FoxCheer"},
                   {"Seaside_Act_1", "CrabCheer"},
                   {"Farm_Act_1", "PigletCheer"},
                   {"City_Act_1", "CatCheer"},
                   {"NightSky_Act_1", "OwlCheer"}};
    std::vector<std::vector<std::array<float, 6>>> celebrations;
    for (const auto& entry : friends) {
        // A named value, not a structured binding, for the lambdas below to take.
        const std::string cheer = entry.cheer;
        SCOPED_TRACE(entry.scene);
        Play(entry.scene);
        AutoPlayer child(*harness, nullptr, {});
        Engine::Result<void> found = child.FindEverything();
        ASSERT_TRUE(found) << found.error();
        const Engine::Transform& outro = *GameManager::Instance()->OutroTimeline.get()->transform();
        const Engine::Transform* hero = outro.Find("Hero");
        ASSERT_NE(hero, nullptr);
        ASSERT_TRUE(harness->StepUntil([&] { return hero->gameObject()->activeInHierarchy(); }, 120));
        EXPECT_EQ(Playing(cheer), 1) << "the friend cheers as it appears";
        celebrations.push_back(CelebrationPoses(*harness, *hero->Find("Dancer")));
        ASSERT_TRUE(harness->StepUntil([&] { return Playing(cheer) == 1; }, 60)) << "and once more";

        float moved = 0;
        for (const auto& pose : celebrations.back()) {
            for (std::size_t channel = 0; channel < pose.size(); ++channel) {
                moved = std::max(moved, std::abs(pose[channel] - celebrations.back().front()[channel]));
            }
        }
        EXPECT_GT(moved, 0.3f) << "it moves";
    }
    // No two friends move alike: their poses, frame by frame, lie well apart on average.
    for (std::size_t a = 0; a < celebrations.size(); ++a) {
        for (std::size_t b = a + 1; b < celebrations.size(); ++b) {
            float apart = 0;
            for (std::size_t frame = 0; frame < celebrations[a].size(); ++frame) {
                for (std::size_t channel = 0; channel < 6; ++channel) {
                    apart += std::abs(celebrations[a][frame][channel] - celebrations[b][frame][channel]);
                }
            }
            EXPECT_GT(apart / static_cast<float>(celebrations[a].size()), 0.1f)
                << friends[a].scene << " and " << friends[b].scene << " celebrate alike";
        }
    }
}

TEST_F(FriendsTest, TheHintBulbChimesAsItLightsUpAndWhenTappedAndStaysOutAfterTheNextFind) {
    Play("Forest_Act_1");
    GameManager& act = *GameManager::Instance();
    ASSERT_TRUE(harness->StepUntil([] { return Playing("HintShown") > 0; },
                                   static_cast<int>((act.delayBeforeShowingHint + 1) * 60)));
    EXPECT_EQ(Playing("HintShown"), 1) << "one soft chime";
    harness->StepSeconds(3);
    EXPECT_EQ(Playing("HintShown"), 0) << "and no more while the bulb stays lit";

    // The bulb sits in the screen's bottom-left corner.
    harness->Tap({85, 85});
    harness->Step();
    EXPECT_EQ(Playing("HintTapped"), 1);
    ASSERT_NE(act.hintFollower.get()->target.get(), nullptr) << "the tap asked for a hint";

    // The hint's own timer asks for the bulb again while it is still lit; the next find puts it out and it
    // stays out, without a chime, until the next stretch without a find is over.
    harness->StepSeconds(act.delayBeforeShowingHint + 1);
    AutoPlayer child(*harness, nullptr, {});
    Engine::Result<void> reached = child.Reach(act.HiddenCharacter);
    ASSERT_TRUE(reached) << reached.error();
    child.Tap(ScreenOf(*act.HiddenCharacter.get()));
    ASSERT_TRUE(harness->StepUntil([&] { return act.CharacterTouched(); }, 10));
    for (int frame = 0; frame < 120; ++frame) {
        harness->Step();
        ASSERT_EQ(Playing("HintShown"), 0) << "frame " << frame;
    }
}

} // namespace
