// A window draws a frame only when it would look different from the one it shows, or when it lost it.

#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

#include <gtest/gtest.h>

namespace {

TEST(WindowFramesTest, AWindowDrawsOnlyFramesThatLookDifferentOrThatItLost) {
    Engine::Harness harness;
    Engine::Result<std::unique_ptr<Engine::RenderSystem>> graphics =
        Engine::RenderSystem::CreateWindowed("frames", 64, 48);
    ASSERT_TRUE(graphics) << graphics.error();
    (*graphics)->Attach(harness.runtime());
    // Counts the batches of a step, so a count of zero afterwards means that no frame was drawn.
    int batches = 0;
    (*graphics)->drawBuffer().SetBatchObserver([&batches](const Engine::DrawBatch&) { ++batches; });

    Engine::GameObject* eye = Engine::GameObject::Create("Main Camera");
    eye->transform()->SetPosition({0, 0, -10});
    eye->AddComponent<Engine::Camera>()->orthographicSize = 5;
    Engine::GameObject* thing = Engine::GameObject::Create("Thing");
    thing->transform()->SetLocalScale({100, 100, 1});
    auto* renderer = thing->AddComponent<Engine::SpriteRenderer>();
    const std::unique_ptr<Engine::Sprite> picture = Engine::Sprite::FromPicture(Engine::Texture::Blank(4, 4));
    // The test keeps ownership through picture, which has to stay alive for as long as the steps
    // below draw it.
    renderer->sprite = picture.get();

    // No earlier frame exists to compare with, so this step has to draw. It also gives the rows
    // below a shown picture to differ from.
    harness.Step();
    EXPECT_GT(batches, 0) << "the first frame";
    // The rows share one window and each starts from the state the row before left, so their order
    // matters: the second row without a change shows that the move is drawn once and not again in
    // the next step.
    const struct {
        const char* what;
        std::function<void()> change;
        bool drawn;
    } frames[] = {
        {"nothing changed", [] {}, false},
        {"the thing moved",
         [thing] {
             thing->transform()->SetPosition({1, 0, 0});
         },
         true},
        {"nothing changed again", [] {}, false},
        {"its colour changed", [renderer] { renderer->SetColor(Engine::Color::red()); }, true},
        {"the window lost its picture", [&graphics] { (*graphics)->Redraw(); }, true},
        {"the camera's background changed",
         [eye] { eye->GetComponent<Engine::Camera>()->backgroundColor = Engine::Color::blue(); }, true},
    };
    for (const auto& frame : frames) {
        // Reset before the change, so that only this row's step counts. Batches left from an
        // earlier row would make an idle step look drawn.
        batches = 0;
        frame.change();
        harness.Step();
        EXPECT_EQ(batches > 0, frame.drawn) << frame.what;
    }
}

} // namespace
