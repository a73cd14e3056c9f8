#pragma once
// A headless engine on a 1280 x 720 screen with a scene of user-interface objects written by the test.

#include "engine/render/Screen.hpp"
#include "engine/render/Texture.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "support/TempContent.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class UiFixture : public ::testing::Test {
protected:
    UiFixture() { Engine::Screen::SetSize(1280, 720); }
    ~UiFixture() override { Engine::Screen::SetSize(1280, 720); }

    // Loads a scene of the given root objects and runs its first frame.
    void LoadObjects(const std::string& objects) {
        content.Write("Scenes/Ui.json", R"({"objects": [)" + objects + "]}");
        Engine::Result<Engine::Scene*> scene = harness.LoadScene("Scenes/Ui.json");
        ASSERT_TRUE(scene) << scene.error();
        scene_ = *scene;
        harness.Step();
    }

    // An object by its path from a root ("Canvas/Panel/Button").
    Engine::GameObject* Find(const std::string& path) const {
        const std::size_t slash = path.find('/');
        const std::string root = path.substr(0, slash);
        for (const auto& object : scene_->roots()) {
            if (object->name() == root) {
                if (slash == std::string::npos) {
                    return object.get();
                }
                Engine::Transform* found = object->transform()->Find(path.substr(slash + 1));
                return found != nullptr ? found->gameObject() : nullptr;
            }
        }
        ADD_FAILURE() << "no object " << path;
        return nullptr;
    }

    template <typename T>
    T* Get(const std::string& path) const {
        Engine::GameObject* object = Find(path);
        T* found = object != nullptr ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return found;
    }

    Engine::RectTransform* RectOf(const std::string& path) const {
        Engine::GameObject* object = Find(path);
        return object != nullptr ? dynamic_cast<Engine::RectTransform*>(object->transform()) : nullptr;
    }

    // A copy of a text's picture, cut out of the page it shares with other texts; null without one. The
    // fixture frees it.
    SDL_Surface* PictureOf(const Engine::Text& text) {
        const Engine::TextPage::Region& picture = text.picture();
        if (picture.texture() == nullptr) {
            return nullptr;
        }
        SDL_Surface* page = picture.texture()->surface();
        SDL_Surface* copy =
            SDL_CreateRGBSurfaceWithFormat(0, picture.area().w, picture.area().h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_SetSurfaceBlendMode(page, SDL_BLENDMODE_NONE);
        SDL_Rect from = picture.area();
        SDL_BlitSurface(page, &from, copy, nullptr);
        copies_.emplace_back(copy, SDL_FreeSurface);
        return copy;
    }

    TestSupport::TempContent content;
    Engine::Harness harness{Engine::RuntimeOptions{.content = content.root()}};

private:
    Engine::Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>> copies_;
};

// A canvas scaled from a 1920 x 1080 reference halfway between width and height, with the given children.
inline std::string ScaledCanvas(const std::string& name, const std::string& children, int sortingOrder = 0) {
    return R"({"name": ")" + name + R"(", "transform": {"type": "RectTransform"}, "components": [
        {"type": "Canvas", "sortingOrder": )" +
           std::to_string(sortingOrder) + R"(},
        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080],
         "matchWidthOrHeight": 0.5}],
      "children": [)" +
           children + "]}";
}

// A child with a RectTransform: anchors, pivot, size and position, and its components.
inline std::string Element(const std::string& name, const std::string& layout, const std::string& components,
                           const std::string& children = "") {
    return R"({"name": ")" + name + R"(", "transform": {"type": "RectTransform", )" + layout +
           R"(}, "components": [)" + components + R"(], "children": [)" + children + "]}";
}
