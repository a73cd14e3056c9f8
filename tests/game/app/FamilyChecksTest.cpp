// check-content's rules for what a family would notice: each fixture act breaks one rule and fails.

#include "app/Program.hpp"
#include "support/PictureFiles.hpp"

#include "engine/io/Paths.hpp"
#include "support/TempContent.hpp"

#include <SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace {

using Json = nlohmann::ordered_json;

// The thing to find: a red cap with white spots and a dark outline, 60 pixels across.
SDL_Surface* Thing() {
    // This format keeps the bytes in the order red, green, blue, alpha on every platform, which
    // lets the lambda write them by index. SDL clears a new surface, so whatever no disc covers
    // stays transparent. The caller frees the surface.
    SDL_Surface* thing = SDL_CreateRGBSurfaceWithFormat(0, 60, 60, 32, SDL_PIXELFORMAT_RGBA32);
    auto disc = [thing](int cx, int cy, int radius, Uint8 r, Uint8 g, Uint8 b) {
        for (int y = 0; y < thing->h; ++y) {
            for (int x = 0; x < thing->w; ++x) {
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius) {
                    // Rows are stepped by pitch, the length of a row in bytes, which may be more
                    // than four times the width.
                    auto* pixel = static_cast<Uint8*>(thing->pixels) + y * thing->pitch + x * 4;
                    pixel[0] = r;
                    pixel[1] = g;
                    pixel[2] = b;
                    pixel[3] = 255;
                }
            }
        }
    };
    // Painted from back to front: the red disc of radius 24 over the dark one of radius 28 leaves
    // an outline 4 pixels wide, and the white spots go on last.
    disc(30, 30, 28, 60, 30, 20);
    disc(30, 30, 24, 220, 40, 40);
    disc(20, 22, 5, 255, 255, 255);
    disc(38, 34, 4, 255, 255, 255);
    return thing;
}

// Grass in two shades of stripes, 24 by 14 units; with a decoy, a copy of the thing painted on it.
SDL_Surface* Background(bool decoy) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 2400, 1400, 32, SDL_PIXELFORMAT_RGBA32);
    // Each step of 40 pixels paints two bands of 20, so the 2400 pixels are covered without a gap.
    for (int stripe = 0; stripe < picture->w; stripe += 40) {
        SDL_Rect band{stripe, 0, 20, picture->h};
        SDL_FillRect(picture, &band, SDL_MapRGBA(picture->format, 120, 190, 80, 255));
        SDL_Rect other{stripe + 20, 0, 20, picture->h};
        SDL_FillRect(picture, &other, SDL_MapRGBA(picture->format, 105, 175, 70, 255));
    }
    if (decoy) {
        SDL_Surface* thing = Thing();
        // The copy's centre is at pixel (1530, 930). At 100 pixels to the unit, with the picture
        // centred on the origin, that is 15.3 - 12 = 3.30 and 7 - 9.3 = -2.30, the place the decoy
        // case expects in its message.
        SDL_Rect at{1500, 900, 60, 60};
        SDL_BlitSurface(thing, nullptr, picture, &at);
        SDL_FreeSurface(thing);
    }
    return picture;
}

// An act over the picture: eight things from one template on their own spots, the tab bar and the hint
// button of the real acts, a camera whose limits stand half a unit inside the picture.
Json Act() {
    // References are paths of object names from the root, with a component's type after the colon.
    // The lists of spots are added to this object in the loop below.
    Json manager = {{"type", "GameManager"},
                    {"CollectionQuantityMin", 1},
                    {"CollectionQuantityMax", 1},
                    {"OngletCharacter", "HUD/TabBar/Tab:OngletScript"},
                    {"hint", "Hint"},
                    {"hintFollower", "Hint:FollowWithOffset"}};
    for (const char* field :
         {"HiddenCharacterPrefab", "UniqueItem01", "UniqueItem02", "UniqueItem03", "PrimaryCollectible",
          "SecondaryCollectible", "TertiaryCollectible", "QuaternaryCollectible"}) {
        // All eight fields share one template, which is why the messages speak of Thing whichever
        // spot they are about.
        manager[field] = {{"asset", "Templates/Thing.json"}};
    }
    Json spots = Json::array();
    const std::pair<const char*, const char*> kinds[] = {
        {"HotspotCharacter", "Hotspot_Chara"},
        {"HotspotUniqueItem", "Hotspot_Object&Collectible"},
        {"HotspotPrimaryCollectible", "Hotspot_PrimaryCollectible"},
        {"HotspotSecondaryCollectible", "Hotspot_SecondaryCollectible"},
        {"HotspotTertiaryCollectible", "Hotspot_TertiaryCollectible"},
        {"HotspotQuaternaryCollectible", "Hotspot_QuaternaryCollectible"}};
    for (const auto& [field, name] : kinds) {
        // Three unique items and one of each other kind make eight spots, as many as there are
        // prefab fields above.
        const int count = std::string(field) == "HotspotUniqueItem" ? 3 : 1;
        for (int i = 0; i < count; ++i) {
            // The group's number keeps the paths apart, since three of the spots have the same
            // name. It is taken before the push, so the first group is S0.
            const std::string group = "S" + std::to_string(spots.size());
            // The spots run from -6 to 4.5 in steps of 1.5, just more than the 1.4 units across of
            // a touch area with radius 0.7, so neighbours do not touch.
            const double x = -6 + 1.5 * static_cast<double>(spots.size());
            // Half of the thing peeks out over the cover in front of its spot.
            const Json cover = {{"name", "Cover"},
                                {"transform", {{"position", {x, 0.85, 0}}}},
                                {"components",
                                 {{{"type", "SpriteRenderer"},
                                   {"sprite", {{"asset", "Pictures/Cover.png"}}},
                                   {"sortingOrder", 5}}}}};
            spots.push_back(
                {{"name", group},
                 {"children", {{{"name", name}, {"transform", {{"position", {x, 1, 0}}}}}, cover}}});
            // The first push turns the still missing field into an array.
            manager[field].push_back("Spots/" + group + "/" + name);
        }
    }
    // The reference screen is 720 pixels high and the camera shows 10 units, twice its
    // orthographicSize, so one unit is 72 of these pixels. The tab bar's 134 pixels are then about
    // 1.9 units along the right edge.
    const Json hud = {{"name", "HUD"},
                      {"transform", {{"type", "RectTransform"}}},
                      {"components",
                       {{{"type", "Canvas"}},
                        {{"type", "CanvasScaler"},
                         {"uiScaleMode", "ScaleWithScreenSize"},
                         {"referenceResolution", {1280, 720}},
                         {"matchWidthOrHeight", 1}}}},
                      {"children",
                       {{{"name", "TabBar"},
                         {"transform",
                          {{"type", "RectTransform"},
                           {"anchorMin", {1, 0}},
                           {"anchorMax", {1, 1}},
                           {"pivot", {1, 0.5}},
                           {"sizeDelta", {134, 0}}}},
                         {"children", {{{"name", "Tab"}, {"components", {{{"type", "OngletScript"}}}}}}}},
                        {{"name", "Hint"},
                         {"transform",
                          {{"type", "RectTransform"},
                           {"anchorMin", {0, 0}},
                           {"anchorMax", {0, 0}},
                           {"anchoredPosition", {85, 85}},
                           {"sizeDelta", {120, 120}}}},
                         {"components", {{{"type", "Image"}}, {{"type", "Button"}}}}}}}};
    // The pointer follows a unit above the thing, its arrow (a square) hanging down so that its tip is a
    // tenth of a unit above the thing's centre.
    const Json hint = {
        {"name", "Hint"},
        {"components", {{{"type", "FollowWithOffset"}, {"offset", {0, 1, 0}}}}},
        {"children",
         {{{"name", "Arrow"},
           {"transform", {{"position", {0, -0.805, 0}}}},
           {"components", {{{"type", "SpriteRenderer"}, {"sprite", {{"asset", "Pictures/Arrow.png"}}}}}}}}}};
    // The helpers below reach into this list by position, so a change of order here has to be made
    // there too.
    return {
        {"objects",
         {{{"name", "Act"}, {"components", {manager}}},
          {{"name", "Spots"}, {"children", spots}},
          hud,
          {{"name", "Picture"},
           {"components",
            {{{"type", "SpriteRenderer"}, {"sprite", {{"asset", "Pictures/Background.png"}}}},
             {{"type", "Delimitor"}, {"bounds", {-11.5, -6.5, 23, 13}}, {"limits", {0.5, 0.5, 0.5, 0.5}}}}}},
          hint,
          {{"name", "Camera"},
           {"components",
            {{{"type", "Camera"}, {"orthographicSize", 5}},
             {{"type", "CameraManned"},
              {"targets", {{{"target", "Picture"}, {"delimitor", "Picture:Delimitor"}}}}}}}}}}};
}

// The picture is the fourth object and its Delimitor the second component. On a Json that is not
// const, indexing adds what is missing instead of failing, so a wrong index could edit nothing of
// use without an error.
Json& Delimitor(Json& act) {
    return act["objects"][3]["components"][1];
}
// The hotspot of group S0, at (-6, 1). Its cover is a sibling and not a child, so moving the spot
// leaves the cover behind.
Json& FirstSpot(Json& act) {
    return act["objects"][1]["children"][0]["children"][0];
}
// The pointer that follows a thing, not the button of the same name inside the HUD.
Json& Hint(Json& act) {
    return act["objects"][4];
}
Json& FirstCover(Json& act) {
    return act["objects"][1]["children"][0]["children"][1];
}

// Each case calls Write, which lays out a whole content folder, and then Check, which runs
// check-content on it.
class FamilyChecksTest : public ::testing::Test {
protected:
    // The content path is shared by the whole process and would outlast the test. This body runs
    // before the member content is destroyed, so the path is dropped while the folder's owner
    // still exists.
    ~FamilyChecksTest() override { Engine::Paths::SetContentPath({}); }

    // The decoy changes the background alone and the radius the template alone; all other
    // variations come in through the act. File names are the same each time, so a case overwrites
    // the files of the one before.
    void Write(const Json& act, bool decoy, double radius) const {
        SDL_Surface* thing = Thing();
        SDL_Surface* background = Background(decoy);
        // The cover is 0.8 by 0.3 units. Centred at 0.85 it spans 0.70 to 1.00 in height, and the
        // thing, centred at 1, spans about 0.72 to 1.28, so its upper half shows.
        SDL_Surface* cover = SDL_CreateRGBSurfaceWithFormat(0, 80, 30, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(cover, nullptr, SDL_MapRGBA(cover->format, 60, 120, 40, 255));
        // Needed before the first picture is written; on later cases the folder is there already
        // and the call does nothing.
        std::filesystem::create_directories(content.root() / "Pictures");
        TestSupport::WritePng(*cover, content.root() / "Pictures/Cover.png");
        SDL_FreeSurface(cover);
        SDL_Surface* arrow = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(arrow, nullptr, SDL_MapRGBA(arrow->format, 250, 140, 40, 255));
        TestSupport::WritePng(*arrow, content.root() / "Pictures/Arrow.png");
        SDL_FreeSurface(arrow);
        TestSupport::WritePng(*thing, content.root() / "Pictures/Thing.png");
        TestSupport::WritePng(*background, content.root() / "Pictures/Background.png");
        SDL_FreeSurface(thing);
        SDL_FreeSurface(background);
        const Json image = {
            {"name", "Image"},
            {"components", {{{"type", "SpriteRenderer"}, {"sprite", {{"asset", "Pictures/Thing.png"}}}}}}};
        // The array around the single onPress entry is spelled out, because bare braces around one
        // object can be taken for that object itself.
        const Json thingTemplate = {
            {"object",
             {{"name", "Thing"},
              {"components",
               {{{"type", "CircleCollider2D"}, {"radius", radius}},
                {{"type", "OnTouch"}, {"onPress", Json::array({Json::object()})}},
                {{"type", "UniqueObjectScript"}, {"imageSpriteRenderer", "Look/Image:SpriteRenderer"}}}},
              {"children", {{{"name", "Look"}, {"children", {image}}}}}}}};
        content.Write("Templates/Thing.json", thingTemplate.dump());
        content.Write("Scenes/Act.json", act.dump());
        content.Write("BuildList.json", R"({"scenes": ["Scenes/Act.json"]})");
    }

    // The exit code; everything printed goes to `output`.
    int Check(std::string& output) const {
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        const int code = Brambleton::Nookfinder::App::RunProgram(
            {"check-content", "--content", content.root().string(), "Act"});
        // Both streams are joined, standard output first, so a case need not know which of them
        // carries its message.
        output = ::testing::internal::GetCapturedStdout();
        output += ::testing::internal::GetCapturedStderr();
        return code;
    }

    TestSupport::TempContent content;
};

TEST_F(FamilyChecksTest, AFairActPassesAndEachRuleBrokenFailsNamingWhatIsWrong) {
    // An empty change leaves the act as built, for the cases that differ only in decoy or radius.
    struct Case {
        const char* what;
        std::function<void(Json&)> change;
        bool decoy;
        double radius;
        std::string expected; // empty: the act passes
    };
    // The touch area case follows from the scale: 45 pixels are 45 / 72 = 0.625 units, which a
    // radius of 0.7 reaches and one of 0.5 does not.
    const std::vector<Case> cases = {
        {"a fair act", {}, false, 0.7, ""},
        {"a painted copy of a thing",
         {},
         true,
         0.7,
         "Act: the picture paints a look-alike of Thing at (3.30, -2.30) (picture pixel 1530, 930)"},
        {"a touch area smaller than a fingertip",
         {},
         false,
         0.5,
         "Act: Thing does not answer a tap 45 px from its centre"},
        {"two touch areas over each other",
         [](Json& act) {
             // Now 0.5 units from its neighbour at -4.5, where two radii of 0.7 need 1.4.
             FirstSpot(act)["transform"]["position"] = {-5, 1, 0};
         },
         false, 0.7,
         "Act: the touch areas of \"Hotspot_Chara\" at (-5.00, 1.00) and \"Hotspot_Object&Collectible\" at "
         "(-4.50, 1.00) overlap"},
        {"limits whose spring shows beyond the picture",
         [](Json& act) {
             // These are the picture's own edges. The margin of 0.5 then lets the view reach
             // -12.5, half a unit past the left edge at -12; the fair act starts at -11.5 and
             // stops right at the edge.
             Delimitor(act)["bounds"] = {-12, -7, 24, 14};
         },
         false, 0.7,
         "Act: the camera's limits show 0.50 units beyond the picture's left edge, elastic margin included"},
        {"limits smaller than the view",
         [](Json& act) {
             // 8 units of height cannot hold a view of 10.
             Delimitor(act)["bounds"] = {-4, -4, 8, 8};
         },
         false, 0.7, "Act: the camera's limits are smaller than the view"},
        {"a spot in the hint icon's corner",
         [](Json& act) {
             // With the view pushed into the limits' corner at (-11.5, -6.5), the spot is 0.5
             // units or 36 pixels in from both edges. Moving the camera away only brings it closer
             // to the edge.
             FirstSpot(act)["transform"]["position"] = {-11, -6, 0};
         },
         false, 0.7, "Act: \"Hotspot_Chara\" at (-11.00, -6.00) stays under Hint wherever the camera goes"},
        {"a thing in plain sight", [](Json& act) { FirstCover(act)["active"] = false; }, false, 0.7,
         "Act: Thing shows 100 % of itself at \"Hotspot_Chara\" (-6.00, 1.00): between 33 % and 67 % should "
         "peek out"},
        {"a thing hidden whole",
         [](Json& act) {
             // Three times as high, the cover spans 0.40 to 1.30 and takes in the whole thing.
             FirstCover(act)["transform"]["scale"] = {1, 3, 1};
         },
         false, 0.7, "Act: Thing shows 0 % of itself at \"Hotspot_Chara\" (-6.00, 1.00)"},
        {"a cover laid across the thing's middle",
         [](Json& act) {
             // The cover is now 0.15 units high and centred on the thing. About two thirds of the
             // thing still show, within the allowed share, so this needs a rule of its own.
             FirstCover(act)["transform"] = {{"position", {-6, 1, 0}}, {"scale", {1, 0.5, 1}}};
         },
         false, 0.7,
         "Act: the scenery at \"Hotspot_Chara\" (-6.00, 1.00) hides a band across the middle of Thing"},
        {"a hint that points above the thing",
         [](Json& act) {
             // One unit higher than in the fair act, the tip ends about 1.1 units above the centre
             // of a thing whose radius is 0.28.
             Hint(act)["components"][0]["offset"] = {0, 2, 0};
         },
         false, 0.7,
         "Act: the hint's pointer tips beside what shows of Thing at \"Hotspot_Chara\" (-6.00, 1.00)"},
        {"a spot at the picture's right edge",
         [](Json& act) {
             // The spot lies on the right limit itself. Even with the elastic margin it gets 0.5
             // units or 36 pixels into the view, well inside the bar's 134.
             FirstSpot(act)["transform"]["position"] = {11.5, 0, 0};
         },
         false, 0.7, "Act: \"Hotspot_Chara\" at (11.50, 0.00) stays under the tabs wherever the camera goes"},
    };
    for (const Case& test : cases) {
        // A fresh act for each case, so that the edits do not add up.
        Json act = Act();
        if (test.change) {
            test.change(act);
        }
        Write(act, test.decoy, test.radius);
        std::string output;
        const int code = Check(output);
        if (test.expected.empty()) {
            EXPECT_EQ(code, 0) << test.what << "\n" << output;
            EXPECT_NE(output.find("Act: ok\n"), std::string::npos) << test.what << "\n" << output;
        } else {
            EXPECT_EQ(code, 1) << test.what;
            // The text is searched for and not compared whole, because one edit can break several
            // rules: a spot that is moved also loses its cover.
            EXPECT_NE(output.find(test.expected), std::string::npos) << test.what << "\n" << output;
        }
    }
}

} // namespace
