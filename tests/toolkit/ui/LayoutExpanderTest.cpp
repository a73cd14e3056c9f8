/*
 * Checks components that size a list to its children and one that deals pictures from a pool into
 * image slots. Each fixture writes a scene as JSON into a temporary content folder, loads it into
 * its own engine and steps some frames, so the components are set up by the scene loader as well
 * as run. The tests then read the result from the live scene: a rectangle's size, or the pool
 * index behind each slot's sprite. Later changes to the scene need further steps before the
 * watching expanders can follow them, whereas the picture switches show at once.
 */
#include "toolkit/ui/LayoutExpander.hpp"
#include "toolkit/ui/ImageSwitcher.hpp"
#include "toolkit/ui/VerticalLayoutExpand.hpp"

#include "support/TempContent.hpp"

#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/RectTransform.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using Brambleton::Tools::LayoutExpander;
using Brambleton::Tools::VerticalLayoutExpand;

namespace {

// Builds the JSON of one child, without a comma around it, as Load joins the pieces. The length is
// used for both width and height, so the same helper serves columns and rows.
std::string Child(int index, float length, bool active = true) {
    return R"({"name": "Item)" + std::to_string(index) + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "transform": {"type": "RectTransform", "sizeDelta": [)" + std::to_string(length) + ", " +
           std::to_string(length) + "]}}";
}

class LayoutExpanderTest : public ::testing::Test {
protected:
    // A list under a canvas: the group with its settings, the expander, and the children.
    void Load(const std::string& group, const std::string& expander,
              const std::vector<std::string>& children) {
        std::string list;
        for (const std::string& child : children) {
            list += (list.empty() ? "" : ",") + child;
        }
        // The list starts at 300 by 200, which no size case expects along its own axis. An
        // expander that does nothing is therefore noticed, and the size across can be checked
        // against the starting value.
        content.Write("Scenes/List.json",
                      R"({"objects": [{"name": "Canvas", "transform": {"type": "RectTransform"},
            "components": [{"type": "Canvas"}], "children": [{"name": "List",
            "transform": {"type": "RectTransform", "sizeDelta": [300, 200]},
            "components": [)" +
                          group + "," + expander + R"(], "children": [)" + list + "]}]}]}");
        // ASSERT macros return from the function they stand in without a value, so this helper has
        // to be void.
        ASSERT_TRUE(harness.LoadScene("Scenes/List.json"));
        // Tests read sizes straight after Load, so the frames in which the layout settles are run
        // here.
        harness.Step(2);
    }

    // Looks for the base class of both group kinds, so it finds a column or a row. It relies on
    // the scene holding one such group, and on Load having succeeded, since the pointer is used
    // unchecked.
    static Engine::RectTransform& List() {
        const auto* group =
            Engine::SceneManager::Current().FindObjectOfType<Engine::HorizontalOrVerticalLayoutGroup>();
        return *group->rectTransform();
    }

    // The folder must be declared before the engine: the engine's options take its root, and
    // members are destroyed in reverse, so the engine is gone before the folder is.
    TestSupport::TempContent content;
    Engine::Harness harness{Engine::RuntimeOptions{.content = content.root()}};
};

// One row of the size table. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores. The vertical flag picks the axis compared with the
// expected length; the other axis must keep its starting size.
struct SizeCase {
    const char* name;
    std::string group;
    std::string expander;
    std::vector<std::string> children;
    bool vertical;
    float expected;
};

class LayoutExpanderSizeTest : public LayoutExpanderTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(LayoutExpanderSizeTest, TheListIsAsLongAsItsChildren) {
    const SizeCase& given = GetParam();
    Load(given.group, given.expander, given.children);
    const Engine::Rect rect = List().rect();
    EXPECT_FLOAT_EQ(given.vertical ? rect.height : rect.width, given.expected);
    // The other axis is left alone.
    EXPECT_FLOAT_EQ(given.vertical ? rect.width : rect.height, given.vertical ? 300 : 200);
}

// The control and expand flags are off so that the group leaves the children at their own sizes.
// The padding alone makes 10 + 20 = 30, the length of an empty column.
const std::string kColumn =
    R"({"type": "VerticalLayoutGroup", "padding": {"top": 10, "bottom": 20}, "spacing": 5,
    "childControlWidth": false, "childControlHeight": false, "childForceExpandWidth": false, "childForceExpandHeight": false})";
// Here the group controls the children's height. With an itemSize of 50 the children's own 100
// must not count: three children, one of them inactive, come to 140 and not 240.
const std::string kFixedColumn =
    R"({"type": "VerticalLayoutGroup", "padding": {"top": 10, "bottom": 20}, "spacing": 5,
    "childControlHeight": true, "childForceExpandHeight": false})";
// The half unit of spacing, together with a child of 40.7, gives the sum a fraction: 83.2, which
// has to come out as 83.
const std::string kRow =
    R"({"type": "HorizontalLayoutGroup", "padding": {"left": 4, "right": 6}, "spacing": 2.5,
    "childControlWidth": false, "childControlHeight": false, "childForceExpandWidth": false, "childForceExpandHeight": false})";

// The last argument turns each case's name into the test's suffix, so a failure reads "Column"
// rather than an index. The case without children guards the spacing between items: counting one
// gap fewer than there are children would give -1 gaps and 25 instead of 30.
INSTANTIATE_TEST_SUITE_P(
    Sizes, LayoutExpanderSizeTest,
    ::testing::Values(
        // 10 + 20 + 5 x 2 + 3 x 100
        SizeCase{"Column",
                 kColumn,
                 R"({"type": "LayoutExpander"})",
                 {Child(0, 100), Child(1, 100), Child(2, 100)},
                 true,
                 340},
        // An inactive child adds no item but its spacing counts: 10 + 20 + 5 x 2 + 2 x 50
        SizeCase{"FixedItemsSkipInactiveOnes",
                 kFixedColumn,
                 R"({"type": "LayoutExpander", "itemSize": 50})",
                 {Child(0, 100), Child(1, 100, false), Child(2, 100)},
                 true,
                 140},
        // 4 + 6 + 2.5 + 30 + 40.7, cut to a whole number
        SizeCase{"RowCutToAWholeNumber",
                 kRow,
                 R"({"type": "LayoutExpander"})",
                 {Child(0, 30), Child(1, 40.7f)},
                 false,
                 83},
        SizeCase{"NoChildren", kColumn, R"({"type": "LayoutExpander"})", {}, true, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutExpanderTest, AWatchingExpanderFollowsTheNumberOfChildren) {
    Load(kColumn, R"({"type": "LayoutExpander", "autoUpdate": true})", {Child(0, 100)});
    // One child has no gap: 10 + 20 + 100.
    EXPECT_FLOAT_EQ(List().rect().height, 130);
    Engine::GameObject* added = Engine::GameObject::Create("Added");
    added->transform()->SetParent(&List(), false);
    harness.Step(2);
    // The new child is a plain transform: it adds its spacing only.
    EXPECT_FLOAT_EQ(List().rect().height, 135);
    // The watched count takes in the plain child too, although that child adds no length of its
    // own.
    EXPECT_EQ(List().GetComponent<LayoutExpander>()->watch.count, 2);
}

// Disabling stops the watching routine; enabling again must start a new one rather than count it running.
TEST_F(LayoutExpanderTest, AnExpanderEnabledAgainStillFollowsTheNumberOfChildren) {
    Load(kColumn, R"({"type": "VerticalLayoutExpand"})", {Child(0, 100)});
    auto* expand = List().GetComponent<VerticalLayoutExpand>();
    // Nothing is stepped between the two calls, so the routine has no frame in which to notice
    // that it was disabled.
    expand->SetEnabled(false);
    expand->SetEnabled(true);
    // These frames let the restarted routine run while there is still one child, so that the child
    // added next is a change for it to see.
    harness.Step(2);
    Engine::GameObject* added = Engine::GameObject::Create("Added");
    added->transform()->SetParent(&List(), false);
    harness.Step(2);
    // 10 + 20 + 5 + 100, the new plain child adding its spacing only.
    EXPECT_FLOAT_EQ(expand->size, 135);
}

// An expander beside a layout group on an object with a plain transform has nothing to size: it says so.
TEST_F(LayoutExpanderTest, APlainTransformIsAClearErrorNotACrash) {
    // The words go into the JSON as bare booleans. Both are tried because the error has to appear
    // whether or not the expander watches its children.
    for (const char* autoUpdate : {"false", "true"}) {
        SCOPED_TRACE(autoUpdate);
        // The object is given no "transform" member, which is what leaves it with a plain
        // transform. It still has a layout group and a child, so the transform is all that is
        // missing.
        content.Write("Scenes/Plain.json", R"({"objects": [{"name": "Plain", "components": [)" + kColumn +
                                               R"(, {"type": "LayoutExpander", "autoUpdate": )" + autoUpdate +
                                               R"(}], "children": [)" + Child(0, 100) + "]}]}");
        ASSERT_TRUE(harness.LoadScene("Scenes/Plain.json"));
        harness.Step(3);
        EXPECT_TRUE(harness.logs().Contains(Engine::LogLevel::Error, "LayoutExpander on 'Plain': the object "
                                                                     "has a plain transform"));
    }
}

TEST_F(LayoutExpanderTest, TheVerticalExpandFitsItsColumnWithinAFrameOrTwo) {
    Load(kColumn, R"({"type": "VerticalLayoutExpand"})", {Child(0, 100), Child(1, 60)});
    const auto* expand = List().GetComponent<VerticalLayoutExpand>();
    // 10 + 20 + 5 + 100 + 60. Unlike LayoutExpander, this component also changes the other axis:
    // the width loaded as 300 is expected to be 0 below.
    EXPECT_FLOAT_EQ(expand->size, 195);
    EXPECT_EQ(List().sizeDelta(), (Engine::Vector2{0, 195}));
}

// Four parent_path() calls lead from this file to the folder that holds both tests and content.
// Binary mode keeps the PNG bytes from being changed by newline translation. A picture that cannot
// be opened gives an empty string rather than an error here.
std::string PictureBytes() {
    const std::filesystem::path picture =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "content" /
        "Pictures" / "Common" / "TouchSparkle.png";
    std::ifstream file(picture, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// A pool of five pictures P0..P4 and three image slots.
class ImageSwitcherTest : public ::testing::Test {
protected:
    void Load(const std::string& mode, int pictures = 5, int targets = 3) {
        const std::string bytes = PictureBytes();
        std::string pool;
        std::string slots;
        std::string images;
        for (int index = 0; index < pictures; ++index) {
            // Every picture has the same bytes under its own name. That is enough, because the
            // tests compare sprites by pointer and never look at pixels.
            content.Write("Pictures/P" + std::to_string(index) + ".png", bytes);
            pool += std::string(index > 0 ? "," : "") + R"({"asset": "Pictures/P)" + std::to_string(index) +
                    R"(.png"})";
        }
        for (int index = 0; index < targets; ++index) {
            const std::string name = "Slot" + std::to_string(index);
            slots += std::string(index > 0 ? "," : "") + R"({"name": ")" + name +
                     R"(", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]})";
            images += std::string(index > 0 ? "," : "") + R"("Canvas/)" + name + R"(")";
        }
        content.Write("Scenes/Panel.json",
                      R"({"objects": [{"name": "Canvas", "transform": {"type": "RectTransform"},
            "components": [{"type": "Canvas"}, {"type": "ImageSwitcher", "selectionMode": ")" +
                          mode + R"(", "imagePool": [)" + pool + R"(], "targetImages": [)" + images +
                          R"(]}], "children": [)" + slots + "]}]}");
        ASSERT_TRUE(harness.LoadScene("Scenes/Panel.json"));
        // One step is enough for the first draw: the tests look at the slots right after Load
        // without asking for a switch.
        harness.Step();
        switcher = Engine::SceneManager::Current().FindObjectOfType<Brambleton::Tools::ImageSwitcher>();
        ASSERT_NE(switcher, nullptr);
    }

    // The pool index each slot shows.
    std::vector<int> Shown() const {
        // Turns sprites back into numbers by comparing pointers. A slot whose sprite is not in the
        // pool, or any slot when the pool is empty, gives -1.
        std::vector<int> shown;
        for (const auto& target : switcher->targetImages) {
            const Engine::Sprite* sprite = target->sprite.get();
            int found = -1;
            for (std::size_t index = 0; index < switcher->imagePool.size(); ++index) {
                if (switcher->imagePool[index].get() == sprite) {
                    found = static_cast<int>(index);
                }
            }
            shown.push_back(found);
        }
        return shown;
    }

    TestSupport::TempContent content;
    Engine::Harness harness{Engine::RuntimeOptions{.content = content.root()}};
    Brambleton::Tools::ImageSwitcher* switcher = nullptr;
};

TEST_F(ImageSwitcherTest, SequentialDrawsGoThroughThePoolInOrder) {
    Load("Sequential");
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
    switcher->SwitchAllImages();
    // The two not yet shown, then the pool starts again.
    EXPECT_EQ(Shown(), (std::vector<int>{3, 4, 0}));
    // A single switch draws from the same sequence as a full one: 0 was the last picture dealt, so
    // slot 1 gets 1 and its neighbours keep theirs.
    switcher->SwitchSingleImage(1);
    EXPECT_EQ(Shown(), (std::vector<int>{3, 1, 0}));
    // There are only slots 0 to 2, so an index of 7 must change nothing.
    switcher->SwitchSingleImage(7);
    EXPECT_EQ(Shown(), (std::vector<int>{3, 1, 0}));
}

TEST_F(ImageSwitcherTest, RandomDrawsShowEveryPictureBeforeARepeat) {
    Load("Random");
    const std::vector<int> first = Shown();
    const std::set<int> firstSet(first.begin(), first.end());
    ASSERT_EQ(firstSet.size(), 3u) << "three different pictures";
    switcher->SwitchAllImages();
    const std::vector<int> second = Shown();
    // The first two slots get the two pictures not yet shown; the third one comes from the whole pool.
    std::set<int> unseen{0, 1, 2, 3, 4};
    for (const int shown : first) {
        unseen.erase(shown);
    }
    // Compared as sets because the two remaining pictures may come in either order. If the first
    // draw was 4, 0, 2, the first two slots must now hold 1 and 3.
    EXPECT_EQ(std::set<int>(second.begin(), second.begin() + 2), unseen);
    // The third picture may be any of the five, even a repeat, so all that can be asked is that it
    // came from the pool and is not -1.
    EXPECT_GE(second[2], 0);
}

TEST_F(ImageSwitcherTest, AnEmptyPoolDrawsNothingAndSaysSoOnce) {
    Load("Random", 0, 2);
    EXPECT_EQ(Shown(), (std::vector<int>{-1, -1}));
    switcher->SwitchAllImages();
    // Two draws have found the pool empty by now, the one during Load and the one just above, yet
    // the log may hold a single warning in all.
    EXPECT_EQ(harness.logs().Count(Engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(harness.logs().Contains("[ImageSwitcher] La liste d'images est vide."));
}

TEST_F(ImageSwitcherTest, MoreSlotsThanPicturesAreWarnedAbout) {
    Load("Sequential", 2, 3);
    EXPECT_TRUE(harness.logs().Contains("[ImageSwitcher] Il y a plus d'images cibles (3) que d'images dans "
                                        "la liste (2). Des doublons sont inévitables."));
    // The pool runs out after two slots and starts again, so the third slot repeats picture 0
    // instead of staying empty.
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 0}));
}

} // namespace
