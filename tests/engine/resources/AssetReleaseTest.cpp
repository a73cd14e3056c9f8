// Pictures that only the scenes left behind used are freed when another scene replaces them; those a
// template holds, or the new scene uses, stay; a freed one loads again when a later scene asks for it.

#include "support/PictureFiles.hpp"
#include "support/TempContent.hpp"

#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneManager.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

// Must return void, as the ASSERT macros require; a failed one leaves this helper, not the calling
// test.
void WritePicture(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    // With all bits set the pixels are opaque white in any channel order, so no colour mapping is
    // needed.
    SDL_FillRect(surface, nullptr, 0xFFFFFFFF);
    ASSERT_TRUE(TestSupport::WritePng(*surface, file));
    SDL_FreeSurface(surface);
}

// The two objects differ in how they reach a picture: Picture names the file directly, Holder goes
// through the sprite asset Sprites/Kept.json. The path is pasted in unescaped, so it must need no
// JSON escaping.
std::string PictureScene(const std::string& picture) {
    return R"({"objects": [{"name": "Picture", "components": [{"type": "SpriteRenderer", "sprite": {"asset": ")" +
           picture +
           R"("}}]}, {"name": "Holder", "components": [{"type": "SpriteRenderer", "sprite": {"asset": "Sprites/Kept.json"}}]}]})";
}

TEST(AssetReleaseTest, ASceneChangeFreesOnlyThePicturesNothingStillUses) {
    TestSupport::TempContent content;
    for (const char* name : {"Pictures/A.png", "Pictures/B.png", "Pictures/Kept.png"}) {
        WritePicture(content.root() / name);
    }
    content.Write("Sprites/Kept.json", R"({"type": "Sprite", "texture": {"asset": "Pictures/Kept.png"}})");
    content.Write("Scenes/A.json", PictureScene("Pictures/A.png"));
    content.Write("Scenes/B.json", PictureScene("Pictures/B.png"));
    content.Write("BuildList.json", R"({"scenes": ["Scenes/A.json", "Scenes/B.json"]})");
    Engine::Harness harness{{.content = content.root()}};

    // What the scene's picture object shows, without asking the store (which would count as a use).
    const auto shown = [](const char* object) {
        Engine::Ref<Engine::Sprite> sprite;
        Engine::SceneManager::Current().ForEachObject(
            [&](Engine::GameObject& found) {
                // Both names asked for belong to objects with a SpriteRenderer, which the
                // unchecked access relies on. If no object matches, the reference stays null.
                if (found.name() == object) {
                    sprite = found.GetComponent<Engine::SpriteRenderer>()->sprite;
                }
            },
            false);
        return sprite;
    };
    ASSERT_TRUE(harness.LoadScene("A"));
    Engine::Ref<Engine::Sprite> a = shown("Picture");
    // Goes one step past the sprite asset to the picture beneath it, the object whose release is
    // in question.
    Engine::Ref<Engine::Sprite> kept = shown("Holder").get()->picture();
    // Without this check, the null expected after the change could also mean that the picture was
    // never loaded.
    ASSERT_NE(a.get(), nullptr);
    ASSERT_TRUE(harness.LoadScene("B"));
    // Holding a reference does not keep the picture alive; it reads null once the picture is
    // freed.
    EXPECT_EQ(a.get(), nullptr) << "only the scene left behind used it";
    EXPECT_NE(kept.get(), nullptr) << "a sprite asset still holds it";
    Engine::Ref<Engine::Sprite> b = shown("Picture");

    ASSERT_TRUE(harness.LoadScene("A"));
    EXPECT_EQ(b.get(), nullptr);
    EXPECT_NE(shown("Picture").get(), nullptr) << "loaded again for the scene that asks for it";
    // The same address after two scene changes shows that the kept picture was not freed and
    // loaded anew.
    EXPECT_EQ(kept.get(), shown("Holder").get()->picture().get());
}

} // namespace
