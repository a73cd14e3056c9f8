// The pictures a scene names are decoded on worker threads while the scene is read, and made into
// assets on the main thread when the reading asks for them; a picture that cannot be read still fails
// the scene with its name.

#include "support/TempContent.hpp"

#include "engine/resources/AssetStore.hpp"
#include "engine/resources/TextAsset.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/SceneManager.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

struct Threads {
    std::thread::id decoded;
    std::thread::id finished;
    std::atomic<bool> done = false;
};
Threads probe;

// A file kind of this test's own whose decoder and finish say where they ran.
const bool probeDecoder = Engine::AssetStore::RegisterDecoder(
    ".probe",
    [](const std::filesystem::path&, const std::string& path) -> Engine::Result<Engine::AssetStore::Finish> {
        probe.decoded = std::this_thread::get_id();
        probe.done = true;
        probe.done.notify_all();
        return Engine::AssetStore::Finish([path]() -> Engine::Result<std::unique_ptr<Engine::Object>> {
            probe.finished = std::this_thread::get_id();
            return std::unique_ptr<Engine::Object>(std::make_unique<Engine::TextAsset>(path));
        });
    });

TEST(PrefetchTest, FetchedFilesDecodeOnAWorkerAndBecomeAssetsOnTheMainThread) {
    TestSupport::TempContent content;
    content.Write("Data/A.probe", "a");
    content.Write("Data/B.probe", "b");
    Engine::Harness harness{{.content = content.root()}};
    Engine::AssetStore& store = harness.runtime().assets();

    store.Prefetch({"Data/A.probe", "Data/A.probe", "Data/Missing.probe", "Data/../A.probe"});
    // Asked for at once, the decoding would run here: a wait never idles behind the queue.
    probe.done.wait(false);
    Engine::Result<Engine::Object*> fetched = store.Load("Data/A.probe");
    ASSERT_TRUE(fetched) << fetched.error();
    EXPECT_EQ(static_cast<Engine::TextAsset*>(*fetched)->text(), "Data/A.probe");
    EXPECT_NE(probe.decoded, std::this_thread::get_id());
    EXPECT_EQ(probe.finished, std::this_thread::get_id());
    EXPECT_EQ(*store.Load("Data/A.probe"), *fetched) << "one asset however often it was named";

    // Not fetched: decoded where it is asked for. Refused paths are Load's to report, as ever.
    probe.done = false;
    ASSERT_TRUE(store.Load("Data/B.probe"));
    EXPECT_EQ(probe.decoded, std::this_thread::get_id());
    Engine::Result<Engine::Object*> missing = store.Load("Data/Missing.probe");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("missing asset Data/Missing.probe"), std::string::npos) << missing.error();
}

// A transition about to load a scene asks for it ahead: its pictures, and those of the templates it
// names, decode before the scene is read.
TEST(PrefetchTest, AScenePrefetchedAheadDecodesWhatItAndItsTemplatesName) {
    TestSupport::TempContent content;
    content.Write("Data/C.probe", "c");
    content.Write("Templates/T.json", R"({"object": {"name": "T", "note": {"asset": "Data/C.probe"}}})");
    content.Write("Scenes/A.json", R"({"objects": [{"template": {"asset": "Templates/T.json"}}]})");
    content.Write("BuildList.json", R"({"scenes": ["Scenes/A.json"]})");
    Engine::Harness harness{{.content = content.root()}};
    probe.done = false;
    harness.runtime().scenes().PrefetchScene("A");
    harness.runtime().scenes().PrefetchScene("NotAScene");
    for (int tries = 0; tries < 500 && !probe.done; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(probe.done) << "nothing was decoded ahead of the load";
    EXPECT_NE(probe.decoded, std::this_thread::get_id());
    EXPECT_FALSE(harness.runtime().assets().IsLoaded("Templates/T.json")) << "only read for what it names";
}

TEST(PrefetchTest, APictureThatCannotBeReadFailsItsSceneByName) {
    struct Case {
        const char* bytes; // null: no file at all
        const char* expected;
    };
    for (const Case& each :
         {Case{"not a picture at all", "cannot read the picture"},
          Case{"\x89PNG\r\n\x1a\n damaged", "cannot read the picture"},
          Case{"\xff\xd8\xff\xe0 damaged", "cannot read the picture"}, Case{nullptr, "missing asset"}}) {
        TestSupport::TempContent content;
        if (each.bytes != nullptr) {
            content.Write("Pictures/Broken.png", each.bytes);
        }
        content.Write("Scenes/A.json", R"({"objects": [{"name": "Picture", "components": [
            {"type": "SpriteRenderer", "sprite": {"asset": "Pictures/Broken.png"}}]}]})");
        content.Write("BuildList.json", R"({"scenes": ["Scenes/A.json"]})");
        Engine::Harness harness{{.content = content.root()}};
        Engine::Result<Engine::Scene*> loaded = harness.LoadScene("A");
        ASSERT_FALSE(loaded) << each.expected;
        EXPECT_NE(loaded.error().find(each.expected), std::string::npos) << loaded.error();
        EXPECT_NE(loaded.error().find("Pictures/Broken.png"), std::string::npos) << loaded.error();
    }
}

} // namespace
