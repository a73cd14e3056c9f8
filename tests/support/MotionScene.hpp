#pragma once
// A test scene of the given root objects, with an orthographic main camera at z -10 seeing 120 pixels
// per world unit on a 1280 x 720 screen, centred on the origin.

#include "support/TempContent.hpp"

#include "engine/render/Screen.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"

#include <gtest/gtest.h>

#include <string>

namespace MotionTestSupport {

class MotionScene : public ::testing::Test {
protected:
    MotionScene() { Engine::Screen::SetSize(1280, 720); }

    void Load(const std::string& objects) {
        content.Write("Scenes/Motion.json", R"({"objects": [
            {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
             "components": [{"type": "Camera", "orthographicSize": 3}]}, )" +
                                                objects + "]}");
        Engine::Result<Engine::Scene*> loaded = harness.LoadScene("Scenes/Motion.json");
        ASSERT_TRUE(loaded) << loaded.error();
    }

    // The object at a path such as "Root/Child".
    Engine::GameObject* Find(const std::string& path) {
        const std::string root = path.substr(0, path.find('/'));
        for (const auto& object : harness.runtime().scenes().GetActiveScene()->roots()) {
            if (object->name() == root) {
                if (root.size() == path.size()) {
                    return object.get();
                }
                Engine::Transform* child = object->transform()->Find(path.substr(root.size() + 1));
                return child != nullptr ? child->gameObject() : nullptr;
            }
        }
        return nullptr;
    }

    template <typename T>
    T* Get(const std::string& path) {
        Engine::GameObject* object = Find(path);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }

    static Engine::Vector2 Pixel(float x, float y) { return {640 + x * 120, 360 + y * 120}; }

    TestSupport::TempContent content;
    Engine::Harness harness{Engine::RuntimeOptions{.content = content.root()}};
};

} // namespace MotionTestSupport
