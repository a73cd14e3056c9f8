// On a GPU a camera's draws go out one call per texture wherever the order allows. Drawn through SDL's
// off-screen video driver with OpenGL; skipped where the machine has no GPU renderer.

#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "support/PictureFiles.hpp"
#include "support/TempContent.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NOOKFINDER_LEAK_CHECKED 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define NOOKFINDER_LEAK_CHECKED 1
#endif
#ifdef NOOKFINDER_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBackground{0, 0, 0, 255};

void WritePicture(const std::filesystem::path& file, Color32 color) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
    ASSERT_TRUE(TestSupport::WritePng(*surface, file));
    SDL_FreeSurface(surface);
}

// A sprite two units across, drawn in `order`.
struct Placed {
    const char* picture;
    float x;
    int order;
};

struct Case {
    const char* name;
    std::vector<Placed> sprites;
    int drawCalls;                               // the camera's background fill included
    std::vector<std::pair<float, Color32>> seen; // along y = 0
};

void PrintTo(const Case& check, std::ostream* out) {
    *out << check.name;
}

// A 100 x 100 frame seen by an orthographic camera five units high each way: world (x, y) is pixel
// (50 + 10x, 50 + 10y).
class DrawBatchingTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
#ifdef NOOKFINDER_LEAK_CHECKED
        // The OpenGL driver keeps allocations for the life of the process, in a library it unloads.
        __lsan_disable();
#endif
        const char* saved = std::getenv("SDL_VIDEODRIVER");
        savedDriver_ = saved != nullptr ? std::optional<std::string>(saved) : std::nullopt;
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Result<std::unique_ptr<RenderSystem>> made = RenderSystem::CreateWindowed("batching", 100, 100);
        if (!made || (*made)->target().software()) {
            GTEST_SKIP() << "no GPU renderer here";
        }
        graphics_ = std::move(*made);
        WritePicture(content_.root() / "Pictures/red.png", kRed);
        WritePicture(content_.root() / "Pictures/blue.png", kBlue);
        WritePicture(content_.root() / "Pictures/green.png", kGreen);
    }

    void TearDown() override {
        graphics_.reset();
        savedDriver_ ? setenv("SDL_VIDEODRIVER", savedDriver_->c_str(), 1) : unsetenv("SDL_VIDEODRIVER");
        Screen::SetSize(1280, 720);
#ifdef NOOKFINDER_LEAK_CHECKED
        __lsan_enable();
#endif
    }

    std::string SceneOf(const std::vector<Placed>& sprites) const {
        std::string objects;
        for (const Placed& sprite : sprites) {
            objects += std::string(objects.empty() ? "" : ",") +
                       R"({"name": "Sprite", "transform": {"position": [)" + std::to_string(sprite.x) +
                       R"(, 0, 0]}, "components": [{"type": "SpriteRenderer", "sprite":
                       {"asset": "Pictures/)" +
                       sprite.picture + R"(.png"}, "sortingOrder": )" + std::to_string(sprite.order) + "}]}";
        }
        return R"({"objects": [)" + objects + "]}";
    }

    TestSupport::TempContent content_;
    Harness harness_{RuntimeOptions{.content = content_.root()}};
    std::unique_ptr<RenderSystem> graphics_;
    std::optional<std::string> savedDriver_;
};

TEST_P(DrawBatchingTest, DrawsOfOneTextureShareACallUnlessSomethingBetweenCoversThem) {
    const Case& check = GetParam();
    graphics_->Attach(harness_.runtime());
    // Pictures of two pixels at one pixel a unit: two units across; green is twenty, over the whole frame.
    content_.Write("Scenes/Draw.json", SceneOf(check.sprites));
    ASSERT_TRUE(harness_.LoadScene("Scenes/Draw.json"));
    for (const auto& [name, pixelsPerUnit] :
         {std::pair{"Pictures/red.png", 1.0f}, {"Pictures/blue.png", 1.0f}, {"Pictures/green.png", 0.1f}}) {
        dynamic_cast<Sprite*>(*harness_.runtime().assets().Load(name))->pixelsPerUnit = pixelsPerUnit;
    }
    GameObject* holder = GameObject::Create("Main Camera");
    holder->transform()->SetPosition({0, 0, -10});
    auto* camera = holder->AddComponent<Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = Color::black();
    harness_.Step();
    EXPECT_EQ(graphics_->drawCalls(), check.drawCalls);
    // Reading a window's pixels is valid before it is shown: draw the frame again without showing it.
    const std::filesystem::path shot = content_.root() / "frame.png";
    ASSERT_TRUE(graphics_->SaveScreenshot(shot));
    SDL_Surface* rgba = TestSupport::ReadPicture(shot);
    ASSERT_NE(rgba, nullptr);
    for (const auto& [x, expected] : check.seen) {
        Color32 pixel;
        std::memcpy(&pixel,
                    static_cast<const Uint8*>(rgba->pixels) + 49 * rgba->pitch +
                        static_cast<int>(50 + 10 * x) * 4,
                    4);
        EXPECT_EQ(pixel, expected) << "at x = " << x;
    }
    SDL_FreeSurface(rgba);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, DrawBatchingTest,
    ::testing::Values(
        // Red, blue, red side by side: both reds go out in one call.
        Case{"Apart",
             {{"red", -3, 0}, {"blue", 0, 1}, {"red", 3, 2}},
             3,
             {{-3.5f, kRed}, {0.5f, kBlue}, {3.5f, kRed}, {1.5f, kBackground}}},
        // Each over the one before: three calls, in the order drawn.
        Case{"Stacked",
             {{"red", -0.5f, 0}, {"blue", 0, 1}, {"red", 1, 2}},
             4,
             {{-1.25f, kRed}, {-0.25f, kBlue}, {0.75f, kRed}, {1.75f, kRed}, {2.25f, kBackground}}},
        // The second red covers only the first: it joins it, under the blue, which covers neither.
        Case{"SameOverSame",
             {{"red", -2, 0}, {"blue", 2, 1}, {"red", -1.5f, 2}},
             3,
             {{-2.75f, kRed}, {-0.75f, kRed}, {2.5f, kBlue}}},
        // The two reds lie either side of the second blue, which covers only the first blue: the blues
        // share a call, though the second falls between the reds.
        Case{"BetweenDrawsOfAnother",
             {{"red", -4, 0}, {"blue", 0, 1}, {"red", 4, 2}, {"blue", -1.5f, 3}},
             3,
             {{-4.5f, kRed}, {-2.75f, kBackground}, {-2, kBlue}, {0.5f, kBlue}, {4.5f, kRed}}},
        // The first blue is over the red; the second covers nothing and joins it up there.
        Case{"JoinsItsKindHigherUp",
             {{"red", -3, 0}, {"blue", -2.5f, 1}, {"blue", 3, 2}},
             3,
             {{-3.75f, kRed}, {-2.25f, kBlue}, {-1.75f, kBlue}, {0, kBackground}, {3.5f, kBlue}}},
        // An opaque picture over the whole frame hides the background and the red: neither is sent.
        Case{"UnderAPictureOverAll",
             {{"red", -3, 0}, {"green", 0, 1}, {"blue", 3, 2}},
             2,
             {{-3.5f, kGreen}, {0, kGreen}, {3.5f, kBlue}}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
