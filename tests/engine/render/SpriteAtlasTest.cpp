// Pictures listed in an atlas load as their region of the atlas's texture, so scenes keep naming the
// pictures; the atlas stays while any of them is in use.

#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/AssetStore.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"
#include "support/PictureFiles.hpp"
#include "support/TempContent.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

using namespace Engine;

namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

// Columns of colours, each `columnWidth` pixels wide and `height` high.
void WritePicture(const std::filesystem::path& file, const std::vector<Color32>& columns, int columnWidth,
                  int height) {
    std::filesystem::create_directories(file.parent_path());
    const int width = static_cast<int>(columns.size()) * columnWidth;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // Whole-number division picks the colour: with columns two pixels wide, pixels 0 and 1
            // take the first and 2 and 3 the second. Rows are stepped by the pitch, since SDL may
            // pad them.
            std::memcpy(static_cast<Uint8*>(surface->pixels) + row * surface->pitch + column * 4,
                        &columns[static_cast<std::size_t>(column / columnWidth)], 4);
        }
    }
    ASSERT_TRUE(TestSupport::WritePng(*surface, file));
    SDL_FreeSurface(surface);
}

// The path goes into the JSON as it is, so it must not hold quotes or backslashes.
std::string SceneWith(const std::string& picture) {
    return R"({"objects": [{"name": "Picture", "components": [{"type": "SpriteRenderer", "sprite": {"asset": ")" +
           picture + R"("}}]}]})";
}

// The harness is a member, so it is built over the still empty directory before the constructor's
// body writes the atlas, the pictures and the scenes. Files have to be in place by the time a test
// loads them, and a test may replace them before its first load.
class SpriteAtlasTest : public ::testing::Test {
protected:
    SpriteAtlasTest() {
        // The atlas holds red and green, two by two pixels each; each picture's own file is blue, so a
        // frame shows which was drawn.
        WritePicture(content.root() / "Pictures/Atlases/Set.png", {kRed, kGreen}, 2, 2);
        content.Write("Pictures/Atlases/Set.atlas", R"({"picture": "Pictures/Atlases/Set.png",
            "regions": {"Pictures/Red.png": [0, 0, 2, 2], "Pictures/Green.png": [2, 0, 2, 2]}})");
        for (const char* name : {"Pictures/Red.png", "Pictures/Green.png", "Pictures/Loose.png"}) {
            WritePicture(content.root() / name, {kBlue}, 2, 2);
        }
        for (const char* scene : {"Red", "Green", "Loose"}) {
            content.Write(std::string("Scenes/") + scene + ".json",
                          SceneWith(std::string("Pictures/") + scene + ".png"));
        }
    }

    // The screen size is static and outlives the test, so the usual one is put back after the
    // small frames of Drawn.
    ~SpriteAtlasTest() override { Screen::SetSize(1280, 720); }

    // Gives null when the load fails or the asset is not a sprite; a failed load is also recorded,
    // but does not end the test.
    Sprite* Load(const char* picture) {
        Result<Object*> loaded = harness.runtime().assets().Load(picture);
        EXPECT_TRUE(loaded) << (loaded ? "" : loaded.error());
        return loaded ? dynamic_cast<Sprite*>(*loaded) : nullptr;
    }

    // The frame's middle pixel with the picture drawn over the whole of a 20 x 20 frame.
    Color32 Drawn(const char* picture) {
        // A render system of its own for one frame, drawn by calling RenderFrame directly. The
        // camera and the picture stay in the scene afterwards, so on a second call in the same
        // test the new picture has to be drawn over the earlier one.
        Result<std::unique_ptr<RenderSystem>> graphics = RenderSystem::CreateHeadless(20, 20);
        EXPECT_TRUE(graphics);
        GameObject* holder = GameObject::Create("Main Camera");
        holder->transform()->SetPosition({0, 0, -10});
        // Half the height of the view. The view is thus 0.02 units high, just what a two-pixel
        // picture covers at 100 pixels per unit.
        holder->AddComponent<Camera>()->orthographicSize = 0.01f;
        GameObject::Create("Picture")->AddComponent<SpriteRenderer>()->sprite = Load(picture);
        (*graphics)->RenderFrame();
        Result<Color32> pixel = (*graphics)->target().ReadPixel(10, 10);
        EXPECT_TRUE(pixel);
        return pixel ? *pixel : Color32{};
    }

    // Declared before the harness, which needs its root when it is built and is destroyed before
    // it.
    TestSupport::TempContent content;
    Harness harness{RuntimeOptions{.content = content.root()}};
};

TEST_F(SpriteAtlasTest, APictureTheAtlasListsIsItsRegionOfTheAtlasTexture) {
    const Sprite* red = Load("Pictures/Red.png");
    const Sprite* green = Load("Pictures/Green.png");
    const Sprite* loose = Load("Pictures/Loose.png");
    ASSERT_TRUE(red && green && loose);
    EXPECT_EQ(red->texture(), green->texture());
    // Four pixels wide is the atlas; the picture's own file is two.
    EXPECT_EQ(red->texture()->width(), 4);
    EXPECT_EQ(green->textureRect(), (Rect{2, 0, 2, 2}));
    // The region's size and not the texture's: two pixels at 100 per unit.
    EXPECT_EQ(green->size(), (Vector2{0.02f, 0.02f}));
    EXPECT_NE(loose->texture(), red->texture());
    EXPECT_EQ(Drawn("Pictures/Green.png"), kGreen);
    EXPECT_EQ(Drawn("Pictures/Loose.png"), kBlue);
}

TEST_F(SpriteAtlasTest, ABrokenAtlasLeavesThePicturesToTheirOwnFiles) {
    // The regions are an array where an object of names is expected. Written before the first
    // load, it leaves Red.png to its own file, which is two pixels wide and blue.
    content.Write("Pictures/Atlases/Set.atlas",
                  R"({"picture": "Pictures/Atlases/Set.png", "regions": [1, 2]})");
    const Sprite* red = Load("Pictures/Red.png");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->texture()->width(), 2);
    EXPECT_EQ(Drawn("Pictures/Red.png"), kBlue);
}

// Loading a packed picture reads its atlas only, whether its scene prefetched it or it is asked for
// on its own: a damaged file of its own goes unnoticed.
TEST_F(SpriteAtlasTest, APackedPictureNeverDecodesItsOwnFile) {
    content.Write("Pictures/Red.png", "not a picture");
    content.Write("Pictures/Green.png", "not a picture");
    ASSERT_TRUE(harness.LoadScene("Scenes/Red.json"));
    const std::vector<SpriteRenderer*> shown = SceneManager::Current().FindObjectsOfType<SpriteRenderer>();
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_NE(shown.front()->sprite.get(), nullptr) << "prefetched with its scene";
    EXPECT_EQ(shown.front()->sprite->texture()->width(), 4);
    EXPECT_EQ(Drawn("Pictures/Green.png"), kGreen) << "asked for on its own";
}

TEST_F(SpriteAtlasTest, TheAtlasStaysWhileAnyOfItsPicturesIsUsedAndGoesAfter) {
    ASSERT_TRUE(harness.LoadScene("Scenes/Red.json"));
    // The reference does not keep the texture alive and reads null once it is destroyed, which is
    // how the checks below see the atlas go.
    Ref<Texture> atlas = Load("Pictures/Red.png")->texture();
    ASSERT_TRUE(harness.LoadScene("Scenes/Green.json"));
    EXPECT_NE(atlas.get(), nullptr) << "the new scene draws from it";
    // The same scene once more: its green picture is now in use on both sides of the load, so the
    // atlas must not be dropped between the two.
    ASSERT_TRUE(harness.LoadScene("Scenes/Green.json"));
    EXPECT_NE(atlas.get(), nullptr) << "the picture, kept from the scene before, draws from it";
    ASSERT_TRUE(harness.LoadScene("Scenes/Loose.json"));
    EXPECT_EQ(atlas.get(), nullptr) << "nothing uses it any more";
}

} // namespace
