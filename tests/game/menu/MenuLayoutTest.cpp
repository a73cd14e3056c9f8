// The game's menu and acts on the screens families use: the story list comes to rest on a card, and in
// landscape and portrait, on phones and tablets, the cards and the tabs stay whole on screen.

#include "game/progress/SaveManager.hpp"

#include "engine/io/Paths.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "support/TempContent.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Box {
    float left;
    float bottom;
    float right;
    float top;
};

// Where an element shows, in screen pixels: an overlay canvas lays out in pixels, a camera canvas in the
// world in front of its camera.
Box ScreenBox(const Engine::RectTransform& area, bool cameraCanvas = false) {
    Engine::Vector3 corners[4];
    area.GetWorldCorners(corners);
    if (cameraCanvas) {
        for (Engine::Vector3& corner : corners) {
            corner = Engine::Camera::main()->WorldToScreenPoint(corner);
        }
    }
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

class MenuLayoutTest : public ::testing::Test {
protected:
    MenuLayoutTest() { Engine::Paths::SetPersistentDataPath(data.root()); }
    ~MenuLayoutTest() override {
        Engine::Paths::SetPersistentDataPath({});
        Engine::Screen::SetSize(1280, 720);
    }

    void Load(const char* scene) {
        harness.reset(); // one engine at a time: the old one takes the global services down with it
        harness =
            std::make_unique<Engine::Harness>(Engine::RuntimeOptions{.content = NOOKFINDER_SOURCE_CONTENT});
        Brambleton::Nookfinder::SaveManager::Instance();
        Engine::Result<Engine::Scene*> loaded = harness->LoadScene(scene);
        ASSERT_TRUE(loaded);
        current = *loaded;
        harness->StepSeconds(2);
    }

    // An element by its path from a root object of the scene.
    Engine::RectTransform* Find(const std::string& path) const {
        const std::string root = path.substr(0, path.find('/'));
        for (const auto& object : current->roots()) {
            if (object->name() == root) {
                return dynamic_cast<Engine::RectTransform*>(
                    object->transform()->Find(path.substr(root.size() + 1)));
            }
        }
        return nullptr;
    }

    TestSupport::TempContent data;
    std::unique_ptr<Engine::Harness> harness;
    Engine::Scene* current = nullptr;
};

TEST_F(MenuLayoutTest, LetGoBetweenTwoCardsTheStoryListComesToRestOnOne) {
    Load("Main_Menu");
    Engine::RectTransform* viewport = Find("Canvas/ScrollView/Viewport");
    Engine::RectTransform* content = Find("Canvas/ScrollView/Viewport/Content");
    ASSERT_NE(viewport, nullptr);
    ASSERT_NE(content, nullptr);
    // A slow drag of about one and a half cards, held still before it is let go.
    harness->TouchDown(0, {640, 150});
    for (int step = 1; step <= 30; ++step) {
        harness->TouchMove(0, {640, 150.0f + 13.0f * step});
        harness->Step();
    }
    harness->Step(10);
    harness->TouchUp(0, {640, 540});
    harness->StepSeconds(3);
    const Box view = ScreenBox(*viewport);
    const float middle = (view.bottom + view.top) / 2;
    float nearest = 1e9f;
    for (int index = 0; index < content->childCount(); ++index) {
        const Box card = ScreenBox(*dynamic_cast<Engine::RectTransform*>(content->GetChild(index)));
        nearest = std::min(nearest, std::abs((card.bottom + card.top) / 2 - middle));
    }
    EXPECT_LT(nearest, 1.0f) << "a card rests in the middle of the view";
}

TEST_F(MenuLayoutTest, OnPhonesAndTabletsEitherWayUpCardsAndTabsStayWholeOnScreen) {
    const std::pair<int, int> screens[] = {{1280, 720}, {1024, 768}, {2340, 1080},
                                           {720, 1280}, {768, 1024}, {1080, 2340}};
    for (const auto& [width, height] : screens) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Engine::Screen::SetSize(width, height);
        Load("Main_Menu");
        const Box card = ScreenBox(*Find("Canvas/ScrollView/Viewport/Content/Story_0"));
        EXPECT_GE(card.left, 0.0f) << "the first card is not cut on the left";
        EXPECT_LE(card.right, static_cast<float>(width)) << "nor on the right";

        Load("Forest_Act_1");
        Engine::RectTransform* bar = Find("HUD/TabBar");
        ASSERT_NE(bar, nullptr);
        const Box tabs = ScreenBox(*bar, true);
        EXPECT_LE(tabs.right - tabs.left, 0.15f * static_cast<float>(width))
            << "the tabs leave the picture room";
        const Box last = ScreenBox(*Find("HUD/TabBar/Tab_Collection3"), true);
        EXPECT_GE(last.bottom, 0.0f) << "every tab is on screen";
    }
}

} // namespace
