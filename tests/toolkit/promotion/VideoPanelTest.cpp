// Video entries of the promotion panel: the picture of the small promo video (red, then blue after half
// a second) in a raw image, play and pause with the button's pictures, hiding, and one video at a time.

#include "toolkit/promotion/pub/VideoPlayerToRawImage.hpp"

#include "engine/render/Sprite.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace Brambleton::TovelPub;

namespace {

// Three parent_path() calls after the file name is dropped would overshoot, so the count matters:
// they climb from promotion to toolkit to tests, where fixtures lies. Moving this source file to
// another depth breaks the path.
const std::string kPromo = (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
                            "fixtures" / "promotion" / "Videos" / "promo.mp4")
                               .string();

// Red, green and blue at the centre of the picture shown.
std::array<int, 3> Centre(const Engine::RawImage& screen) {
    // The row offset uses the surface's pitch, not w * 4, because rows may carry padding. Four
    // bytes a pixel with red, green and blue first is taken for granted, and so is a texture
    // already set on the image.
    const SDL_Surface* surface = screen.texture->surface();
    const auto* pixel = static_cast<const std::uint8_t*>(surface->pixels) +
                        (surface->h / 2) * surface->pitch + (surface->w / 2) * 4;
    return {pixel[0], pixel[1], pixel[2]};
}

class VideoPanelTest : public ::testing::Test {
protected:
    // What a test needs to drive one entry and look at it. The pointers are borrowed from the
    // scene, and nothing here deletes them.
    struct Entry {
        VideoPlayerToRawImage* video;
        Engine::GameObject* controls;
        PlayPauseButton* button;
    };

    Entry MakeEntry(const std::string& name) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->AddComponent<Engine::RawImage>();
        object->AddComponent<Engine::VideoPlayer>()->url = kPromo;
        auto* video = object->AddComponent<VideoPlayerToRawImage>();
        Engine::GameObject* controls = Engine::GameObject::Create("PlayPause", object->transform());
        controls->AddComponent<Engine::Image>();
        auto* button = controls->AddComponent<PlayPauseButton>();
        button->playButton = playPicture;
        button->pauseButton = pausePicture;
        Engine::GameObject* bar = Engine::GameObject::Create("Progress", object->transform());
        // The range of 0 to 20 is unlike the 0 to 1 that the first test expects, so that check can
        // only pass if the panel sets the slider itself.
        bar->AddComponent<Engine::Slider>()->SetRange(0, 20);
        return {video, controls, button};
    }

    // Both pictures are cut from the same blank texture in different sizes. Tests tell them apart
    // by pointer, so what they look like plays no part.
    VideoPanelTest() {
        playPicture = Engine::Sprite::Create(*blank, {0, 0, 2, 2});
        pausePicture = Engine::Sprite::Create(*blank, {0, 0, 1, 1});
    }

    Engine::Harness harness;
    std::unique_ptr<Engine::Texture> blank = Engine::Texture::Blank(2, 2);
    Engine::Sprite* playPicture = nullptr;
    Engine::Sprite* pausePicture = nullptr;
};

} // namespace

TEST_F(VideoPanelTest, AVideoPlaysIntoItsPicturePausesResumesAndHides) {
    Entry entry = MakeEntry("Entry");
    EXPECT_TRUE(harness.logs().Contains(Engine::LogLevel::Info, "Loaded with version 1"));
    // Asked to play before it is prepared, it plays the moment it is.
    entry.video->Play();
    EXPECT_FALSE(entry.video->GetComponent<Engine::VideoPlayer>()->isPlaying());
    entry.video->Prepare();
    // The lines below read through vp and ri, so a failed preparation has to end the test here.
    ASSERT_TRUE(entry.video->ready);
    EXPECT_TRUE(entry.video->vp->isPlaying());
    EXPECT_EQ(entry.video->ri->texture.get(), entry.video->vp->texture());
    EXPECT_FLOAT_EQ(entry.video->ri->color().a, 1.0f);
    EXPECT_TRUE(entry.video->ri->raycastTarget);
    EXPECT_EQ(entry.button->img->sprite.get(), pausePicture);
    ASSERT_NE(entry.video->slider.get(), nullptr);
    EXPECT_EQ(entry.video->slider->maxValue, 1.0f) << "the panel's slider runs from 0 to 1";

    // The two steps add up: the first look is at about 0.2 s, in the red half second, and the
    // second at about 0.7 s, in the blue.
    harness.StepSeconds(0.2f);
    EXPECT_GT(Centre(*entry.video->ri)[0], 200) << "red in the first half second";
    harness.StepSeconds(0.5f);
    const auto blue = Centre(*entry.video->ri);
    EXPECT_GT(blue[2], 200) << "blue after it";
    EXPECT_LT(blue[0], 60);

    entry.video->Play();
    EXPECT_FALSE(entry.video->vp->isPlaying()) << "a second Play pauses";
    EXPECT_EQ(entry.button->img->sprite.get(), playPicture);
    // The time is noted after the pause and must be exactly the same half a second later, so a
    // paused player may not drift at all.
    const double at = entry.video->vp->time();
    harness.StepSeconds(0.5f);
    EXPECT_DOUBLE_EQ(entry.video->vp->time(), at);
    entry.video->Play();
    EXPECT_TRUE(entry.video->vp->isPlaying()) << "and a third resumes";

    entry.video->Hide();
    EXPECT_FALSE(entry.video->vp->isPlaying());
    EXPECT_FALSE(entry.controls->activeSelf());
    EXPECT_FALSE(entry.video->ri->raycastTarget);
}

TEST_F(VideoPanelTest, PlayingASecondVideoStopsAndHidesTheFirst) {
    Entry first = MakeEntry("First");
    Entry second = MakeEntry("Second");
    first.video->ShowAndPlay();
    harness.StepSeconds(0.1f);
    ASSERT_TRUE(first.video->vp->isPlaying());
    // No step comes between this call and the checks, so stopping the first video and hiding its
    // controls has to happen within ShowAndPlay itself.
    second.video->ShowAndPlay();
    EXPECT_TRUE(second.video->vp->isPlaying());
    EXPECT_FALSE(first.video->vp->isPlaying());
    EXPECT_FALSE(first.controls->activeSelf());
    EXPECT_TRUE(second.controls->activeSelf());
}
