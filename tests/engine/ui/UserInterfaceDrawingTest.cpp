/*
 * Draws small canvases into a 100 x 100 headless frame and checks the pixels that come out. The
 * fixture attaches a render system to the harness's runtime, so the frame that LoadObjects steps
 * is drawn and can be read back through At. Scenes are put together as JSON by Canvas and Box,
 * whose coordinates are the frame's own pixels. The tests cover sorting, fills and group alpha,
 * when a text's picture is drawn again, and texts sharing one page. Changes made after loading
 * reach the frame only with another harness step.
 */
#include "UiFixture.hpp"

#include "engine/render/RenderSystem.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Text.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace Engine;

namespace {

// A 100 x 100 off-screen frame; a canvas without a scaler lays out in its pixels.
class UserInterfaceDrawingTest : public UiFixture {
protected:
    // The base fixture is built first, so the harness exists by now. Attaching here, before any
    // LoadObjects, lets the first frame of each scene reach the target.
    UserInterfaceDrawingTest() {
        Result<std::unique_ptr<RenderSystem>> made = RenderSystem::CreateHeadless(100, 100);
        EXPECT_TRUE(made) << (made ? "" : made.error());
        graphics = std::move(*made);
        graphics->Attach(harness.runtime());
    }

    // y counts from the bottom, as in Box: the probe at (60, 80) falls in the green box, whose
    // rows run from 70 to 89. A failed read is reported and yields a default colour, so the
    // caller's loop goes on.
    Color32 At(int x, int y) const {
        Result<Color32> pixel = graphics->target().ReadPixel(x, y);
        EXPECT_TRUE(pixel) << (pixel ? "" : pixel.error());
        return pixel ? *pixel : Color32{};
    }

    static std::string Canvas(const std::string& name, int sortingOrder, const std::string& children) {
        return R"({"name": ")" + name + R"(", "transform": {"type": "RectTransform"},
            "components": [{"type": "Canvas", "sortingOrder": )" +
               std::to_string(sortingOrder) + R"(}], "children": [)" + children + "]}";
    }

    // Lower-left anchored and pivoted, so the position is the lower-left pixel.
    static std::string Box(const std::string& name, int x, int y, int width, int height,
                           const std::string& components, const std::string& children = "") {
        // With both anchors and the pivot at the parent's lower-left corner, sizeDelta is the full
        // size and anchoredPosition the corner: x 30 and width 20 cover columns 30 to 49.
        return Element(name,
                       R"("anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [)" +
                           std::to_string(width) + ", " + std::to_string(height) +
                           R"(], "anchoredPosition": [)" + std::to_string(x) + ", " + std::to_string(y) + "]",
                       components, children);
    }

    // As a member of the derived class it is destroyed before the base's harness, whose runtime it
    // is attached to.
    std::unique_ptr<RenderSystem> graphics;
};

// Allows 3 steps a channel for rounding: half of 255 is 127.5, which may come out as 127 or 128.
// Alpha is not compared.
bool Near(Color32 a, Color32 b) {
    const auto close = [](int x, int y) { return std::abs(x - y) <= 3; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

TEST_F(UserInterfaceDrawingTest, ImagesDrawTheirColourWhereTheirRectanglesAreAfterTheWorld) {
    // The front canvas comes first in the scene but sorts above the other.
    LoadObjects(
        Canvas("Front", 1, Box("Blue", 30, 30, 20, 20, R"({"type": "Image", "color": [0, 0, 1, 1]})")) + "," +
        Canvas(
            "Back", 0,
            Box("Red", 10, 10, 40, 40, R"({"type": "Image", "color": [1, 0, 0, 1]})") + "," +
                Box("HalfGreen", 50, 70, 40, 20,
                    R"({"type": "Image", "color": [0, 1, 0, 1], "imageType": "Filled", "fillAmount": 0.5})") +
                "," +
                Box("Faded", 60, 10, 30, 30, R"({"type": "CanvasGroup", "alpha": 0.5})",
                    Element("White", R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0])",
                            R"({"type": "Image"})"))));

    struct Probe {
        const char* what;
        int x, y;
        Color32 expected;
    };
    // Red covers 10 to 49 both ways and blue 30 to 49, so at (35, 35) the sorting order decides.
    // Green spans columns 50 to 89 and is half filled, up to 69: 60 is lit and 80 is not. The
    // white image has no alpha of its own; its parent's group halves it over black.
    const Probe probes[] = {
        {"red image", 20, 20, {255, 0, 0, 255}},
        {"blue image on the higher canvas", 35, 35, {0, 0, 255, 255}},
        {"filled half of the green image", 60, 80, {0, 255, 0, 255}},
        {"empty half of the green image", 80, 80, {0, 0, 0, 255}},
        {"white image at half alpha", 75, 25, {128, 128, 128, 255}},
        {"nothing", 5, 5, {0, 0, 0, 255}},
    };
    for (const Probe& probe : probes) {
        const Color32 seen = At(probe.x, probe.y);
        EXPECT_TRUE(Near(seen, probe.expected))
            << probe.what << ": (" << int(seen.r) << ", " << int(seen.g) << ", " << int(seen.b) << ")";
    }
}

TEST_F(UserInterfaceDrawingTest, TextIsDrawnOnceIntoAPictureAndAgainOnlyWhenItsWordsChange) {
    LoadObjects(
        Canvas("Canvas", 0,
               Box("Label", 0, 0, 100, 100,
                   R"({"type": "Text", "text": "Hello", "fontSize": 30, "alignment": "MiddleCenter"})")));
    auto* label = Get<Text>("Canvas/Label");
    const Texture* picture = label->mainTexture();
    ASSERT_NE(picture, nullptr);
    // Kept as a plain number, because the label's region is replaced once its words change.
    const int oneLine = label->picture().area().h;
    EXPECT_GT(label->picture().area().w, 30);
    EXPECT_GT(oneLine, 10);
    EXPECT_TRUE(harness.logs().Contains("DejaVuSans")) << "the fallback to the system font is logged";

    int lit = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            lit += At(x, y).r > 128 ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 20) << "the text shows in the frame";

    // The revision rises whenever the texture's pixels change, so an equal value after the step
    // shows that the new colour did not draw the letters again.
    const std::uint32_t revision = picture->revision();
    label->SetColor(Color::red());
    harness.Step();
    EXPECT_EQ(picture->revision(), revision) << "a colour change only tints";
    label->SetText("Hello again");
    // No frame has run since SetText, so asking for the texture must itself be enough to get the
    // picture of the new words.
    ASSERT_NE(label->mainTexture(), nullptr);
    EXPECT_GT(label->picture().area().h, oneLine) << "wrapped at the rectangle's width";
}

TEST_F(UserInterfaceDrawingTest, TextsShareAPictureAndDrawAsEachDoesAlone) {
    struct Label {
        const char* name;
        int y;
        const char* text;
    };
    // Each box is 33 high, so the labels take rows 0 to 32, 34 to 66 and 67 to 99 and never
    // overlap.
    const Label labels[] = {{"Low", 0, "Hi"}, {"Middle", 34, "there"}, {"High", 67, "you"}};
    const auto box = [](const Label& label) {
        return Box(label.name, 0, label.y, 100, 33,
                   std::string(R"({"type": "Text", "fontSize": 24, "alignment": "MiddleCenter", "text": ")") +
                       label.text + R"("})");
    };
    // Pixels are stored row by row from y = 0, so (x, y) is at y * 100 + x: (5, 34) is entry 3405.
    const auto frame = [this] {
        std::vector<Color32> pixels;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                pixels.push_back(At(x, y));
            }
        }
        return pixels;
    };
    LoadObjects(Canvas("Canvas", 0, box(labels[0]) + "," + box(labels[1]) + "," + box(labels[2])));
    const Texture* page = Get<Text>("Canvas/Low")->mainTexture();
    ASSERT_NE(page, nullptr);
    // Taken now, as the loop below replaces this scene with one label at a time.
    const std::vector<Color32> together = frame();
    for (const Label& label : labels) {
        EXPECT_EQ(Get<Text>(std::string("Canvas/") + label.name)->mainTexture(), page) << label.name;
    }
    // A target that lost its GPU copies uploads the page again from the pixels it keeps.
    graphics->target().ForgetGpuTextures();
    // Nothing in the scene has changed, so the redraw is requested explicitly before the step.
    graphics->Redraw();
    harness.Step();
    // Compared exactly, and as a bool, so a failure prints the message instead of ten thousand
    // pixels.
    EXPECT_TRUE(frame() == together) << "drawn the same after the GPU copies were lost";
    for (const Label& label : labels) {
        LoadObjects(Canvas("Canvas", 0, box(label)));
        const std::vector<Color32> alone = frame();
        int lit = 0;
        int differ = 0;
        // Only the label's own rows are compared, since the other labels are absent from the frame
        // where it is alone.
        for (int y = label.y; y < label.y + 33; ++y) {
            for (int x = 0; x < 100; ++x) {
                const Color32 a = together[static_cast<std::size_t>(y * 100 + x)];
                const Color32 b = alone[static_cast<std::size_t>(y * 100 + x)];
                lit += b.r > 128 ? 1 : 0;
                differ += a.r != b.r || a.g != b.g || a.b != b.b ? 1 : 0;
            }
        }
        // Guards the comparison: two blank bands would also be equal.
        EXPECT_GT(lit, 20) << label.name << " shows";
        EXPECT_EQ(differ, 0) << label.name << " draws the same beside the others";
    }
}

} // namespace
