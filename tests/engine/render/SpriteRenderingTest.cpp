/*
 * Draws small scenes into an off-screen frame and compares single pixels, or whole frames, with
 * what the sprites' settings call for. The fixture writes pictures and sprite files to a temporary
 * directory and attaches a render system to the harness's runtime, so a harness step also draws a
 * frame. A drawing test first calls LoadScene, which also makes the camera, then adds or changes
 * sprites, steps, and reads the result; a change does not show in the frame before the next step.
 * Sorting layers and screen size are static state shared with other tests, so the fixture puts
 * them back.
 */
#include "engine/io/FileIO.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/SortingLayer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/scene/Transform.hpp"
#include "support/FrameCompare.hpp"
#include "support/PictureFiles.hpp"
#include "support/TempContent.hpp"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

using namespace Engine;
using ::testing::HasSubstr;

namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kBackground{0, 0, 0, 255};

// Writes a picture file; rows top first, as picture files store them.
void WritePicture(const std::filesystem::path& file, int width, int height,
                  const std::vector<Color32>& pixels) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // A single colour fills the whole picture; otherwise there must be width times height
            // of them. In the four-pixel-wide quarters, row 2 and column 1 is entry 9, a red one.
            const Color32 pixel = pixels.size() == 1 ? pixels[0] : pixels[row * width + column];
            std::memcpy(static_cast<Uint8*>(surface->pixels) + row * surface->pitch + column * 4, &pixel, 4);
        }
    }
    ASSERT_TRUE(TestSupport::WritePng(*surface, file));
    SDL_FreeSurface(surface);
}

// Allows a difference of two per channel for rounding in blending and scaling, so 126 to 130 pass
// for 128. Alpha is not compared.
bool Near(Color32 a, Color32 b) {
    const auto close = [](int x, int y) { return std::abs(x - y) <= 2; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

std::string Show(Color32 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// A 100 x 100 off-screen frame seen by an orthographic camera five units high each way from the origin,
// so world (x, y) is pixel (50 + 10x, 50 + 10y).
class SpriteRenderingTest : public ::testing::Test {
protected:
    SpriteRenderingTest() {
        // Listed from the bottom up: First Plan is drawn over Default, and Default over
        // Background, whatever the orders within them.
        SortingLayer::SetLayers({"Background", "Default", "First Plan"});
        WritePicture(content.root() / "Pictures/white.png", 2, 2, {kWhite});
        WritePicture(content.root() / "Pictures/square.png", 400, 400, {kWhite});
        // Lower left red, lower right green, upper left blue, upper right white, two pixels each (SDL's
        // software triangles sample two-pixel pictures wrongly).
        WritePicture(content.root() / "Pictures/quarters.png", 4, 4,
                     {kBlue, kBlue, kWhite, kWhite, kBlue, kBlue, kWhite, kWhite, kRed, kRed, kGreen, kGreen,
                      kRed, kRed, kGreen, kGreen});
        // Two pixels at half a pixel per unit: four units, forty pixels across.
        content.Write(
            "Sprites/White.json",
            R"({"type": "Sprite", "texture": {"asset": "Pictures/white.png"}, "pixelsPerUnit": 0.5})");
        // Four pixels at one per unit: four units across, from -2 to 2 around the object. Each
        // colour covers two units, so the points at 1 and -1 that the tests read lie in the middle
        // of a colour, away from the edges.
        content.Write(
            "Sprites/Quarters.json",
            R"({"type": "Sprite", "texture": {"asset": "Pictures/quarters.png"}, "pixelsPerUnit": 1})");
        // The rect counts from the lower left, unlike the rows of the picture file: x 2 and y 0 is
        // the green quarter. Its two pixels at half a pixel per unit make four units.
        content.Write("Sprites/GreenQuarter.json",
                      R"({"type": "Sprite", "texture": {"asset": "Pictures/quarters.png"},
                         "rect": [2, 0, 2, 2], "pivot": [0, 0], "pixelsPerUnit": 0.5})");
        content.Write("Scenes/Empty.json", R"({"objects": []})");

        Result<std::unique_ptr<RenderSystem>> made = RenderSystem::CreateHeadless(100, 100);
        EXPECT_TRUE(made) << (made ? "" : made.error());
        graphics = std::move(*made);
        // From here on harness.Step draws the frame; the tests below do not ask the render system
        // for one themselves.
        graphics->Attach(harness.runtime());
    }

    // Both settings are static, so without this the layers and the 100 x 100 screen would carry
    // over into whichever test runs next.
    ~SpriteRenderingTest() override {
        SortingLayer::SetLayers({"Default"});
        Screen::SetSize(1280, 720);
    }

    // Takes the scene's objects as JSON separated by commas, without the brackets; an empty string
    // gives a scene with nothing in it. The camera is added in code after the load, so the scene
    // texts need to hold just what is to be drawn.
    void LoadScene(const std::string& objects) {
        content.Write("Scenes/Draw.json", R"({"objects": [)" + objects + "]}");
        Result<Scene*> scene = harness.LoadScene("Scenes/Draw.json");
        ASSERT_TRUE(scene) << scene.error();
        harness.Step();
        GameObject* holder = GameObject::Create("Main Camera");
        holder->transform()->SetPosition({0, 0, -10});
        auto* camera = holder->AddComponent<Camera>();
        // Half the height of the view: ten units over a hundred pixels, which gives the ten pixels
        // per unit that At counts on.
        camera->orthographicSize = 5;
        camera->backgroundColor = Color::black();
    }

    // If the load fails, the failure is recorded and the renderer is returned without a sprite, so
    // callers may set it up without a check.
    SpriteRenderer* AddSprite(const std::string& spritePath, Vector3 position) {
        GameObject* object = GameObject::Create("Sprite");
        object->transform()->SetPosition(position);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        Result<Object*> sprite = harness.runtime().assets().Load(spritePath);
        EXPECT_TRUE(sprite) << (sprite ? "" : sprite.error());
        renderer->sprite = dynamic_cast<Sprite*>(sprite ? *sprite : nullptr);
        return renderer;
    }

    // Turns a world position into a pixel counted from the lower left: (-2.5, 0) reads pixel (25,
    // 50). Fractions of a pixel are cut off, so points are best chosen well inside an area and not
    // on its edge.
    Color32 At(float x, float y) {
        Result<Color32> pixel =
            graphics->target().ReadPixel(static_cast<int>(50 + 10 * x), static_cast<int>(50 + 10 * y));
        EXPECT_TRUE(pixel) << (pixel ? "" : pixel.error());
        return pixel ? *pixel : Color32{};
    }

    void ExpectAt(float x, float y, Color32 expected) {
        const Color32 seen = At(x, y);
        EXPECT_TRUE(Near(seen, expected))
            << "at (" << x << ", " << y << "): " << Show(seen) << ", expected " << Show(expected);
    }

    // The order of these members matters: the harness needs the content's root when it is built,
    // and the render system, declared last, is destroyed first, while the runtime it is attached
    // to still exists.
    TestSupport::TempContent content;
    Harness harness{RuntimeOptions{.content = content.root()}};
    std::unique_ptr<RenderSystem> graphics;
};

TEST_F(SpriteRenderingTest, OverlappingSpritesFromASceneDrawByLayerThenOrder) {
    // Red on the top layer with a low order, green on Default with a higher order, blue on the bottom
    // layer with the highest order; green is the whole of a 400-pixel picture at 100 pixels per unit.
    LoadScene(R"(
        {"name": "Red", "transform": {"position": [-1, 0, 0]}, "components": [{"type": "SpriteRenderer",
            "sprite": {"asset": "Sprites/White.json"}, "color": [1, 0, 0, 1],
            "sortingLayerName": "First Plan", "sortingOrder": -5}]},
        {"name": "Green", "transform": {"position": [1, 0, 0]}, "components": [{"type": "SpriteRenderer",
            "sprite": {"asset": "Pictures/square.png"}, "color": [0, 1, 0], "sortingOrder": 3}]},
        {"name": "Blue", "transform": {"position": [0, 1, 0]}, "components": [{"type": "SpriteRenderer",
            "sprite": {"asset": "Sprites/White.json"}, "color": [0, 0, 1, 1],
            "sortingLayerName": "Background", "sortingOrder": 100}]})");
    harness.Step();

    // Each sprite is four units square. Red covers x from -3 to 1, green from -1 to 3 and blue
    // from -2 to 2, with blue one unit higher. Red wins here with order -5 against 3 and 100,
    // because the layer is compared first.
    ExpectAt(0, 0, kRed);         // all three
    ExpectAt(1.5f, 0.5f, kGreen); // green over blue
    ExpectAt(-1.5f, 2.5f, kBlue); // blue alone
    ExpectAt(2.5f, -1.5f, kGreen);
    ExpectAt(-2.5f, -1.5f, kRed);
    ExpectAt(4, -4, kBackground);
}

TEST_F(SpriteRenderingTest, EqualKeysDrawTheFartherFirstThenTheEarlierMade) {
    struct Case {
        const char* name;
        const char* layerA;
        int orderA;
        float zA;
        const char* layerB;
        int orderB;
        float zB;
        Color32 onTop;
    };
    // Sprite a is red and made first, b is green. The camera stands at z -10 and looks towards
    // larger z, so a smaller z is nearer: in "nearer on top" a is 11 units away and b is 10, and
    // green covers red.
    const Case cases[] = {
        {"layer beats order", "First Plan", 0, 0, "Default", 50, 0, kRed},
        {"order beats distance", "Default", 2, 5, "Default", 1, -5, kRed},
        {"nearer on top", "Default", 0, 1, "Default", 0, 0, kGreen},
        {"nearer on top, made first", "Default", 0, -1, "Default", 0, 0, kRed},
        {"made later on top", "Default", 0, 0, "Default", 0, 0, kGreen},
    };
    LoadScene("");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SpriteRenderer* a = AddSprite("Sprites/White.json", {0, 0, test.zA});
        a->SetColor(Color::red());
        a->SetSortingLayerName(test.layerA);
        a->sortingOrder = test.orderA;
        SpriteRenderer* b = AddSprite("Sprites/White.json", {0, 0, test.zB});
        b->SetColor(Color::green());
        b->SetSortingLayerName(test.layerB);
        b->sortingOrder = test.orderB;
        harness.Step();
        ExpectAt(0.5f, 0.5f, test.onTop);
        // Destroyed at once and not at some later point, so that this pair cannot take part in the
        // next case's frame.
        DestroyImmediate(a->gameObject());
        DestroyImmediate(b->gameObject());
    }
}

TEST_F(SpriteRenderingTest, TransformAndFlipPlaceThePicture) {
    struct Case {
        const char* name;
        float angle;
        bool flipX;
        bool flipY;
        Color32 lowerLeft, lowerRight, upperLeft, upperRight;
    };
    // The quarter turn takes (x, y) to (-y, x): the blue corner at (-1, 1) moves to (-1, -1), the
    // lower left, and the red one from there to the lower right.
    const Case cases[] = {
        {"as authored", 0, false, false, kRed, kGreen, kBlue, kWhite},
        {"flipped in x", 0, true, false, kGreen, kRed, kWhite, kBlue},
        {"flipped in y", 0, false, true, kBlue, kWhite, kRed, kGreen},
        {"turned a quarter anticlockwise", 90, false, false, kBlue, kRed, kWhite, kGreen},
        {"turned half round", 180, false, false, kWhite, kBlue, kGreen, kRed},
    };
    LoadScene("");
    SpriteRenderer* sprite = AddSprite("Sprites/Quarters.json", {0, 0, 0});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The sprite is shared by the cases, so all three settings are written each time and
        // nothing is left from the case before.
        sprite->transform()->SetEulerAngles({0, 0, test.angle});
        sprite->flipX = test.flipX;
        sprite->flipY = test.flipY;
        harness.Step();
        ExpectAt(-1, -1, test.lowerLeft);
        ExpectAt(1, -1, test.lowerRight);
        ExpectAt(-1, 1, test.upperLeft);
        ExpectAt(1, 1, test.upperRight);
        // Half a unit outside the quad, whose edge is at -2: a picture turned or flipped about the
        // wrong point would reach it.
        ExpectAt(-2.5f, 0, kBackground);
    }
}

// A texture offset shifts the picture within its quad and wraps it around, in whole picture widths.
TEST_F(SpriteRenderingTest, ATextureOffsetScrollsThePictureAroundWithinItsQuad) {
    LoadScene("");
    SpriteRenderer* sprite = AddSprite("Sprites/Quarters.json", {0, 0, 0});
    // An offset of half a width swaps left and right, and half a height swaps bottom and top.
    // Whole widths drop out: 1.5 acts as 0.5, -0.5 lands on the same half as 0.5, and 2 changes
    // nothing.
    const struct {
        Vector2 offset;
        Color32 lowerLeft, lowerRight, upperLeft, upperRight;
    } cases[] = {
        {{0.5f, 0}, kGreen, kRed, kWhite, kBlue},
        {{0, 0.5f}, kBlue, kWhite, kRed, kGreen},
        {{1.5f, -0.5f}, kWhite, kBlue, kGreen, kRed},
        {{2, 0}, kRed, kGreen, kBlue, kWhite},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::to_string(test.offset.x) + ", " + std::to_string(test.offset.y));
        sprite->SetTextureOffset(Renderer::kMainTexture, test.offset);
        harness.Step();
        ExpectAt(-1, -1, test.lowerLeft);
        ExpectAt(1, -1, test.lowerRight);
        ExpectAt(-1, 1, test.upperLeft);
        ExpectAt(1, 1, test.upperRight);
        ExpectAt(-2.5f, 0, kBackground);
    }
}

TEST_F(SpriteRenderingTest, ScaleRotationAndParentMoveTheQuadAndItsBounds) {
    LoadScene("");
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({1, 0, 0});
    SpriteRenderer* sprite = AddSprite("Sprites/White.json", {0, 0, 0});
    // With false the sprite keeps its local position of zero instead of its place in the world, so
    // it moves to the parent's x = 1.
    sprite->transform()->SetParent(parent->transform(), false);
    // Eight units wide and four high, then stood upright: four wide and eight high around x = 1.
    sprite->transform()->SetLocalScale({2, 1, 1});
    sprite->transform()->SetLocalEulerAngles({0, 0, 90});
    harness.Step();

    ExpectAt(1, 3.5f, kWhite);
    ExpectAt(1, -3.5f, kWhite);
    // The upright quad reaches from x = -1 to 3 and from y = -4 to 4. Without the turn it would
    // reach from -3 to 5, and the two background points below would be white.
    ExpectAt(-0.5f, 0, kWhite);
    ExpectAt(3.5f, 0, kBackground);
    ExpectAt(-1.5f, 0, kBackground);
    const Bounds bounds = sprite->bounds();
    EXPECT_NEAR(bounds.center.x, 1, 1e-4);
    EXPECT_NEAR(bounds.center.y, 0, 1e-4);
    // Extents are half sizes: four wide and eight high give 2 and 4. They follow the turned quad,
    // not the picture as it was authored.
    EXPECT_NEAR(bounds.extents.x, 2, 1e-4);
    EXPECT_NEAR(bounds.extents.y, 4, 1e-4);
}

TEST_F(SpriteRenderingTest, AtlasRectAndPivotCutOutOnePart) {
    LoadScene("");
    // The lower-right quarter of the quarters, four units across, its lower-left corner on the object.
    AddSprite("Sprites/GreenQuarter.json", {0, 0, 0});
    harness.Step();
    // With the pivot at its lower-left corner the quad covers 0 to 4 on both axes, so the points
    // at 0.5 and 3.5 are inside and those at -0.5 are outside.
    ExpectAt(0.5f, 0.5f, kGreen);
    ExpectAt(3.5f, 3.5f, kGreen);
    ExpectAt(-0.5f, 0.5f, kBackground);
    ExpectAt(0.5f, -0.5f, kBackground);
}

TEST_F(SpriteRenderingTest, AlphaTintBlendsWithWhatIsBehind) {
    LoadScene("");
    SpriteRenderer* below = AddSprite("Sprites/White.json", {-1, 0, 0});
    below->SetColor(Color::blue());
    SpriteRenderer* above = AddSprite("Sprites/White.json", {1, 0, 0});
    above->SetColor({1, 0, 0, 0.5f});
    harness.Step();
    // Red at half strength gives about 128 and leaves about 127 of the blue below. The two overlap
    // from x = -1 to 1, and red is on top because it was made later.
    ExpectAt(0, 0, {128, 0, 127, 255});  // over blue
    ExpectAt(2.5f, 0, {128, 0, 0, 255}); // over the black background
    ExpectAt(-2.5f, 0, kBlue);
}

TEST_F(SpriteRenderingTest, DisabledRenderersAndInactiveObjectsAreNotDrawn) {
    LoadScene("");
    SpriteRenderer* sprite = AddSprite("Sprites/White.json", {0, 0, 0});
    sprite->SetEnabled(false);
    harness.Step();
    ExpectAt(0, 0, kBackground);
    // Switching it on again shows that the empty frame before came from the flag and not from a
    // sprite that could not be drawn.
    sprite->SetEnabled(true);
    harness.Step();
    ExpectAt(0, 0, kWhite);
    sprite->gameObject()->SetActive(false);
    harness.Step();
    ExpectAt(0, 0, kBackground);
}

TEST_F(SpriteRenderingTest, ScreenshotIsThePngOfTheLastFrame) {
    LoadScene("");
    AddSprite("Sprites/White.json", {2, 2, 0})->SetColor(Color::green());
    harness.Step();
    const std::filesystem::path file = content.root() / "shot.png";
    Result<void> saved = graphics->SaveScreenshot(file);
    ASSERT_TRUE(saved) << saved.error();

    Result<std::unique_ptr<Texture>> loaded = Texture::Load(file);
    ASSERT_TRUE(loaded) << loaded.error();
    EXPECT_EQ((*loaded)->width(), 100);
    EXPECT_EQ((*loaded)->height(), 100);
    // The loaded texture has not been drawn, so it still has its pixels; one read from a file
    // gives them up once it is uploaded.
    const SDL_Surface* pixels = (*loaded)->surface();
    // World (2, 2) is pixel (70, 70) from the lower left: row 29 from the top.
    Color32 seen;
    // Surface rows run from the top, while ReadPixel counts from the bottom: pixel row 70 of 100
    // is 99 - 70 = 29. The sprite covers pixels 50 to 90 both ways, so the point is well inside.
    std::memcpy(&seen, static_cast<const Uint8*>(pixels->pixels) + 29 * pixels->pitch + 70 * 4, 4);
    EXPECT_EQ(seen, kGreen);
}

TEST_F(SpriteRenderingTest, AWindowDrawsTheSameFrame) {
    // The dummy video driver has windows but no GPU, so this also takes the software fallback.
    Result<std::unique_ptr<RenderSystem>> window = RenderSystem::CreateWindowed("test", 100, 100);
    ASSERT_TRUE(window) << window.error();
    // Replaces the fixture's headless system. The constructor attached that one, so the new one
    // has to be attached again before a step draws into it.
    graphics = std::move(*window);
    graphics->Attach(harness.runtime());
    EXPECT_EQ(Screen::width(), graphics->target().width());
    LoadScene("");
    AddSprite("Sprites/White.json", {2, 2, 0})->SetColor(Color::green());
    harness.Step();

    const std::filesystem::path file = content.root() / "window.png";
    Result<void> saved = graphics->SaveScreenshot(file);
    ASSERT_TRUE(saved) << saved.error();
    Result<std::unique_ptr<Texture>> loaded = Texture::Load(file);
    ASSERT_TRUE(loaded) << loaded.error();
    const SDL_Surface* pixels = (*loaded)->surface();
    Color32 seen;
    std::memcpy(&seen, static_cast<const Uint8*>(pixels->pixels) + 29 * pixels->pitch + 70 * 4, 4);
    EXPECT_EQ(seen, kGreen);
}

TEST_F(SpriteRenderingTest, UnreadablePicturesReportTheFile) {
    content.Write("Pictures/broken.png", "not a picture at all");
    Result<Object*> broken = harness.runtime().assets().Load("Pictures/broken.png");
    ASSERT_FALSE(broken);
    EXPECT_THAT(broken.error(), HasSubstr("broken.png"));

    content.Write("Scenes/Missing.json", R"({"objects": [{"name": "Thing", "components": [
        {"type": "SpriteRenderer", "sprite": {"asset": "Pictures/missing.png"}}]}]})");
    Result<Scene*> scene = harness.LoadScene("Scenes/Missing.json");
    ASSERT_FALSE(scene);
    EXPECT_THAT(scene.error(), HasSubstr("Pictures/missing.png"));

    // Bytes from memory have no file, so the name passed along with them is what the message has
    // to show.
    const std::vector<std::uint8_t> garbage{1, 2, 3};
    Result<std::unique_ptr<Texture>> decoded = Texture::Decode(garbage, "Stamp/stamp.png");
    ASSERT_FALSE(decoded);
    EXPECT_THAT(decoded.error(), HasSubstr("Stamp/stamp.png"));

    content.Write("Sprites/Bare.json", R"({"type": "Sprite", "pixelsPerUnit": 1})");
    // A sprite without a texture is not refused: the load succeeds and the trouble goes to the log
    // as an error.
    ASSERT_TRUE(harness.runtime().assets().Load("Sprites/Bare.json"));
    EXPECT_TRUE(harness.logs().Contains(LogLevel::Error, "has no texture"));
}

TEST_F(SpriteRenderingTest, APictureIsTheSpriteOfItsWholeTexture) {
    Result<Object*> loaded = harness.runtime().assets().Load("Pictures/square.png");
    ASSERT_TRUE(loaded) << loaded.error();
    auto* sprite = dynamic_cast<Sprite*>(*loaded);
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->texture(), nullptr);
    EXPECT_EQ(sprite->texture()->width(), 400);
    EXPECT_EQ(sprite->textureRect(), (Rect{0, 0, 400, 400}));
    // A plain picture gets 100 pixels per unit and its pivot in the middle, so 400 pixels make
    // four units.
    EXPECT_EQ(sprite->size(), (Vector2{4, 4}));
    EXPECT_EQ(sprite->pivot, (Vector2{0.5f, 0.5f}));

    // Pictures decoded at run time (downloads) make their sprites the same way.
    Result<std::vector<std::uint8_t>> bytes = ReadAllBytes(content.root() / "Pictures/quarters.png");
    ASSERT_TRUE(bytes) << bytes.error();
    Result<std::unique_ptr<Texture>> decoded = Texture::Decode(*bytes, "quarters");
    ASSERT_TRUE(decoded) << decoded.error();
    // The empty rect stands for the whole texture. The sprite points at the decoded texture itself
    // and not at a copy, as the next check shows, and four pixels at 100 per unit make 0.04.
    Sprite* stamp = Sprite::Create(**decoded, {}, {0, 0});
    EXPECT_EQ(stamp->texture(), decoded->get());
    EXPECT_EQ(stamp->textureRect(), (Rect{0, 0, 4, 4}));
    EXPECT_EQ(stamp->size(), (Vector2{0.04f, 0.04f}));
}

TEST_F(SpriteRenderingTest, SpritesAtAFractionOfAPixelKeepTheirWidthInWholePixels) {
    LoadScene("");
    // Forty pixels across wherever it stands: no column lost to a copy scaled to 39.99 pixels.
    SpriteRenderer* sprite = AddSprite("Sprites/White.json", {0, 0, 0});
    for (const float x :
         {0.0f, -1.2452f, -0.9986f, -0.5465f, -0.1629f, -0.0122f, 0.035f, 1.0f / 3.0f, 0.77f}) {
        SCOPED_TRACE(x);
        sprite->transform()->SetPosition({x, 0.0f, 0});
        harness.Step();
        // Counts the white columns along row 50, which runs through the sprite's middle. At x =
        // 1/3 the edges fall at 33.33 and 73.33, and the count must still be exactly 40, neither
        // 39 nor 41. A pixel that cannot be read counts as not white.
        int white = 0;
        for (int column = 0; column < 100; ++column) {
            Result<Color32> pixel = graphics->target().ReadPixel(column, 50);
            white += pixel && Near(*pixel, kWhite) ? 1 : 0;
        }
        EXPECT_EQ(white, 40);
    }
}

TEST_F(SpriteRenderingTest, PicturesDrawnSmallerAreShrunkByAreaAveragingOnceTheirSizeHolds) {
    // Columns of black and white a pixel wide, drawn at half and at a quarter of their size: averaged, every
    // pixel is grey, where sampling one pixel of two would show stripes or a single colour.
    std::vector<Color32> stripes;
    // The width is even, so each row starts with black again and the alternating pixels line up as
    // columns.
    for (int pixel = 0; pixel < 40 * 40; ++pixel) {
        stripes.push_back(pixel % 2 == 0 ? kBackground : kWhite);
    }
    WritePicture(content.root() / "Pictures/stripes.png", 40, 40, stripes);
    // Forty pixels at 20 per unit are two units, or 20 screen pixels: half size. The scale of 0.5
    // below makes that 10, a quarter.
    content.Write("Sprites/Stripes.json",
                  R"({"type": "Sprite", "texture": {"asset": "Pictures/stripes.png"}, "pixelsPerUnit": 20})");
    LoadScene("");
    SpriteRenderer* sprite = AddSprite("Sprites/Stripes.json", {0, 0, 0});
    const Color32 grey{128, 128, 128, 255};
    for (const float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        sprite->transform()->SetLocalScale({scale, scale, 1});
        // More than one frame, because the averaged picture is used once the drawn size has stayed
        // the same, and the scale has just changed.
        harness.Step(3);
        // The points shrink with the sprite, whose half width is one unit times the scale, so they
        // stay inside it.
        for (const float x : {-0.75f * scale, -0.25f * scale, 0.25f * scale, 0.65f * scale}) {
            ExpectAt(x, 0.3f * scale, grey);
        }
    }
}

TEST_F(SpriteRenderingTest, NothingIsDrawnUnderAnOpaquePictureOverTheWholeFrameNorAtAlphaZero) {
    // The square is four hundred pixels at a hundred to the unit: forty by forty, over the whole frame when
    // made three times larger.
    LoadScene("");
    AddSprite("Sprites/Quarters.json", {0, 0, 0});
    SpriteRenderer* cover = AddSprite("Sprites/White.json", {0, 0, 0});
    // Four units times three is twelve, more than the ten units the frame shows, so the cover
    // reaches past each edge.
    cover->transform()->SetLocalScale({3, 3, 1});
    cover->SetColor(Color::green());
    cover->sortingOrder = 1;
    SpriteRenderer* invisible = AddSprite("Sprites/White.json", {0, 0, 0});
    // On top of everything but with alpha 0: it must neither add a draw call nor hide what lies
    // below it.
    invisible->SetColor(Color{1, 1, 1, 0});
    invisible->sortingOrder = 2;
    struct Case {
        const char* name;
        float coverAlpha;
        int drawCalls; // the background, the quarters, the cover
        Color32 seen;
    };
    // The opaque cover is drawn alone, as nothing under it can show. At half alpha the background
    // and the quarters are needed again, which makes three. The point read, (4.5, 4.5), is outside
    // the quarters, so it shows green over black: 128.
    for (const Case& test :
         {Case{"opaque", 1.0f, 1, kGreen}, Case{"see-through", 0.5f, 3, {0, 128, 0, 255}}}) {
        SCOPED_TRACE(test.name);
        cover->SetColor(Color{0, 1, 0, test.coverAlpha});
        harness.Step();
        EXPECT_EQ(graphics->drawCalls(), test.drawCalls);
        ExpectAt(4.5f, 4.5f, test.seen);
    }
}

TEST_F(SpriteRenderingTest, PicturesLargerThanTheLargestTextureAreDrawnInTilesThatMeet) {
    // Sixty by forty pixels, each its own colour changing a little from one to the next, a pixel to a
    // screen pixel.
    std::vector<Color32> mosaic;
    // The largest values are 59 * 4 = 236, 39 * 6 = 234 and 98 * 2 = 196, so none of them wraps
    // round in a byte.
    for (int row = 0; row < 40; ++row) {
        for (int column = 0; column < 60; ++column) {
            mosaic.push_back({static_cast<std::uint8_t>(column * 4), static_cast<std::uint8_t>(row * 6),
                              static_cast<std::uint8_t>((column + row) * 2), 255});
        }
    }
    WritePicture(content.root() / "Pictures/mosaic.png", 60, 40, mosaic);
    content.Write("Sprites/Mosaic.json",
                  R"({"type": "Sprite", "texture": {"asset": "Pictures/mosaic.png"}, "pixelsPerUnit": 10})");
    struct Case {
        const char* name;
        Vector3 position;
        float angle;
        float scale;
        // True where a picture pixel falls on a screen pixel, so the tiled frame must equal the
        // whole one exactly. Scaled or turned pictures are resampled, and there just seams and
        // gaps are looked for.
        bool exact;
    };
    const Case cases[] = {
        {"at its own size", {0, 0, 0}, 0, 1, true},
        {"half outside the frame", {3.5f, -2.5f, 0}, 0, 1, true},
        {"enlarged", {0.03f, 0.07f, 0}, 0, 1.37f, false},
        {"made smaller", {0, 0, 0}, 0, 0.61f, false},
        {"turned", {0, 0, 0}, 30, 1, false},
    };
    LoadScene("");
    SpriteRenderer* sprite = AddSprite("Sprites/Mosaic.json", {0, 0, 0});
    const Texture& picture = *sprite->sprite->texture();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        sprite->transform()->SetPosition(test.position);
        sprite->transform()->SetEulerAngles({0, 0, test.angle});
        sprite->transform()->SetLocalScale({test.scale, test.scale, 1});
        RenderTarget& target = graphics->target();
        // Zero lifts the limit, which the case before left at 16, so that the picture is first
        // drawn from a single texture to compare with.
        target.LimitTextureSize(0);
        harness.Step();
        const TestSupport::Frame whole = TestSupport::ReadFrame(target);
        EXPECT_NE(target.GpuTexture(picture), nullptr);
        // Tiles of 15 columns by 13 or 14 rows.
        target.LimitTextureSize(16);
        harness.Step();
        EXPECT_EQ(target.GpuTexture(picture), nullptr);
        // Four tiles across, 60 / 15, by three down, as 40 rows split into pieces of 13 or 14.
        EXPECT_EQ(target.GpuTiles(picture).size(), 12u);
        const TestSupport::Frame tiled = TestSupport::ReadFrame(target);
        if (test.exact) {
            EXPECT_TRUE(tiled.pixels == whole.pixels);
        }
        // Compared in both directions, with each frame taking its turn as the reference.
        EXPECT_EQ(TestSupport::FindSeamsAndGaps(whole, tiled), "");
        EXPECT_EQ(TestSupport::FindSeamsAndGaps(tiled, whole), "");
    }
}

TEST_F(SpriteRenderingTest, PicturesLetTheirPixelsGoOnceUploadedAndAreReadAgainAfterALostDevice) {
    LoadScene("");
    SpriteRenderer* sprite = AddSprite("Sprites/Quarters.json", {0, 0, 0});
    const Texture& picture = *sprite->sprite->texture();
    // Before the first frame the pixels are still in memory; the step below uploads them and lets
    // them go.
    ASSERT_NE(picture.surface(), nullptr);
    harness.Step();
    EXPECT_EQ(picture.surface(), nullptr);
    EXPECT_GT(graphics->target().textureBytes(), 0u);

    // Drops the uploaded textures as a lost device would. The picture has no pixels in memory by
    // now, so the next step has to read its file again, upload it and let the pixels go once more.
    graphics->target().ForgetGpuTextures();
    EXPECT_EQ(graphics->target().textureBytes(), 0u);
    harness.Step();
    EXPECT_EQ(picture.surface(), nullptr);
    ExpectAt(-1, -1, kRed);
    ExpectAt(1, -1, kGreen);
    ExpectAt(-1, 1, kBlue);
    ExpectAt(1, 1, kWhite);

    // Pictures made in memory have nothing to read again, and keep their pixels.
    SDL_Surface* made = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    Texture kept(made);
    // Asking for the GPU texture uploads the picture without a frame being drawn. The surface must
    // still be there afterwards, since there is no file to bring it back from.
    ASSERT_NE(graphics->target().GpuTexture(kept), nullptr);
    EXPECT_EQ(kept.surface(), made);
}

} // namespace
