/*
 * Tests the check-content command on a tiny act written to a temporary content folder. Each test
 * takes the playable act in kAct, lets a small function break or extend its JSON, writes it out
 * and runs the command in the test process, then looks at the exit code and the printed lines. The
 * --fix tests also read the scene file back to see which values were corrected and which were left
 * alone. The fixture writes the template, picture and build list that the act needs, but not the
 * act itself, so a test has to call WriteAct before it checks that scene.
 */
#include "app/Program.hpp"

#include "engine/io/FileIO.hpp"
#include "engine/io/Paths.hpp"
#include "support/TempContent.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace {

using Json = nlohmann::ordered_json;

// One white pixel.
const std::string kDotPng("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01"
                          "\x00\x00\x00\x01\x08\x06\x00"
                          "\x00\x00\x1f\x15\xc4\x89\x00\x00\x00\x0b\x49\x44\x41\x54\x78\x9c\x63\xf8\x0f\x04"
                          "\x00\x09\xfb\x03\xfd\xfb\x5e"
                          "\x6b\x2b\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
                          68);

// A playable act: one character spot, four unique-item spots (one left free), two spots per collection,
// and collections of one or two.
constexpr const char* kAct = R"({"objects": [
  {"name": "Act", "components": [{"type": "GameManager",
    "UniqueItem01": {"asset": "Templates/Thing.json"}, "UniqueItem02": {"asset": "Templates/Thing.json"},
    "UniqueItem03": {"asset": "Templates/Thing.json"},
    "CollectionQuantityMin": 1, "CollectionQuantityMax": 3,
    "PrimaryCollectible": {"asset": "Templates/Thing.json"}, "SecondaryCollectible": {"asset": "Templates/Thing.json"},
    "TertiaryCollectible": {"asset": "Templates/Thing.json"}, "QuaternaryCollectible": {"asset": "Templates/Thing.json"},
    "delayBeforeShowingHint": 7,
    "HotspotCharacter": ["Spots/Chara/Hotspot_Chara"],
    "HotspotUniqueItem": ["Spots/U1/Hotspot_Object&Collectible", "Spots/U2/Hotspot_Object&Collectible",
                          "Spots/U3/Hotspot_Object&Collectible", "Spots/U4/Hotspot_Object&Collectible"],
    "HotspotPrimaryCollectible": ["Spots/P/Hotspot_PrimaryCollectible", "Spots/P2/Hotspot_PrimaryCollectible"],
    "HotspotSecondaryCollectible": ["Spots/S/Hotspot_SecondaryCollectible", "Spots/S2/Hotspot_SecondaryCollectible"],
    "HotspotTertiaryCollectible": ["Spots/T/Hotspot_TertiaryCollectible", "Spots/T2/Hotspot_TertiaryCollectible"],
    "HotspotQuaternaryCollectible": ["Spots/Q/Hotspot_QuaternaryCollectible", "Spots/Q2/Hotspot_QuaternaryCollectible"],
    "OngletCollection": ["Tabs/Collection:OngletScript"]}]},
  {"name": "Spots", "children": [
    {"name": "Chara", "children": [{"name": "Hotspot_Chara", "transform": {"position": [1, 2, 0]}}]},
    {"name": "U1", "children": [{"name": "Hotspot_Object&Collectible", "transform": {"position": [-6, -1, 0]}}]},
    {"name": "U2", "children": [{"name": "Hotspot_Object&Collectible", "transform": {"position": [-4.5, -1, 0]}}]},
    {"name": "U3", "children": [{"name": "Hotspot_Object&Collectible", "transform": {"position": [-3, -1, 0]}}]},
    {"name": "U4", "children": [{"name": "Hotspot_Object&Collectible", "transform": {"position": [-1.5, -1, 0]}}]},
    {"name": "P", "children": [{"name": "Hotspot_PrimaryCollectible", "transform": {"position": [0, -1, 0]}}]},
    {"name": "S", "children": [{"name": "Hotspot_SecondaryCollectible", "transform": {"position": [1.5, -1, 0]}}]},
    {"name": "T", "children": [{"name": "Hotspot_TertiaryCollectible", "transform": {"position": [3, -1, 0]}}]},
    {"name": "Q", "children": [{"name": "Hotspot_QuaternaryCollectible", "transform": {"position": [4.5, -1, 0]}}]},
    {"name": "P2", "children": [{"name": "Hotspot_PrimaryCollectible", "transform": {"position": [-6, -3.5, 0]}}]},
    {"name": "S2", "children": [{"name": "Hotspot_SecondaryCollectible", "transform": {"position": [-4.5, -3.5, 0]}}]},
    {"name": "T2", "children": [{"name": "Hotspot_TertiaryCollectible", "transform": {"position": [-3, -3.5, 0]}}]},
    {"name": "Q2", "children": [{"name": "Hotspot_QuaternaryCollectible", "transform": {"position": [-1.5, -3.5, 0]}}]}]},
  {"name": "Tabs", "children": [
    {"name": "Collection", "components": [{"type": "OngletScript", "OngletType": "Collection",
      "bookmarkImage": "Tabs/Collection/Frame/Ctrl_Image/Picture:Image",
      "collectionCounter": "Tabs/Collection/Frame/Ctrl_Counter/Digits:Text"}],
     "children": [{"name": "Frame", "children": [
       {"name": "Ctrl_Image", "children": [{"name": "Picture", "components": [{"type": "Image"}]}]},
       {"name": "Ctrl_Counter", "children": [{"name": "Digits", "components": [{"type": "Text"}]}]}]}]}]},
  {"name": "Camera", "components": [{"type": "Camera", "orthographicSize": 5},
    {"type": "Delimitor", "bounds": [-10, -6, 20, 12]},
    {"type": "CameraManned", "targets": [{"target": "Camera", "delimitor": "Camera:Delimitor"}]}]}]})";

// The three helpers below find their part by its fixed position in kAct, so reordering the objects
// there breaks them. They return references into `act`, which lets a change edit the document in
// place.
Json& Manager(Json& act) {
    return act["objects"][0]["components"][0];
}
// The index counts the children of Spots in their written order: 0 is Chara, 1 to 4 are U1 to U4,
// 5 to 8 are P, S, T and Q, and 9 to 12 are P2 to Q2. The result is the hotspot object inside that
// child, not the child itself, so Spot(act, 5) is P's Hotspot_PrimaryCollectible.
Json& Spot(Json& act, int index) {
    return act["objects"][1]["children"][index]["children"][0];
}
Json& Tab(Json& act) {
    return act["objects"][2]["children"][0];
}

class CheckContentTest : public ::testing::Test {
protected:
    // Thing fills each template slot of kAct and has what the check asks of a template: a first
    // child that holds an Image with a sprite, and a collider around its origin.
    CheckContentTest() {
        content.Write("Pictures/Dot.png", kDotPng);
        content.Write("Templates/Thing.json", R"({"object": {"name": "Thing", "components": [
            {"type": "CircleCollider2D", "radius": 0.65}, {"type": "OnTouch", "onPress": [{}]}], "children": [{"name": "Look",
            "children": [{"name": "Image", "components": [{"type": "SpriteRenderer",
                                                           "sprite": {"asset": "Pictures/Dot.png"}}]}]}]}})");
        content.Write("BuildList.json", R"({"scenes": ["Scenes/Act.json"]})");
    }
    // The content path is static, so it is cleared here to keep this test's deleted folder from
    // reaching the next test.
    ~CheckContentTest() override { Engine::Paths::SetContentPath({}); }

    // Parses kAct afresh on each call, so changes from an earlier call never add up. Without a
    // change the playable act is written as it stands. A second call replaces the scene file.
    void WriteAct(const std::function<void(Json&)>& change = {}) const {
        Json act = Json::parse(kAct);
        if (change) {
            change(act);
        }
        content.Write("Scenes/Act.json", act.dump(2));
    }

    // The exit code; the whole console goes to `output` (stdout, then stderr), the errors alone to
    // `errors`.
    int Check(std::vector<std::string> arguments, std::string& output) {
        // Puts the command and the content folder in front, so a test passes just what follows:
        // {"--fix", "Act"} runs as check-content --content <folder> --fix Act.
        arguments.insert(arguments.begin(), {"check-content", "--content", content.root().string()});
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const int exitCode = Brambleton::Nookfinder::App::RunProgram(arguments);
        output = ::testing::internal::GetCapturedStdout();
        errors = ::testing::internal::GetCapturedStderr();
        // The error lines are appended after the whole of stdout, so `output` does not show in
        // which order the two streams were written.
        output += errors;
        return exitCode;
    }

    // Gives a null document if the file cannot be read. Indexing that with the helpers only
    // creates empty values, so the comparisons in the test fail instead of the parser throwing.
    Json ReadAct() const {
        Engine::Result<std::string> text = Engine::ReadAllText(content.root() / "Scenes/Act.json");
        return text ? Json::parse(*text) : Json();
    }

    TestSupport::TempContent content;
    std::string errors;
};

TEST_F(CheckContentTest, APlayableActPassesByBuildListNameAndByPath) {
    WriteAct();
    std::string output;
    EXPECT_EQ(Check({"Act", "Scenes/Act.json"}, output), 0) << output;
    EXPECT_NE(output.find("Act: Inspection over\n"), std::string::npos) << output;
    // Searching on from just past the first match must land on the last match, which holds only
    // for exactly two. With a single one the left side would be npos and the right side its
    // position.
    EXPECT_EQ(output.find("Inspection over", output.find("Inspection over") + 1),
              output.rfind("Inspection over"))
        << "once for each of the two checks";
    EXPECT_EQ(output.find("error"), std::string::npos) << output;
    // "Act: ok" and its line break are eight characters, so this compares the very end of the
    // output. The scene given by its path is reported under its name too.
    EXPECT_EQ(output.substr(output.size() - 8), "Act: ok\n");
}

TEST_F(CheckContentTest, EachProblemIsOneLineAndFailsTheCheck) {
    // Bare stops at Look, with no Image below it. Blank has the Image but no sprite on it, and no
    // collider either, so it serves two of the cases below.
    content.Write("Templates/Bare.json", R"({"object": {"name": "Bare", "children": [{"name": "Look"}]}})");
    content.Write("Templates/Blank.json", R"({"object": {"name": "Blank", "children": [{"name": "Look",
        "children": [{"name": "Image", "components": [{"type": "SpriteRenderer"}]}]}]}})");
    struct Case {
        const char* what;
        std::function<void(Json&)> change;
        std::string expected;
    };
    // Each change breaks one rule and `expected` is a part of the error text, so further messages
    // caused by the same change do not matter. The case with too many draws works out like this:
    // the maximum is exclusive, so 4 means up to 3 collectibles per collection, and each
    // collection has 2 spots of its own. Four unique-item spots less three unique items leave one
    // free. Collection 0 takes it as its third, and collection 1, the secondary one, needs 3 but
    // has 2 and 0.
    const std::vector<Case> cases = {
        {"stale list", [](Json& act) { Manager(act)["HotspotUniqueItem"].erase(3); },
         "Act: HotspotUniqueItem differs from the scene's active \"Hotspot_Object&Collectible\" objects: not "
         "listed: Spots/U4/Hotspot_Object&Collectible\n"},
        {"listed twice",
         [](Json& act) { Manager(act)["HotspotCharacter"].push_back("Spots/Chara/Hotspot_Chara"); },
         "HotspotCharacter differs from the scene's active \"Hotspot_Chara\" objects: listed but not one: "
         "Spots/Chara/Hotspot_Chara\n"},
        {"scaled hotspot",
         [](Json& act) {
             // The three values differ so that the message proves it prints each axis in its
             // place.
             Spot(act, 0)["transform"]["scale"] = {-2, 3, 5};
         },
         "Act: Error on scale from Spots/Chara/Hotspot_Chara (-2.00, 3.00, 5.00)\n"},
        {"no character spot", [](Json& act) { Spot(act, 0)["active"] = false; },
         "Act: no active \"Hotspot_Chara\" object: the character needs one\n"},
        {"two unique spots",
         [](Json& act) {
             // Spots 3 and 4 are U3 and U4. Under another name they no longer count as unique-item
             // spots, which leaves two.
             Spot(act, 3)["name"] = "Decor";
             Spot(act, 4)["name"] = "Decor";
             // The list is cut to match the two remaining spots, so that it is not stale as well.
             // The higher index goes first, because after erasing entry 2 there would be no entry
             // 3.
             Manager(act)["HotspotUniqueItem"].erase(3);
             Manager(act)["HotspotUniqueItem"].erase(2);
         },
         "Act: 2 active \"Hotspot_Object&Collectible\" objects: the three unique items need three\n"},
        // Each collection could take the one free unique-item spot, but only the first one gets it.
        {"draws more than the spots", [](Json& act) { Manager(act)["CollectionQuantityMax"] = 4; },
         "Act: collection 1 may place 3 collectibles but has 2 \"Hotspot_SecondaryCollectible\" and 0 free "
         "unique-item hotspots left\n"},
        {"template without Image",
         [](Json& act) {
             Manager(act)["UniqueItem02"] = {{"asset", "Templates/Bare.json"}};
         },
         "Act: UniqueItem02 (Bare): its first child Look holds no child named \"Image\"\n"},
        {"Image without sprite",
         [](Json& act) {
             Manager(act)["QuaternaryCollectible"] = {{"asset", "Templates/Blank.json"}};
         },
         "Act: QuaternaryCollectible (Blank) Look/Image has a SpriteRenderer without a sprite\n"},
        {"template not set", [](Json& act) { Manager(act).erase("PrimaryCollectible"); },
         "Act: PrimaryCollectible is not set\n"},
        {"tab picture not set", [](Json& act) { Tab(act)["components"][0].erase("bookmarkImage"); },
         "Act: Tabs/Collection: bookmarkImage should be Tabs/Collection/Frame/Ctrl_Image/Picture:Image\n"},
        {"tab without counter",
         [](Json& act) {
             Tab(act)["children"][0]["children"].erase(1);
             // The reference goes together with the object it names, so the scene holds no path to
             // something that is gone.
             Tab(act)["components"][0].erase("collectionCounter");
         },
         "Act: Tabs/Collection: Error :  Ctrl_Counter is missing \n"},
        {"hotspot the camera cannot bring out from under the tabs",
         [](Json& act) {
             // The other spots lie between -6 and 4.5 across; this one is far out to the right,
             // where the camera's limits keep it from being moved clear of the tabs.
             Spot(act, 0)["transform"]["position"] = {9.9, 2, 0};
         },
         "Act: \"Hotspot_Chara\" at (9.90, 2.00) cannot be brought into the view the tabs leave free\n"},
        {"thing that does not answer a touch",
         [](Json& act) {
             // The same template as in the sprite case, but here the line about its missing
             // collider is looked for.
             Manager(act)["UniqueItem02"] = {{"asset", "Templates/Blank.json"}};
         },
         "Act: Blank has no 2D collider over its origin: it cannot be found by a touch\n"},
        {"no manager", [](Json& act) { act["objects"][0]["components"] = Json::array(); },
         "Act: no GameManager in the scene\n"},
        {"scene that does not load", [](Json& act) { Manager(act)["HotspotCount"] = 3; },
         "Act: Scenes/Act.json: Act: GameManager.HotspotCount: unknown field of GameManager\n"},
    };
    // The text is searched in `errors`, not in `output`, so a problem reported on stdout alone
    // would fail the case.
    for (const Case& test : cases) {
        WriteAct(test.change);
        std::string output;
        EXPECT_EQ(Check({"Act"}, output), 1) << test.what;
        EXPECT_NE(errors.find(test.expected), std::string::npos) << test.what << "\n" << output;
    }
}

TEST_F(CheckContentTest, PathsAreListedAndOnesNothingCanFollowFail) {
    // The numbers are chosen to be easy to follow: from (0, 0) to (3, 4) is a straight length of
    // 5, and precision 4 on the single stretch between two nodes gives 4 + 1 = 5 samples. Dot has
    // one node, so there is no stretch to walk.
    content.Write("Data/Walk.json", R"({"type": "PathSaved", "path": {"precision": 4, "path": [
        {"position": [0, 0, 0]}, {"position": [3, 4, 0]}]}})");
    content.Write("Data/Dot.json", R"({"type": "PathSaved", "path": {"path": [{"position": [1, 1, 0]}]}})");
    const auto withViewers = [](const std::vector<std::string>& paths) {
        // The list is captured by value, because the returned function runs after the argument of
        // withViewers is gone.
        return [paths](Json& act) {
            for (std::size_t index = 0; index < paths.size(); ++index) {
                // Viewers are appended after the act's own objects, so the positions used by
                // Manager, Spot and Tab stay right. The index makes the names Walk0, Walk1 and so
                // on, which the messages are matched by.
                act["objects"].push_back(
                    {{"name", "Walk" + std::to_string(index)},
                     {"components", {{{"type", "PathViewer"}, {"path", {{"asset", paths[index]}}}}}}});
            }
        };
    };
    WriteAct(withViewers({"Data/Walk.json"}));
    std::string output;
    EXPECT_EQ(Check({"Act"}, output), 0) << output;
    EXPECT_NE(
        output.find(
            "Act: Walk0: path 'Walk': 2 nodes, 5 samples, length 5.00, from (0.00, 0.00) to (3.00, 4.00)\n"),
        std::string::npos)
        << output;
    WriteAct(withViewers({"Data/Walk.json", "Data/Dot.json"}));
    // Walk0 is still good, so the failure comes from Walk1 alone: one bad path is enough to fail
    // the scene.
    EXPECT_EQ(Check({"Act"}, output), 1) << output;
    EXPECT_NE(output.find("Act: Walk1: its path 'Dot' has fewer than two nodes\n"), std::string::npos)
        << output;
}

TEST_F(CheckContentTest, UnknownScenesFailOnStderrWithOneErrorCounted) {
    std::string output;
    EXPECT_EQ(Check({"Nowhere"}, output), 1);
    EXPECT_EQ(errors, "Nowhere: no scene 'Nowhere' in the build list or the content folder\n");
    // As Check joins stdout and then stderr, this equality also pins stdout to the single count
    // line.
    EXPECT_EQ(output, "Nowhere: 1 error\n" + errors);
}

// A scene without a GameManager is only noted when the whole build list is checked, and the exit
// code stays 0. When the scene is asked for by name, the same lack is an error, as the "no
// manager" case above shows.
TEST_F(CheckContentTest, WithoutASceneEveryActOfTheBuildListIsChecked) {
    WriteAct();
    content.Write("Scenes/Title.json", R"({"objects": [{"name": "Title"}]})");
    content.Write("BuildList.json", R"({"scenes": ["Scenes/Title.json", "Scenes/Act.json"]})");
    std::string output;
    EXPECT_EQ(Check({}, output), 0) << output;
    EXPECT_NE(output.find("Title: not an act (no GameManager); nothing to check\n"), std::string::npos)
        << output;
    EXPECT_EQ(output.substr(output.size() - 8), "Act: ok\n");
}

TEST_F(CheckContentTest, FixWritesAFileThatPassesAndKeepsEverythingElse) {
    // Makes six faults, one for each correction expected below: a missing list, a wrong list, a
    // scaled hotspot, a tilted hotspot and two missing tab references.
    WriteAct([](Json& act) {
        Manager(act).erase("HotspotUniqueItem");
        Manager(act)["HotspotCharacter"] = Json::array({"Spots/U1/Hotspot_Object&Collectible"});
        Spot(act, 0)["transform"]["scale"] = {-2, 3, 5};
        // The position is the one P's hotspot already had; only the rotation is new, and it turns
        // the object about all three axes.
        Spot(act, 5)["transform"] = {{"position", {0, -1, 0}}, {"rotation", {30, 20, 10}}};
        Tab(act)["components"][0].erase("bookmarkImage");
        Tab(act)["components"][0].erase("collectionCounter");
    });
    std::string output;
    // A run that finds problems returns 1 even when it corrects them all. The plain check after it
    // shows that the written file passes.
    EXPECT_EQ(Check({"--fix", "Act"}, output), 1) << output;
    EXPECT_NE(output.find("Act: wrote 6 corrections to "), std::string::npos) << output;
    EXPECT_EQ(output.find("could not fix"), std::string::npos) << output;

    EXPECT_EQ(Check({"Act"}, output), 0) << output;
    Json act = ReadAct();
    EXPECT_EQ(Manager(act)["HotspotCharacter"], Json::array({"Spots/Chara/Hotspot_Chara"}));
    EXPECT_EQ(Manager(act)["HotspotUniqueItem"].size(), 4u);
    // A field the check has no say in must come through the rewrite unchanged.
    EXPECT_EQ(Manager(act)["delayBeforeShowingHint"], 7);
    // Each size becomes 1 but the sign stays, so -2 turns into -1 and a mirrored hotspot remains
    // mirrored. The position is kept.
    EXPECT_EQ(Spot(act, 0)["transform"], Json::parse(R"({"position": [1, 2, 0], "scale": [-1, 1, 1]})"));
    // Only the turn about z survives: 30 and 20 become 0, and 10 stays. No scale is added where
    // the file had none.
    EXPECT_EQ(Spot(act, 5)["transform"], Json::parse(R"({"position": [0, -1, 0], "rotation": [0, 0, 10]})"));
    EXPECT_EQ(Tab(act)["components"][0]["collectionCounter"],
              "Tabs/Collection/Frame/Ctrl_Counter/Digits:Text");
    // Key order is the authored one; new keys come last.
    const Json& manager = Manager(act);
    EXPECT_EQ(manager.begin().key(), "type");
    EXPECT_EQ(std::next(manager.begin()).key(), "UniqueItem01");
    // This list was erased and written anew, so it moves from the middle to the end, while
    // HotspotCharacter was corrected in its old place.
    EXPECT_EQ(std::prev(manager.end()).key(), "HotspotUniqueItem");
}

TEST_F(CheckContentTest, FixPatchesTemplateInstancesOnlyWhereTheSceneFileHoldsThem) {
    // The scale of 2 stands in the template file and nowhere in the scene, so a fix that writes
    // only the scene file has no place to correct it.
    content.Write("Templates/Spot.json", R"({"object": {"name": "Spot", "children": [
        {"name": "Hotspot_PrimaryCollectible", "transform": {"scale": [2, 2, 2]}}]}})");
    // The instance becomes the last child of Spots and brings two wrong scales that the scene file
    // does hold: its own and that of the child added in its entry. Index 8 is Q, which gets a
    // second hotspot with the name of its first.
    WriteAct([](Json& act) {
        // The instance itself is a hotspot; its template brings one child, its scene entry adds another.
        act["objects"][1]["children"].push_back(Json::parse(R"({"template": "Templates/Spot.json",
            "name": "Hotspot_Object&Collectible", "transform": {"scale": [3, 3, 1]},
            "children": [{"name": "Hotspot_SecondaryCollectible", "transform": {"scale": [1, 4, 1]}}]})"));
        // Two hotspots of one name under one parent: only the first can be named by a scene path.
        act["objects"][1]["children"][8]["children"].push_back({{"name", "Hotspot_QuaternaryCollectible"}});
    });
    std::string output;
    EXPECT_EQ(Check({"--fix", "Act"}, output), 1) << output;

    EXPECT_NE(output.find("Act: could not fix: "), std::string::npos) << output;
    EXPECT_NE(
        output.find("Spots/Hotspot_Object&Collectible/Hotspot_PrimaryCollectible scale (held by a template)"),
        std::string::npos)
        << output;
    // Both hotspots under Q share one path, and a list entry with that path means the first, so
    // the second cannot be listed.
    EXPECT_NE(output.find("Spots/Q/Hotspot_QuaternaryCollectible (another object takes its path)"),
              std::string::npos)
        << output;
    Json act = ReadAct();
    // The instance was appended last, so back() finds it again.
    const Json& instance = act["objects"][1]["children"].back();
    EXPECT_EQ(instance["transform"]["scale"], Json::array({1, 1, 1}));
    EXPECT_EQ(instance["children"][0]["transform"]["scale"], Json::array({1, 1, 1}));
    // The instance must stay a short entry that refers to its template: the fix may change its
    // values but must not add a component list to it.
    EXPECT_EQ(instance.find("components"), instance.end());
}

} // namespace
