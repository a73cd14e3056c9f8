/*
 * Checks where vertical and horizontal layout groups put their children, and how a content size
 * fitter follows a column that grows and shrinks. The tests build a scene as JSON text, load it,
 * step the harness so that layout runs, and then compare rectangles. A change to a loaded scene is
 * likewise followed by a step before the rectangles are read again.
 */
#include "UiFixture.hpp"

#include "engine/data/Instantiate.hpp"
#include "engine/data/TypeRegistry.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace {

// A canvas without a scaler: canvas units are pixels.
std::string PixelCanvas(const std::string& children) {
    return R"({"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
        "children": [)" +
           children + "]}";
}

// A 300 x 200 group with its lower-left corner at (100, 100) of an unscaled canvas, holding A (50 x 20),
// B (80 x 30) and C (60 x 40), each with the given extra components.
std::string GroupScene(const std::string& group, const std::string& a = "", const std::string& b = "",
                       const std::string& c = "") {
    // The child gets a size but no anchors, pivot or position, so the group places it, or the
    // defaults do when the group ignores it.
    const auto child = [](const std::string& name, int width, int height, const std::string& components) {
        return Element(name,
                       R"("sizeDelta": [)" + std::to_string(width) + ", " + std::to_string(height) + "]",
                       components);
    };
    // The zero pivot puts the group's local origin in its lower-left corner, so child positions
    // read later are distances from that corner.
    return PixelCanvas(
        Element("Group",
                R"("anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [300, 200],
                                  "anchoredPosition": [100, 100])",
                group, child("A", 50, 20, a) + "," + child("B", 80, 30, b) + "," + child("C", 60, 40, c)));
}

// Padding left 10, right 20, top 30, bottom 40 and spacing 5, plus the given settings.
std::string Group(const std::string& type, const std::string& settings) {
    // The settings must hold at least one field: the text before them ends in a comma, which an
    // empty string would leave dangling before the brace.
    return R"({"type": ")" + type +
           R"(", "padding": {"left": 10, "right": 20, "top": 30, "bottom": 40}, "spacing": 5, )" + settings +
           "}";
}

// Where a child's rectangle is inside the group: left edge, top edge, width, height.
struct Placed {
    // The top is the height of the upper edge above the group's bottom, not a depth below its top:
    // under 30 of padding in a group 200 high, the first child has top 170.
    float left, top, width, height;
};

class LayoutGroupTest : public UiFixture {
protected:
    // Adds the child's rectangle, which is relative to its own pivot, to the pivot's place in the
    // group, so the result holds for any pivot. A 50 x 20 child with a central pivot at (35, 160)
    // gives left 35 - 25 = 10 and top 160 + 10 = 170.
    Placed PlacedIn(const std::string& child) const {
        const RectTransform* rect = RectOf("Canvas/Group/" + child);
        const Rect area = rect->rect();
        const Vector3 at = rect->localPosition();
        return {at.x + area.xMin(), at.y + area.yMax(), area.width, area.height};
    }

    void ExpectPlaced(const std::string& child, Placed expected) const {
        const Placed seen = PlacedIn(child);
        EXPECT_NEAR(seen.left, expected.left, 0.01f) << child << " left";
        EXPECT_NEAR(seen.top, expected.top, 0.01f) << child << " top";
        EXPECT_NEAR(seen.width, expected.width, 0.01f) << child << " width";
        EXPECT_NEAR(seen.height, expected.height, 0.01f) << child << " height";
    }
};

TEST_F(LayoutGroupTest, ChildrenArePlacedBySettingsAndLayoutElements) {
    // With control and expansion both off, children keep their sizeDelta, and spare room can only
    // shift the whole block according to the alignment.
    const std::string fixed =
        R"("childControlWidth": false, "childControlHeight": false, "childForceExpandWidth": false,
           "childForceExpandHeight": false)";
    struct Case {
        const char* name;
        std::string group, a, b, c;
        Placed expectedA, expectedB, expectedC;
    };
    // Padding leaves 270 x 130. The centred column uses 100 of the 130, so it starts 15 lower, at
    // 155, and A's left is 10 + (270 - 50) / 2 = 120. The reversed row uses 200 of the 270, so C
    // starts at 80, B at 145 and A at 230. For the flexible shares, 130 less one gap and the
    // preferred 70 leaves 55, split 1 to 3: A gains 13.75 and C 41.25.
    const Case cases[] = {
        {"a column from the upper left",
         Group("VerticalLayoutGroup", fixed),
         "",
         "",
         "",
         {10, 170, 50, 20},
         {10, 145, 80, 30},
         {10, 110, 60, 40}},
        {"a column in the middle of the free space",
         Group("VerticalLayoutGroup", fixed + R"(, "childAlignment": "MiddleCenter")"),
         "",
         "",
         "",
         {120, 155, 50, 20},
         {105, 130, 80, 30},
         {115, 95, 60, 40}},
        {"a column that sizes its children and shares out the free height",
         Group("VerticalLayoutGroup", R"("childAlignment": "UpperLeft")"),
         "",
         "",
         "",
         {10, 170, 270, 40},
         {10, 125, 270, 40},
         {10, 80, 270, 40}},
        {"a reversed row at the lower right",
         Group("HorizontalLayoutGroup",
               fixed + R"(, "reverseArrangement": true, "childAlignment": "LowerRight")"),
         "",
         "",
         "",
         {230, 60, 50, 20},
         {145, 70, 80, 30},
         {80, 80, 60, 40}},
        {"flexible shares after preferred heights; an ignored child stays where it was put",
         Group("VerticalLayoutGroup", R"("childControlWidth": false, "childForceExpandWidth": false,
                                         "childForceExpandHeight": false)"),
         R"({"type": "LayoutElement", "preferredHeight": 20, "flexibleHeight": 1})",
         R"({"type": "LayoutElement", "ignoreLayout": true})",
         R"({"type": "LayoutElement", "minHeight": 30, "preferredHeight": 50, "flexibleHeight": 3})",
         {10, 170, 50, 33.75f},
         {110, 115, 80, 30},
         {10, 131.25f, 60, 91.25f}},
        {"short of room, each child shrinks the same way from preferred to minimum height",
         Group("VerticalLayoutGroup", R"("childControlWidth": false, "childForceExpandWidth": false,
                                         "childForceExpandHeight": false)"),
         R"({"type": "LayoutElement", "minHeight": 20, "preferredHeight": 120})",
         R"({"type": "LayoutElement", "minHeight": 10, "preferredHeight": 60})",
         R"({"type": "LayoutElement", "minHeight": 10, "preferredHeight": 20})",
         // 70 padding and 10 spacing leave 120 of the 200: halfway between the minimum 40 and preferred 200
         {10, 170, 50, 70},
         {10, 95, 80, 35},
         {10, 55, 60, 15}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        LoadObjects(GroupScene(test.group, test.a, test.b, test.c));
        harness.Step();
        ExpectPlaced("A", test.expectedA);
        ExpectPlaced("B", test.expectedB);
        ExpectPlaced("C", test.expectedC);
    }
}

TEST_F(LayoutGroupTest, TheLayoutFollowsChildrenThatComeGoOrChangeAndOnlyThem) {
    LoadObjects(
        GroupScene(Group("VerticalLayoutGroup", R"("childControlWidth": false, "childControlHeight": false,
        "childForceExpandWidth": false, "childForceExpandHeight": false)")));
    harness.Step();
    GameObject* b = Find("Canvas/Group/B");

    // An inactive child gives up both its height and its gap, so C moves up to 170 - 20 - 5 = 145.
    b->SetActive(false);
    harness.Step();
    ExpectPlaced("C", {10, 145, 60, 40});

    b->SetActive(true);
    // Two changes settle in one step: B is back in the column, and it starts at 170 - 40 - 5 = 125
    // because A is now 40 high.
    RectOf("Canvas/Group/A")->SetSizeDelta({50, 40});
    harness.Step();
    ExpectPlaced("B", {10, 125, 80, 30});
    ExpectPlaced("C", {10, 90, 60, 40});

    // Sibling order is the column order, so C takes the top and A follows at 170 - 40 - 5 = 125.
    RectOf("Canvas/Group/C")->SetAsFirstSibling();
    harness.Step();
    ExpectPlaced("C", {10, 170, 60, 40});
    ExpectPlaced("A", {10, 125, 50, 40});

    // The copy becomes the last child. The order is now C, A, B, D, with B at 80, so D's top is 80
    // - 30 - 5 = 45. The rename gives it a path distinct from B's.
    GameObject* added = Instantiate(*Find("Canvas/Group/B"), RectOf("Canvas/Group"));
    added->SetName("D");
    harness.Step();
    ExpectPlaced("D", {10, 45, 80, 30});

    // Nothing the layout reads changed: a child moved by hand stays where it was put.
    RectOf("Canvas/Group/A")->SetAnchoredPosition({200, -20});
    harness.Step(2);
    EXPECT_EQ(RectOf("Canvas/Group/A")->anchoredPosition(), (Vector2{200, -20}));

    // The field is assigned directly, so SetDirty asks for the new layout. Without the gap A's top
    // is 170 - 40 = 130, and the position set by hand above gives way to the column's left edge
    // again.
    Get<VerticalLayoutGroup>("Canvas/Group")->spacing = 0;
    Get<VerticalLayoutGroup>("Canvas/Group")->SetDirty();
    harness.Step();
    ExpectPlaced("A", {10, 130, 50, 40});
}

TEST_F(LayoutGroupTest, AContentSizeFitterGrowsAndShrinksWithTheColumn) {
    // Cards 100 high (40 at least): 5 + 5 padding and 10 between.
    struct Case {
        // The mode picks which card height counts. Three preferred heights give 300 + 20 + 10 =
        // 330, three minimum heights 120 + 20 + 10 = 150; a fourth card adds its height and one
        // more gap.
        const char* fit;
        float threeCards, fourCards;
    };
    for (const Case& test : {Case{"PreferredSize", 330, 440}, Case{"MinSize", 150, 200}}) {
        SCOPED_TRACE(test.fit);
        std::string cards;
        for (const char* name : {"Card0", "Card1", "Card2"}) {
            cards += std::string(cards.empty() ? "" : ",") +
                     Element(name, R"("sizeDelta": [100, 100])",
                             R"({"type": "LayoutElement", "minHeight": 40, "preferredHeight": 100})");
        }
        const std::string fitter =
            R"({"type": "ContentSizeFitter", "verticalFit": ")" + std::string(test.fit) + R"("})";
        // The list hangs from the canvas's top edge and stretches across it. Its own height starts
        // at 0, so any height seen below comes from the fitter.
        LoadObjects(PixelCanvas(Element(
            "List", R"("anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0])",
            R"({"type": "VerticalLayoutGroup", "padding": {"top": 5, "bottom": 5}, "spacing": 10,
                                            "childForceExpandHeight": false}, )" +
                fitter,
            cards)));
        harness.Step();
        RectTransform* list = RectOf("Canvas/List");
        EXPECT_FLOAT_EQ(list->rect().height, test.threeCards);
        EXPECT_FLOAT_EQ(list->rect().width, 1280) << "the unfitted width still follows the anchors";

        GameObject* fourth = Instantiate(*Find("Canvas/List/Card0"), list);
        harness.Step();
        EXPECT_FLOAT_EQ(list->rect().height, test.fourCards);

        // Deactivating is enough to shrink the list, without destroying the card.
        fourth->SetActive(false);
        harness.Step();
        EXPECT_FLOAT_EQ(list->rect().height, test.threeCards);
    }
}

} // namespace
