/*
 * Runs the hotspot tools on small scenes written as JSON: the search that fills a GameManager's
 * hotspot lists, the inspection of hotspot scales and rotations, and the filling of a tab's own
 * references. In the fixture tests Read builds the scene first, then the tool runs, then At and
 * Messages give the objects and log lines to compare. The tab cases run from a table instead, with
 * a new harness, scene and log capture for each case. Log texts are compared whole, so an extra or
 * reworded message fails a test.
 */
#include "game/act/HotspotTools.hpp"

#include "engine/data/ObjectReader.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/act/GameManager.hpp"
#include "game/act/OngletScript.hpp"
#include "toolkit/core/extensions/HierarchyExtensions.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Brambleton::Nookfinder::AutoFindHides;
using Brambleton::Nookfinder::CheckHides;
using Brambleton::Nookfinder::GameManager;
using Brambleton::Nookfinder::HotspotKinds;
using Brambleton::Nookfinder::OngletScript;
using Brambleton::Tools::Extensions::HierarchyPath;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// A scene read from JSON and never marked loaded, as the content check reads act scenes.
class ToolScene : public ::testing::Test {
protected:
    // Takes the text of a JSON array and wraps it as the scene's "objects". A failed assertion
    // here leaves only this helper: the test body goes on, and its next At throws for an object
    // that was not read.
    void Read(const std::string& objects) {
        const Engine::Result<void> read =
            Engine::ReadScene(scene, nlohmann::json::parse(R"({"objects": )" + objects + "}"), "test scene");
        ASSERT_TRUE(read) << read.error();
    }

    // The part before the first slash must equal a root's name and the rest is looked up below
    // that root, so "Parent/Hotspot_Chara" searches for "Hotspot_Chara" under "Parent". When
    // several roots share the name, the search goes on until one of them has the path. It throws
    // rather than returning null, so callers may use the result directly.
    Engine::Transform& At(const std::string& path) const {
        const std::size_t slash = path.find('/');
        for (const auto& root : scene.roots()) {
            if (root->name() == path.substr(0, slash)) {
                // Without a slash, substr above has kept the whole path, and the root itself is
                // the answer.
                Engine::Transform* found = slash == std::string::npos
                                               ? root->transform()
                                               : root->transform()->Find(path.substr(slash + 1));
                if (found != nullptr) {
                    return *found;
                }
            }
        }
        throw std::runtime_error("no object " + path);
    }

    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const Engine::LogEntry& entry : capture.entries()) {
            messages.push_back(entry.message);
        }
        return messages;
    }

    // Declared first, so it is built before the scene and the log capture and destroyed after
    // both.
    Engine::Harness harness;
    Engine::Scene scene{"Act", "", -1};
    Engine::LogCapture capture;
};

// An empty reference becomes "none", so a list holding one fails the comparison with a readable
// text instead of dereferencing null.
std::vector<std::string> Paths(const std::vector<Engine::Ref<Engine::GameObject>>& objects) {
    std::vector<std::string> paths;
    for (const auto& object : objects) {
        paths.push_back(object ? HierarchyPath(*object->transform()) : "none");
    }
    return paths;
}

Engine::Vector3 Rounded(Engine::Vector3 v) {
    const auto round = [](float value) { return std::round(value * 1000.0f) / 1000.0f + 0.0f; };
    return {round(v.x), round(v.y), round(v.z)};
}

using AutoFindHidesTest = ToolScene;

// The lists start with stale entries, which the call must replace rather than extend. The
// "Misnamed" children show that a suffix, another case, a trailing space or a shortened name is no
// match.
TEST_F(AutoFindHidesTest, ListsExactlyTheObjectsActiveThemselvesAndNamedAsHotspots) {
    Read(R"json([
        {"name": "Act", "components": [{"type": "GameManager", "HotspotCharacter": ["Stale"],
                                        "HotspotUniqueItem": ["Stale", "Stale"]}]},
        {"name": "Stale"},
        {"name": "Hotspot_Chara"},
        {"name": "Closed", "active": false, "children": [{"name": "Hotspot_Chara"}]},
        {"name": "Off", "children": [{"name": "Hotspot_Chara", "active": false}]},
        {"name": "Misnamed", "children": [{"name": "Hotspot_Chara (1)"}, {"name": "hotspot_chara"},
                                          {"name": "Hotspot_Chara "}, {"name": "Hotspot"}]
},
        {"name": "Kinds", "children": [{"name": "Hotspot_Object&Collectible"},
                                       {"name": "Hotspot_PrimaryCollectible"},
                                       {"name": "Hotspot_SecondaryCollectible"},
                                       {"name": "Hotspot_TertiaryCollectible"},
                                       {"name": "Hotspot_QuaternaryCollectible"}]}])json");
    GameManager& manager = *At("Act").gameObject()->GetComponent<GameManager>();

    AutoFindHides(manager, scene);

    // Under an inactive parent still counts: the object itself is active.
    EXPECT_THAT(Paths(manager.HotspotCharacter),
                UnorderedElementsAre("Hotspot_Chara", "Closed/Hotspot_Chara"));
    // Kind 0 is the character list checked above. Each later kind has exactly one object under
    // "Kinds", and its list is reached through the member pointer that stands beside its name in
    // the table.
    for (std::size_t kind = 1; kind < HotspotKinds().size(); ++kind) {
        EXPECT_THAT(Paths(manager.*HotspotKinds()[kind].list),
                    ElementsAre(std::string("Kinds/") + HotspotKinds()[kind].objectName));
    }
    // Filling the lists must work on a scene that is not running, and must not bring it to life.
    EXPECT_FALSE(manager.gameObject()->isLive());
}

using CheckHidesTest = ToolScene;

// One hotspot is wrong in scale only and one in rotation only. "Fine" holds what is allowed: a
// mirrored scale of -1, and turns about z on the hotspot and on its parent. "Ignored" holds an
// inactive hotspot and an object with another name, both crooked but not to be reported.
constexpr const char* kCrookedHotspots = R"([
    {"name": "Parent", "children": [{"name": "Hotspot_Chara", "transform": {"position": [4, 5, 0],
                                                                            "scale": [-2, 3, 5]}}]},
    {"name": "Spots", "children": [{"name": "Hotspot_Object&Collectible",
                                    "transform": {"rotation": [30, 20, 10]}}]},
    {"name": "Fine", "transform": {"rotation": [0, 0, 40]},
     "children": [{"name": "Hotspot_PrimaryCollectible", "transform": {"scale": [-1, 1, 1],
                                                                       "rotation": [0, 0, 75]}}]},
    {"name": "Ignored", "children": [{"name": "Hotspot_SecondaryCollectible", "active": false,
                                      "transform": {"scale": [2, 2, 2], "rotation": [45, 0, 0]}},
                                     {"name": "Decor", "transform": {"scale": [2, 2, 2]}}]}])";

TEST_F(CheckHidesTest, WithoutAutoCorrectLogsEachCrookedActiveHotspotAndChangesNothing) {
    Read(kCrookedHotspots);

    const auto faults = CheckHides(scene, false);

    EXPECT_THAT(Messages(),
                ElementsAre("Error on scale from Parent/Hotspot_Chara (-2.00, 3.00, 5.00)",
                            "Error on rotation from Spots/Hotspot_Object&Collectible (30.00, 20.00, "
                            "10.00)",
                            "Inspection over"));
    // Three messages but two errors: the closing line is logged at another level.
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 2u);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_TRUE(faults[0].scale && !faults[0].rotation);
    EXPECT_TRUE(!faults[1].scale && faults[1].rotation);
    EXPECT_EQ(At("Parent/Hotspot_Chara").localScale(), (Engine::Vector3{-2, 3, 5}));
    EXPECT_EQ(Rounded(At("Spots/Hotspot_Object&Collectible").eulerAngles()), (Engine::Vector3{30, 20, 10}));
}

TEST_F(CheckHidesTest, WithAutoCorrectKeepsTheSignsOfXAndYAndOnlyTheZAngle) {
    Read(kCrookedHotspots);

    CheckHides(scene, true);

    // A fault that gets corrected is still logged as an error.
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 2u);
    // The scale (-2, 3, 5) becomes (-1, 1, 1): each size goes to one while the mirroring in x
    // stays.
    EXPECT_EQ(At("Parent/Hotspot_Chara").localScale(), (Engine::Vector3{-1, 1, 1}));
    EXPECT_EQ(At("Parent/Hotspot_Chara").localPosition(), (Engine::Vector3{4, 5, 0}));
    // Of (30, 20, 10) only the turn about z is left.
    EXPECT_EQ(Rounded(At("Spots/Hotspot_Object&Collectible").eulerAngles()), (Engine::Vector3{0, 0, 10}));
    EXPECT_EQ(Rounded(At("Ignored/Decor").localScale()), (Engine::Vector3{2, 2, 2}));

    // Cleared so that the second inspection is judged by its own messages; finding no fault, it
    // proves that corrected hotspots satisfy the same check.
    capture.Clear();
    EXPECT_TRUE(CheckHides(scene, false).empty());
    EXPECT_THAT(Messages(), ElementsAre("Inspection over"));
}

// The tab layout: a first child holding "Ctrl_Image" (whose first child has the picture) and, for
// collections, "Ctrl_Counter" (whose first child has the text).
struct AutoSetCase {
    const char* what;
    const char* type;
    // A whole JSON array as text, brackets included, pasted in as the tab's children.
    std::string children;
    std::string message; // empty: none
    // Whether the tab's picture and counter references are set after the call.
    bool image;
    bool counter;
};

constexpr const char* kPicture = R"({"name": "Ctrl_Image", "children": [{"name": "Picture",
                                     "components": [{"type": "Image"}]}]})";
constexpr const char* kDigits = R"({"name": "Ctrl_Counter", "children": [{"name": "Digits",
                                    "components": [{"type": "Text"}]}]})";

// Wraps comma-separated holders in a single first child, the place where the tab looks for them.
std::string Frame(const std::string& children) {
    return R"([{"name": "Frame", "children": [)" + children + "]}]";
}

TEST(AutoSetTest, FillsTheReferencesFromTheLayoutOrNamesWhatIsMissing) {
    const std::string picture = kPicture;
    const std::string digits = kDigits;
    const std::string bareCounter = R"({"name": "Ctrl_Counter"})";
    const std::string textless = R"({"name": "Ctrl_Counter", "children": [{"name": "Digits"}]})";
    const std::string imageless = R"({"name": "Ctrl_Image", "children": [{"name": "Picture"}]})";
    // The picture is filled even when the counter then fails, so those cases expect an image
    // together with a message. In "holder not under the first child" the holder is itself the
    // first child, so nothing of that name lies inside it. A tab with no children at all stays
    // silent.
    const std::vector<AutoSetCase> cases = {
        {"complete collection", "Collection", Frame(picture + "," + digits), "", true, true},
        {"unique tabs take no counter", "Unique", Frame(picture + "," + digits), "", true, false},
        {"no counter", "Collection", Frame(picture), "Error :  Ctrl_Counter is missing ", true, false},
        {"empty counter", "Collection", Frame(picture + "," + bareCounter),
         "Error :  Ctrl_Counter is missing ", true, false},
        {"counter without text", "Collection", Frame(picture + "," + textless),
         "Error :  collection counter not found ", true, false},
        {"no picture holder", "Character", Frame(digits), "Error :  Ctrl_Image is missing ", false, false},
        {"holder not under the first child", "Character", "[" + picture + "]",
         "Error :  Ctrl_Image is missing ", false, false},
        {"picture without image", "Unique", Frame(imageless), "Error :  Onglet Image not found ", false,
         false},
        {"no layout at all", "Collection", "[]", "", false, false},
    };
    for (const AutoSetCase& test : cases) {
        Engine::Harness harness;
        Engine::Scene scene("Act", "", -1);
        const std::string objects = R"({"objects": [{"name": "Tab", "components": [{"type": "OngletScript",
                                       "OngletType": ")" +
                                    std::string(test.type) + R"("}], "children": )" + test.children + "}]}";
        // A scene that cannot be read ends the whole test, while the expectations below let the
        // remaining cases run.
        ASSERT_TRUE(Engine::ReadScene(scene, nlohmann::json::parse(objects), "tab")) << test.what;
        OngletScript& tab = *scene.roots().front()->GetComponent<OngletScript>();
        // Started after the reading, so it holds only what AutoSet logs.
        Engine::LogCapture capture;

        tab.AutoSet();

        std::vector<std::string> messages;
        for (const Engine::LogEntry& entry : capture.entries()) {
            messages.push_back(entry.message);
        }
        EXPECT_EQ(messages,
                  test.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{test.message})
            << test.what;
        EXPECT_EQ(static_cast<bool>(tab.bookmarkImage), test.image) << test.what;
        EXPECT_EQ(static_cast<bool>(tab.collectionCounter), test.counter) << test.what;
    }
}

} // namespace
