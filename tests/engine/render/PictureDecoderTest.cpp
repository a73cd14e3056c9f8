// Pictures as they come from outside: damaged, cut short, of another format, or far too large. Each one
// is refused with one message naming it, in bounded time, and before a buffer of its claimed size exists.

#include "support/TempContent.hpp"
#include "support/Watchdog.hpp"

#include "engine/core/Log.hpp"
#include "engine/io/FileIO.hpp"
#include "engine/render/PictureDecoder.hpp"
#include "engine/runtime/Harness.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Three steps up from this source file lead from tests/engine/render to tests, so the pictures are
// looked for in tests/fixtures/pictures. Moving this file to another depth breaks the path.
const fs::path kFixtures =
    fs::path(__FILE__).parent_path().parent_path().parent_path() / "fixtures" / "pictures";

// A fixture that cannot be read is recorded as a failure without ending the test: the caller goes
// on with an empty vector.
std::vector<std::uint8_t> Fixture(const std::string& name) {
    Engine::Result<std::vector<std::uint8_t>> bytes = Engine::ReadAllBytes(kFixtures / name);
    EXPECT_TRUE(bytes) << bytes.error();
    return bytes ? *bytes : std::vector<std::uint8_t>();
}

// One row of the table below, which drives both the direct decoding test and the scene test. The
// reason is a part of the message, found by substring, so the wording around it may change.
struct Refusal {
    const char* fixture;
    const char* reason;
};

// What each fixture is, and the reason its message gives.
const Refusal kRefusals[] = {
    {"cut-in-pixels.png", "ends too early"},        {"cut-before-end.png", "ends too early"},
    {"bad-checksum.png", "invalid chunk checksum"}, {"huge.png", "16000 x 16000 pixels, more than"},
    {"cut.jpg", "Premature end of JPEG file"},      {"huge.jpg", "60000 x 60000 pixels, more than"},
    {"huge.bmp", "neither a PNG nor a JPEG"},       {"zero-high.xcf", "neither a PNG nor a JPEG"},
    {"gif.gif", "neither a PNG nor a JPEG"},
};

TEST(PictureDecoderTest, WholePicturesDecodeToRgbaOfTheirSize) {
    for (const auto& [name, width, height] :
         {std::tuple{"whole.png", 16, 16}, std::tuple{"whole.jpg", 32, 32}}) {
        Engine::Result<Engine::DecodedPicture> picture =
            Engine::DecodePicture(Fixture(name), name, Engine::PictureLimits::Downloaded());
        ASSERT_TRUE(picture) << picture.error();
        EXPECT_EQ(picture->pixels->format->format, SDL_PIXELFORMAT_RGBA32) << name;
        EXPECT_EQ(picture->pixels->w, width) << name;
        EXPECT_EQ(picture->pixels->h, height) << name;
        // A pitch of four bytes per pixel means rows without padding: 64 bytes for the 16-pixel
        // picture, 128 for the 32-pixel one.
        EXPECT_EQ(picture->pixels->pitch, width * 4) << name;
    }
}

TEST(PictureDecoderTest, AFaultyPictureIsRefusedWithOneMessageNamingIt) {
    for (const Refusal& each : kRefusals) {
        // Made anew for each fixture, so the ten seconds count for one picture and not for the
        // whole table.
        TestSupport::Watchdog watchdog(each.fixture, 10s);
        // Must exist before the decoding starts, so that the check for an empty log below covers
        // it: the refusal is to reach the caller through the result alone.
        Engine::LogCapture logs;
        Engine::Result<Engine::DecodedPicture> picture =
            Engine::DecodePicture(Fixture(each.fixture), each.fixture, Engine::PictureLimits::Content());
        ASSERT_FALSE(picture) << each.fixture;
        // Position 0 requires the message to begin with this text, for example "cannot read the
        // picture cut.jpg: ".
        EXPECT_EQ(picture.error().find(std::string("cannot read the picture ") + each.fixture + ": "), 0u)
            << picture.error();
        EXPECT_NE(picture.error().find(each.reason), std::string::npos) << picture.error();
        EXPECT_TRUE(logs.entries().empty()) << each.fixture;
    }
}

TEST(PictureDecoderTest, DownloadsHaveSmallerLimitsThanTheContent) {
    const Engine::PictureLimits& content = Engine::PictureLimits::Content();
    const Engine::PictureLimits& downloaded = Engine::PictureLimits::Downloaded();
    EXPECT_LT(downloaded.maxBytes, content.maxBytes);
    EXPECT_LT(downloaded.maxPixels, content.maxPixels);
    // The content's largest picture, an act's background, fits with room to spare.
    EXPECT_GE(content.maxPixels, 2u * 2560 * 1440);

    // One byte over the limit, with a good picture at the front and zeros behind it. The first
    // test decodes whole.png under the same limits, so what gets this one refused is its length,
    // not its pixels.
    std::vector<std::uint8_t> oversized(downloaded.maxBytes + 1, 0);
    const std::vector<std::uint8_t> whole = Fixture("whole.png");
    std::copy(whole.begin(), whole.end(), oversized.begin());
    Engine::Result<Engine::DecodedPicture> picture = Engine::DecodePicture(oversized, "long.png", downloaded);
    ASSERT_FALSE(picture);
    EXPECT_NE(picture.error().find("bytes are more than the"), std::string::npos) << picture.error();
}

// The content path: a scene that draws a faulty picture fails to load, naming the picture, and every frame
// after goes on.
TEST(PictureDecoderTest, AFaultyContentPictureFailsItsSceneByName) {
    for (const Refusal& each : kRefusals) {
        TestSupport::Watchdog watchdog(each.fixture, 10s);
        TestSupport::TempContent content;
        const std::vector<std::uint8_t> bytes = Fixture(each.fixture);
        // The JPEG, BMP, XCF and GIF fixtures are stored under a .png name too. Their reasons stay
        // the same as in the direct test, so the format has to be told from the bytes and not from
        // the extension.
        content.Write("Pictures/Faulty.png", std::string(bytes.begin(), bytes.end()));
        content.Write("Scenes/A.json", R"({"objects": [{"name": "Picture", "components": [
            {"type": "SpriteRenderer", "sprite": {"asset": "Pictures/Faulty.png"}}]}]})");
        // Lists the scene's file, which the load below asks for by the short name "A".
        content.Write("BuildList.json", R"({"scenes": ["Scenes/A.json"]})");
        Engine::Harness harness{{.content = content.root()}};
        Engine::Result<Engine::Scene*> loaded = harness.LoadScene("A");
        ASSERT_FALSE(loaded) << each.fixture;
        EXPECT_NE(loaded.error().find("Pictures/Faulty.png: "), std::string::npos) << loaded.error();
        EXPECT_NE(loaded.error().find(each.reason), std::string::npos) << loaded.error();
        harness.Step(3);
    }
}

} // namespace
