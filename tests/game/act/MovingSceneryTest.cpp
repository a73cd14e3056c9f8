// The scenery that moves in the real acts: a tap on a wobbling piece starts its wobble and its sound, its
// clip loops run from the intro on, and a hidden thing lying over the piece is still found by a tap.

#include "app/AutoPlayer.hpp"
#include "game/act/GameManager.hpp"
#include "game/act/UniqueObjectScript.hpp"
#include "game/progress/SaveManager.hpp"
#include "support/TempContent.hpp"
#include "toolkit/animation/AnimationMinifiedController.hpp"
#include "toolkit/audio/legacy/SoundEmitter.hpp"
#include "toolkit/input/TouchCovfefe.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/io/Paths.hpp"
#include "engine/render/Camera.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"

#include <gtest/gtest.h>

#include <memory>

using Brambleton::Tools::AnimationMinifiedController;
using Brambleton::Tools::SoundEmitter;
using Brambleton::Tools::TouchCovfefe;
using EMovement = Brambleton::Tools::TouchCovfefe::EMovement;

namespace {

// The tests run against a real act whose scene name is the test parameter. Each one calls LoadAct
// first, because it fills the pointers that Reach, Wobbling and the checks use. Reach then brings
// the piece into view and gives the screen point to tap, and a wait lets any wobble from that
// movement die down before the tap under test. The piece, its sound and the act belong to the
// loaded scene, so the raw pointers hold only while the harness does.
class MovingSceneryTest : public ::testing::TestWithParam<const char*> {
protected:
    // The folder member is already built when this body runs, and the path must be set before
    // LoadAct makes the harness, so that the act's saves go to the temporary folder.
    MovingSceneryTest() { Engine::Paths::SetPersistentDataPath(data.root()); }
    ~MovingSceneryTest() override { Engine::Paths::SetPersistentDataPath({}); }

    void LoadAct() {
        harness =
            std::make_unique<Engine::Harness>(Engine::RuntimeOptions{.content = NOOKFINDER_SOURCE_CONTENT});
        ASSERT_NE(Brambleton::Nookfinder::SaveManager::Instance(), nullptr);
        ASSERT_TRUE(harness->LoadScene(GetParam()));
        harness->Step();
        act = Brambleton::Nookfinder::GameManager::Instance();
        // Taps do not count while the intro holds the input lock, so the tests start once it is
        // released, within 600 steps at most.
        ASSERT_TRUE(harness->StepUntil([&] { return !act->Inputlocked(); }, 600));
        child = std::make_unique<Brambleton::Nookfinder::App::AutoPlayer>(*harness, nullptr,
                                                                          std::filesystem::path());
        piece = Engine::SceneManager::Current().FindObjectOfType<TouchCovfefe>();
        ASSERT_NE(piece, nullptr) << "the act has a piece that wobbles";
        sound = piece->GetComponent<SoundEmitter>();
        ASSERT_NE(sound, nullptr);
    }

    // The middle of the piece's picture, brought into view.
    Engine::Vector2 Reach() {
        Engine::GameObject* image = piece->transform()->Find("Image")->gameObject();
        // EXPECT and not ASSERT, since a gtest ASSERT can only be used in a function that returns
        // void.
        EXPECT_TRUE(child->Reach(Engine::Ref<Engine::GameObject>(image)));
        // The point is worked out after the move into view, as a world position falls on another
        // screen point once the camera has moved.
        const Engine::Vector3 screen =
            Engine::Camera::main()->WorldToScreenPoint(image->transform()->position());
        return {screen.x, screen.y};
    }

    // The three movements have a routine each, and a piece may use just some of them, so one
    // running routine is enough.
    bool Wobbling() const {
        return piece->GetRoutine(EMovement::rotation).IsRunning() ||
               piece->GetRoutine(EMovement::scale).IsRunning() ||
               piece->GetRoutine(EMovement::translation).IsRunning();
    }

    // Declared first and so destroyed last: the player goes before the harness it was given, and
    // the harness before the folder.
    TestSupport::TempContent data;
    std::unique_ptr<Engine::Harness> harness;
    std::unique_ptr<Brambleton::Nookfinder::App::AutoPlayer> child;
    Brambleton::Nookfinder::GameManager* act = nullptr;
    TouchCovfefe* piece = nullptr;
    SoundEmitter* sound = nullptr;
};

TEST_P(MovingSceneryTest, ATapOnThePieceWobblesItWithASoftSound) {
    LoadAct();
    const Engine::Vector2 at = Reach();
    harness->Step(180); // the drags' own presses may have wobbled it
    ASSERT_FALSE(Wobbling());
    // The rest pose is copied only after the wait, or it could be a pose from the middle of a
    // wobble.
    const Engine::Vector3 restScale = piece->transform()->localScale();
    const Engine::Vector3 restPosition = piece->transform()->localPosition();

    harness->Tap(at);
    EXPECT_TRUE(Wobbling());
    // A reference, not a copy, so the checks after the wobble read the settled pose through it.
    const Engine::Transform& placed = *piece->transform();
    EXPECT_TRUE(placed.localScale() != restScale || placed.localPosition() != restPosition ||
                placed.eulerAngles().z != piece->_initialOrientation);
    // One tap gives exactly one container; it is gone again once the sound has ended.
    ASSERT_EQ(sound->containers.size(), 1u);
    const Engine::AudioSource* emitter = sound->containers.front()->elements.get();
    ASSERT_NE(emitter, nullptr);
    EXPECT_TRUE(emitter->isPlaying());
    const std::string clip = emitter->clip->name();
    EXPECT_TRUE(clip == "Rustle" || clip == "Lap") << clip;

    // It settles back to its rest pose (within the 2.7^-5 of its swing that a last step landing on the
    // effect's time leaves), and the sound ends.
    harness->StepSeconds(2.5f);
    EXPECT_FALSE(Wobbling());
    EXPECT_TRUE(sound->containers.empty());
    // 2.7^-5 is about 0.007, so a swing of one unit may end 0.007 off and still pass the limit of
    // 0.01.
    EXPECT_LT((placed.localScale() - restScale).magnitude(), 0.01f);
    EXPECT_LT((placed.localPosition() - restPosition).magnitude(), 0.01f);
}

TEST_P(MovingSceneryTest, TheLoopsRunFromTheIntro) {
    LoadAct();
    const auto loops = Engine::SceneManager::Current().FindObjectsOfType<AnimationMinifiedController>();
    ASSERT_EQ(loops.size(), 2u) << "the story's critter and a cloud";
    for (const AnimationMinifiedController* loop : loops) {
        for (const auto& entry : loop->resources) {
            // Nothing in this test starts a clip, so a player found here was started by the act
            // itself.
            const auto players = loop->GetPlayers(entry.Id());
            ASSERT_TRUE(players && players->size() == 1u) << loop->gameObject()->name() << " " << entry.Id();
            EXPECT_EQ(players->front()->Lifetime(), -1) << "it loops";
        }
    }
}

// A hidden thing lying over the piece takes the tap: it is nearer the camera, so the piece does not wobble.
TEST_P(MovingSceneryTest, AHiddenThingOverThePieceIsStillFound) {
    LoadAct();
    const Engine::Vector2 at = Reach();
    harness->Step(180);
    ASSERT_FALSE(Wobbling());
    Brambleton::Nookfinder::UniqueObjectScript& thing = *act->collectibleItems.front().get();
    const Engine::Vector3 over = Engine::Camera::main()->ScreenToWorldPoint({at.x, at.y, 10});
    // Only x and y come from the tapped point. The thing keeps its own z, which decides that it
    // lies nearer the camera than the piece.
    thing.transform()->SetPosition({over.x, over.y, thing.transform()->position().z});

    harness->Tap(at);
    ASSERT_TRUE(harness->StepUntil([&] { return thing.isFound; }, 10));
    EXPECT_FALSE(Wobbling());
    EXPECT_TRUE(sound->containers.empty());
}

// One act from each of the five stories; with three tests that makes 15 runs.
INSTANTIATE_TEST_SUITE_P(EveryStory, MovingSceneryTest,
                         ::testing::Values("Forest_Act_1", "Seaside_Act_2", "Farm_Act_3", "City_Act_1",
                                           "NightSky_Act_2"));

} // namespace
