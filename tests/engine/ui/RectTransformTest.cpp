/*
 * Checks the geometry of RectTransform under a scaled canvas: how anchors, pivot, size and
 * position yield world corners, how a screen resize changes them, and how the setters keep the
 * related values in step. The scenes use a 1920 x 1080 reference on a 1280 x 720 screen, so sizes
 * are compared in canvas units and corners in pixels, 2/3 as large. The scale formula is also
 * tested by itself on a CanvasScaler outside any scene.
 */
#include "UiFixture.hpp"

#include "engine/render/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// One element and where it should land. The layout is the JSON text of its transform fields; size
// and lowerLeft are in different units, so the upper-right pixel is lowerLeft + size x kScale.
struct LayoutCase {
    const char* name;
    const char* layout;
    Vector2 size;      // canvas units
    Vector2 lowerLeft; // screen pixels at 1280 x 720 (scale 2/3)
};

// The lower-left and upper-right world corners, which under an overlay canvas are screen pixels.
void ExpectCorners(const RectTransform& area, Vector2 lowerLeft, Vector2 upperRight, const char* name) {
    // The corners run round the rectangle from the lower left, so index 0 and its opposite, index
    // 2, fix an upright rectangle.
    Vector3 corners[4];
    area.GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, lowerLeft.x, 0.01f) << name;
    EXPECT_NEAR(corners[0].y, lowerLeft.y, 0.01f) << name;
    EXPECT_NEAR(corners[2].x, upperRight.x, 0.01f) << name;
    EXPECT_NEAR(corners[2].y, upperRight.y, 0.01f) << name;
}

// Both ratios agree, 1280 / 1920 and 720 / 1080, so the scale doesn't depend on how the scaler
// weighs width against height.
constexpr float kScale = 2.0f / 3.0f;

// Other tests pick entries by index: 1 for TopRight, 2 for LowerLeftPivot and 3 for StretchBoth,
// so the order must stay. On a stretched axis sizeDelta is added to the parent's size:
// StretchAlongBottom is 1920 - 40 = 1880 wide, its centre is at 960 + 10 = 970, and its left edge
// is at 970 - 940 = 30. TopRight's left edge is 1920 - 30 - 300 = 1590.
const LayoutCase kCases[] = {
    {"Centre", R"("sizeDelta": [200, 100])", {200, 100}, {640 - 100 * kScale, 360 - 50 * kScale}},
    {"TopRight",
     R"("anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "sizeDelta": [300, 150],
        "anchoredPosition": [-30, -60])",
     {300, 150},
     {1590 * kScale, 870 * kScale}},
    {"LowerLeftPivot",
     R"("anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [100, 100],
        "anchoredPosition": [60, 90])",
     {100, 100},
     {60 * kScale, 90 * kScale}},
    {"StretchBoth",
     R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-100, -50])",
     {1820, 1030},
     {50 * kScale, 25 * kScale}},
    {"StretchAlongBottom",
     R"("anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [-40, 120],
        "anchoredPosition": [10, 30])",
     {1880, 120},
     {30 * kScale, 30 * kScale}},
};

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceElementsUnderAScaledCanvas) {
    std::string children;
    for (const LayoutCase& layout : kCases) {
        // All the cases share one canvas. Each is a separate child named after its case, which is
        // how the loop below finds it.
        children += (children.empty() ? "" : ",") + Element(layout.name, layout.layout, "");
    }
    // A stretched child of the top-right element fills it exactly.
    children +=
        "," +
        Element("Nested", R"("anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
        "sizeDelta": [300, 150], "anchoredPosition": [-30, -60])",
                "", Element("Fill", R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0])", ""));
    LoadObjects(ScaledCanvas("Canvas", children));

    EXPECT_NEAR(Get<Canvas>("Canvas")->scaleFactor(), kScale, 1e-5f);
    const Rect canvasRect = RectOf("Canvas")->rect();
    EXPECT_NEAR(canvasRect.width, 1920, 0.01f);
    EXPECT_NEAR(canvasRect.height, 1080, 0.01f);
    ExpectCorners(*RectOf("Canvas"), {0, 0}, {1280, 720}, "Canvas");

    for (const LayoutCase& layout : kCases) {
        const RectTransform* area = RectOf(std::string("Canvas/") + layout.name);
        ASSERT_NE(area, nullptr) << layout.name;
        EXPECT_NEAR(area->rect().width, layout.size.x, 0.01f) << layout.name;
        EXPECT_NEAR(area->rect().height, layout.size.y, 0.01f) << layout.name;
        ExpectCorners(*area, layout.lowerLeft, layout.lowerLeft + layout.size * kScale, layout.name);
    }
    // Nested repeats the TopRight layout, so the child that fills it must have the corners of
    // entry 1.
    ExpectCorners(*RectOf("Canvas/Nested/Fill"), kCases[1].lowerLeft,
                  kCases[1].lowerLeft + kCases[1].size * kScale, "Fill");
}

TEST_F(RectTransformTest, AScreenResizeLaysTheCanvasOutAgain) {
    LoadObjects(ScaledCanvas("Canvas", Element("TopRight", kCases[1].layout, "") + "," +
                                           Element("StretchBoth", kCases[3].layout, "")));
    // The canvas is loaded at the smaller screen size first. The resize takes the scale to 1, so
    // pixels now equal canvas units: TopRight spans 1590 to 1890 across and 870 to 1020 up.
    Screen::SetSize(1920, 1080);
    harness.Step();

    EXPECT_NEAR(Get<Canvas>("Canvas")->scaleFactor(), 1.0f, 1e-5f);
    ExpectCorners(*RectOf("Canvas/TopRight"), {1590, 870}, {1890, 1020}, "TopRight");
    ExpectCorners(*RectOf("Canvas/StretchBoth"), {50, 25}, {1870, 1055}, "StretchBoth");
}

TEST_F(RectTransformTest, OffsetsPositionAndParentingKeepAnchoredValuesConsistent) {
    LoadObjects(ScaledCanvas("Canvas", Element("Panel", R"("anchorMin": [0, 0], "anchorMax": [1, 1])", "") +
                                           "," + Element("Corner", kCases[2].layout, "")));
    RectTransform* panel = RectOf("Canvas/Panel");
    // Offsets are the distances of the lower-left and upper-right corners from their anchors. With
    // the anchors on the canvas corners, the width is 1920 - 10 - 30 = 1880 and the height 1080 -
    // 20 - 40 = 1020.
    panel->SetOffsetMin({10, 20});
    panel->SetOffsetMax({-30, -40});
    EXPECT_EQ(panel->rect().size(), (Vector2{1880, 1020}));
    ExpectCorners(*panel, Vector2{10, 20} * kScale, Vector2{1890, 1040} * kScale, "Panel");
    EXPECT_EQ(panel->offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(panel->offsetMax(), (Vector2{-30, -40}));

    // The anchors stay stretched, so a width of 500 has to be stored as a difference from the
    // parent's width: 500 - 1920 = -1420.
    panel->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    EXPECT_FLOAT_EQ(panel->rect().width, 500);
    EXPECT_FLOAT_EQ(panel->sizeDelta().x, 500 - 1920);

    // Code that moves an element by its local position moves its anchored position with it.
    RectTransform* corner = RectOf("Canvas/Corner");
    const Vector3 before = corner->localPosition();
    // Corner was loaded at (60, 90), so a move by (5, -7) gives (65, 83).
    corner->SetLocalPosition(before + Vector3{5, -7, 0});
    EXPECT_EQ(corner->anchoredPosition(), (Vector2{65, 83}));

    // Moved under the panel keeping its local values, it keeps its place relative to the panel's corner.
    corner->SetParent(panel, false);
    EXPECT_EQ(corner->anchoredPosition(), (Vector2{65, 83}));
    Vector3 corners[4];
    corner->GetLocalCorners(corners);
    // Local position plus a local corner is that corner in the panel's space, which has its origin
    // at the panel's pivot. That is why it is compared with xMin and yMin, not with zero.
    const Vector3 lowerLeftInPanel = corner->localPosition() + corners[0];
    EXPECT_NEAR(lowerLeftInPanel.x, panel->rect().xMin() + 65, 0.01f);
    EXPECT_NEAR(lowerLeftInPanel.y, panel->rect().yMin() + 83, 0.01f);
}

// The ratios to the reference are 0.667 for width and 0.948 for height. A match of 0 takes the
// first, 1 takes the second, and 0.5 gives about 0.795, where a plain average would give 0.807.
TEST(CanvasScalerTest, ScaleWithScreenSizeBlendsWidthAndHeightLogarithmically) {
    struct Case {
        CanvasScaler::ScaleMode mode;
        Vector2 screen;
        float match;
        float expected;
    };
    const Case cases[] = {
        {CanvasScaler::ScaleMode::ScaleWithScreenSize, {1280, 720}, 0.5f, 2.0f / 3.0f},
        {CanvasScaler::ScaleMode::ScaleWithScreenSize, {1280, 1024}, 0.0f, 1280.0f / 1920.0f},
        {CanvasScaler::ScaleMode::ScaleWithScreenSize, {1280, 1024}, 1.0f, 1024.0f / 1080.0f},
        // The geometric mean of the two, not their average.
        {CanvasScaler::ScaleMode::ScaleWithScreenSize,
         {1280, 1024},
         0.5f,
         std::sqrt(1280.0f / 1920.0f * 1024.0f / 1080.0f)},
        {CanvasScaler::ScaleMode::ConstantPixelSize, {1280, 1024}, 0.5f, 2.0f},
    };
    for (const Case& test : cases) {
        CanvasScaler scaler;
        scaler.uiScaleMode = test.mode;
        // Set for all cases, but only ConstantPixelSize returns it; the other cases would fail if
        // it leaked into their result.
        scaler.scaleFactor = 2.0f;
        scaler.referenceResolution = {1920, 1080};
        scaler.matchWidthOrHeight = test.match;
        EXPECT_NEAR(scaler.ScaleFactorFor(test.screen), test.expected, 1e-5f)
            << test.screen.x << "x" << test.screen.y << " match " << test.match;
    }
}

} // namespace
