/*
 * Plays small video files through a VideoPlayer in a headless engine and judges the result by the
 * colour at the centre of its texture, its clock, its sound source and the log. The fixture puts
 * player and audio source on one object, and tests move time forward by stepping the harness, so
 * no real time has to pass. Damaged or oversized files go through the same player one after
 * another. The last test leaves the player out and asks the decoder directly for frames from a
 * file held in memory.
 */
#include "engine/video/VideoPlayer.hpp"

#include "engine/video/VideoDecoder.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>

using namespace Engine;

namespace {

// One second of 96x64 at 25 frames a second: red for half a second, then blue (scripts/make-promo-video).
const std::string kPromo = (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
                            "fixtures" / "promotion" / "Videos" / "promo.mp4")
                               .string();

// Reads the pixel in the middle, assuming 4 bytes a pixel with red, green and blue first. For 96 x
// 64 that is row 32, column 48, so 192 bytes into the row.
std::array<int, 3> Centre(const Texture& texture) {
    const SDL_Surface* surface = texture.surface();
    const auto* pixel = static_cast<const std::uint8_t*>(surface->pixels) +
                        (surface->h / 2) * surface->pitch + (surface->w / 2) * 4;
    return {pixel[0], pixel[1], pixel[2]};
}

// Lossy coding shifts colours a little, so wide bounds are used instead of pure red; no colour can
// pass both this and IsBlue.
bool IsRed(const Texture& texture) {
    const auto [r, g, b] = Centre(texture);
    return r > 200 && g < 60 && b < 60;
}

bool IsBlue(const Texture& texture) {
    const auto [r, g, b] = Centre(texture);
    return b > 200 && r < 60 && g < 60;
}

class VideoPlayerTest : public ::testing::Test {
protected:
    // The harness is a member, so the engine already runs when this body creates the object. With
    // playOnAwake off, the source can only start when something plays it, which lets the tests tie
    // its state to the player.
    VideoPlayerTest() {
        GameObject* screen = GameObject::Create("Screen");
        source = screen->AddComponent<AudioSource>();
        source->playOnAwake = false;
        player = screen->AddComponent<VideoPlayer>();
        player->audioTarget = source;
        player->url = kPromo;
    }

    Harness harness;
    AudioSource* source = nullptr;
    VideoPlayer* player = nullptr;
};

} // namespace

TEST_F(VideoPlayerTest, PlaysTheFileIntoItsTextureAtTheVideosRateWithItsSound) {
    player->Prepare();
    ASSERT_TRUE(player->isPrepared());
    ASSERT_NE(player->texture(), nullptr);
    EXPECT_EQ(player->texture()->width(), 96);
    EXPECT_EQ(player->texture()->height(), 64);
    EXPECT_DOUBLE_EQ(player->frameRate(), 25.0);
    EXPECT_TRUE(IsRed(*player->texture())) << "the first frame shows once prepared";

    player->Play();
    EXPECT_TRUE(source->isPlaying());
    const std::uint32_t revision = player->texture()->revision();
    // At 25 frames a second this covers about seven frames and stays short of the change to blue
    // at 0.5 s.
    harness.StepSeconds(0.3f);
    EXPECT_TRUE(IsRed(*player->texture()));
    EXPECT_GT(player->texture()->revision(), revision) << "new frames reached the texture";
    harness.StepSeconds(0.4f); // 0.7 s in
    EXPECT_TRUE(IsBlue(*player->texture()));
    // The tolerance is half a frame, as a frame lasts 0.04 s.
    EXPECT_NEAR(player->time(), 0.7, 0.02);

    player->Pause();
    const double pausedAt = player->time();
    harness.StepSeconds(0.5f);
    EXPECT_DOUBLE_EQ(player->time(), pausedAt);
    EXPECT_FALSE(source->isPlaying());
    player->Play();
    EXPECT_TRUE(source->isPlaying());
    // From 0.7 s this would reach 1.2 s, past the end of the one-second video.
    harness.StepSeconds(0.5f);
    EXPECT_FALSE(player->isPlaying()) << "it ends after its last frame";
    EXPECT_TRUE(IsBlue(*player->texture())) << "the last picture stays";
}

TEST_F(VideoPlayerTest, AFileThatIsNoVideoIsLoggedAndNeverPrepares) {
    player->url = "/nonexistent/promo.mp4";
    player->Prepare();
    EXPECT_FALSE(player->isPrepared());
    EXPECT_TRUE(harness.logs().Contains(LogLevel::Error, "cannot open the video"));
}

// Videos as a server or a package may send them: each is refused, or stops where it is damaged, with one
// message, and the texture keeps the last picture it showed.
TEST_F(VideoPlayerTest, AHostileVideoEndsWithOneMessageAndThePictureStays) {
    const std::filesystem::path videos =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "fixtures" / "videos";
    struct Case {
        const char* fixture;
        const char* message;
    };
    // The messages are fragments to be found within the logged line. The last one starts in
    // mid-sentence, which leaves the number of frames before the cut open.
    for (const Case& each : {Case{"garbage.mp4", "cannot open the video"},
                             Case{"other-codec.mp4", "it is coded as mpeg4, not one of h264,aac"},
                             Case{"wide.mp4", "its pictures are 2048 x 16, outside the 1920 a side"},
                             Case{"long.mp4", "it lasts 200 s, more than the 180 allowed"},
                             Case{"streams.mp4", "it has 5 streams, more than the 4 allowed"},
                             Case{"cut.mp4", "frames: the file ends after"}}) {
        SCOPED_TRACE(each.fixture);
        // A new capture for each file keeps the count of one error from including those of the
        // files before it.
        Engine::LogCapture logs;
        player->url = (videos / each.fixture).string();
        player->Play();
        harness.StepSeconds(1.5f);
        EXPECT_FALSE(player->isPlaying());
        EXPECT_EQ(logs.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(logs.Contains(LogLevel::Error, each.message));
        EXPECT_TRUE(logs.Contains(LogLevel::Error, each.fixture));
        // A player may have no texture here, and then there is no picture to check.
        if (Texture* texture = player->texture()) {
            const std::uint32_t revision = texture->revision();
            harness.StepSeconds(0.5f);
            EXPECT_EQ(texture->revision(), revision) << "the last picture shown stays";
            EXPECT_NE(texture->surface(), nullptr);
        }
    }
}

TEST(VideoDecoderTest, AVideoInMemoryDecodesAsFromItsFile) {
    std::ifstream in(kPromo, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Result<std::unique_ptr<VideoDecoder>> decoder = VideoDecoder::Open(std::move(bytes), "promo.mp4");
    ASSERT_TRUE(decoder) << decoder.error();
    EXPECT_EQ((*decoder)->width(), 96);
    EXPECT_FALSE((*decoder)->sound().samples.empty());
    int frames = 0;
    // Asks about 150 times, roughly four times per frame. FrameDue must return null while no new
    // frame is due, otherwise the count would be near 150 instead of 26.
    for (double time = 0; time < 1.5; time += 0.01) {
        frames += (*decoder)->FrameDue(time) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(frames, 26);
    EXPECT_EQ((*decoder)->TakeProblem(), "");
    VideoLimits small;
    small.maxBytes = 100;
    EXPECT_FALSE(VideoDecoder::Open(std::vector<std::uint8_t>(101), "big.mp4", small));
}
