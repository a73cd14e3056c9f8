// A story's act as a phone whose GPU takes textures of at most 2048 or 1024 pixels a side draws it: the act
// picture (2560 x 1440) is kept in tiles, and the frame shows what it shows with the picture whole, with
// no seam between the tiles and no part missing (the picture is drawn smaller, so a tile's edge may take
// its pixels a fraction of a pixel over: a few scattered pixels differ, never a whole line of them).

#include "game/act/GameManager.hpp"
#include "game/progress/SaveManager.hpp"

#include "support/FrameCompare.hpp"
#include "support/TempContent.hpp"

#include "engine/io/Paths.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/SceneManager.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ActPictureTilingTest, AnActLooksTheSameWhenItsPictureIsDrawnInTiles) {
    TestSupport::TempContent data;
    Engine::Paths::SetPersistentDataPath(data.root());
    Engine::Harness harness(Engine::RuntimeOptions{.content = NOOKFINDER_SOURCE_CONTENT});
    Engine::Result<std::unique_ptr<Engine::RenderSystem>> made =
        Engine::RenderSystem::CreateHeadless(1280, 720);
    ASSERT_TRUE(made) << made.error();
    Engine::RenderSystem& graphics = **made;
    Brambleton::Nookfinder::SaveManager::Instance();
    ASSERT_TRUE(harness.LoadScene("Forest_Act_1"));
    ASSERT_TRUE(harness.StepUntil(
        [] { return !Brambleton::Nookfinder::GameManager::Instance()->Inputlocked(); }, 600));
    const Engine::Texture* picture = nullptr;
    for (const Engine::SpriteRenderer* renderer :
         Engine::SceneManager::Current().FindObjectsOfType<Engine::SpriteRenderer>()) {
        const Engine::Texture* texture =
            renderer->sprite.get() != nullptr ? renderer->sprite->texture() : nullptr;
        if (texture != nullptr && texture->width() > 2048) {
            picture = texture;
        }
    }
    ASSERT_NE(picture, nullptr) << "the act has no picture wider than 2048 pixels";

    graphics.RenderFrame();
    const TestSupport::Frame whole = TestSupport::ReadFrame(graphics.target());
    ASSERT_EQ(graphics.target().GpuTiles(*picture).size(), 1u);
    const std::size_t bytes = graphics.target().textureBytes();
    for (const int limit : {2048, 1024}) {
        SCOPED_TRACE(limit);
        graphics.target().LimitTextureSize(limit);
        graphics.RenderFrame();
        EXPECT_EQ(graphics.target().GpuTiles(*picture).size(), limit == 2048 ? 2u : 6u);
        EXPECT_EQ(graphics.target().textureBytes(), bytes);
        const TestSupport::Frame tiled = TestSupport::ReadFrame(graphics.target());
        EXPECT_EQ(TestSupport::FindSeamsAndGaps(whole, tiled, 0.25), "");
        EXPECT_EQ(TestSupport::FindSeamsAndGaps(tiled, whole, 0.25), "");
    }
    Engine::Paths::SetPersistentDataPath({});
}

} // namespace
