// The game's hidden characters look at the finger: each pupil leans toward it, never further than its limit.

#include "game/act/GameManager.hpp"
#include "game/motion/FollowTarget.hpp"
#include "game/progress/SaveManager.hpp"

#include "engine/io/Paths.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "support/TempContent.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

TEST(CharacterEyesTest, EachStorysCharacterLooksTowardTheFingerWithinItsEyes) {
    for (const char* act : {"Forest_Act_1", "Seaside_Act_1", "Farm_Act_1", "City_Act_1", "NightSky_Act_1"}) {
        SCOPED_TRACE(act);
        TestSupport::TempContent data;
        Engine::Paths::SetPersistentDataPath(data.root());
        Engine::Harness harness(Engine::RuntimeOptions{.content = NOOKFINDER_SOURCE_CONTENT});
        Brambleton::Nookfinder::SaveManager::Instance();
        ASSERT_TRUE(harness.LoadScene(act));
        harness.StepSeconds(4); // the intro and the tabs: the finger is read from then on
        Engine::GameObject* character =
            Brambleton::Nookfinder::GameManager::Instance()->HiddenCharacter.get();
        ASSERT_NE(character, nullptr);
        Engine::Transform* pupil = character->transform()->Find("Body/Image/Pupil0");
        ASSERT_NE(pupil, nullptr) << "the character has pupils";
        const float limit =
            pupil->parent()->gameObject()->GetComponent<Brambleton::Nookfinder::FollowTarget>()->limit;
        const Engine::Vector3 rest = pupil->localPosition();

        harness.TouchDown(0, {20, 20});
        harness.Step(5);
        const Engine::Vector3 finger = Engine::Camera::main()->ScreenToWorldPoint({20, 20, 10});
        const Engine::Vector3 toward = finger - pupil->parent()->position();
        const Engine::Vector3 lean = pupil->localPosition() - rest;
        EXPECT_GT(lean.x * toward.x + lean.y * toward.y, 0.0f) << "it looks toward the finger";
        EXPECT_LE(lean.magnitude(), limit + 1e-4f) << "and stays within its eye";
        harness.TouchUp(0, {20, 20});
        Engine::Paths::SetPersistentDataPath({});
    }
}

// The found character's tab, its portrait and the outro show the character's picture for the act: its
// eyes must not be blank whites there, where no pupil follows the finger.
TEST(CharacterEyesTest, TheCharactersTabPictureHasItsPupils) {
    for (const char* act : {"Forest_Act_1", "Seaside_Act_1", "Farm_Act_1", "City_Act_1", "NightSky_Act_1"}) {
        SCOPED_TRACE(act);
        TestSupport::TempContent data;
        Engine::Paths::SetPersistentDataPath(data.root());
        Engine::Harness harness(Engine::RuntimeOptions{.content = NOOKFINDER_SOURCE_CONTENT});
        Brambleton::Nookfinder::SaveManager::Instance();
        ASSERT_TRUE(harness.LoadScene(act));
        const auto* manager = Brambleton::Nookfinder::GameManager::Instance();
        const Engine::Sprite* tab = manager->HiddenCharacterSprite.get();
        ASSERT_NE(tab, nullptr);
        const SDL_Surface* pixels = tab->texture()->surface();
        // The picture may be a region of an atlas: its rectangle counts rows from the bottom.
        const Engine::Rect area = tab->textureRect();
        Engine::Transform* image = manager->HiddenCharacter.get()->transform()->Find("Body/Image");
        for (const char* eye : {"Pupil0", "Pupil1"}) {
            const Engine::Vector3 at = image->Find(eye)->localPosition();
            const int x = static_cast<int>(area.center().x + at.x * tab->pixelsPerUnit);
            const int y = static_cast<int>(pixels->h - area.center().y - at.y * tab->pixelsPerUnit);
            const auto* pixel = static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch + x * 4;
            EXPECT_LT(pixel[0] + pixel[1] + pixel[2], 3 * 120) << eye << " is dark in the tab's picture";
        }
        Engine::Paths::SetPersistentDataPath({});
    }
}

} // namespace
