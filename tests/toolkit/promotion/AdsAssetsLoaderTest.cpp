// The package panel assembled from a loopback server: frame, badge and entries in list order, an entry's
// loose video fetched into the cache, and failed lists and packages asked for a bounded number of times.

#include "toolkit/promotion/pub/AdsAssetsLoader.hpp"

#include "PromotionFixture.hpp"
#include "support/PackageWriter.hpp"

#include "toolkit/promotion/pub/ReturnHome.hpp"

#include "engine/scene/GameObject.hpp"

#include <fstream>
#include <sstream>

using namespace Brambleton::TovelPub;
namespace fs = std::filesystem;

namespace {

// The text has four header lines, then four lines per entry. The Info_ number is the entry's
// position while Value comes from the pair, so {"entry3", 3} given first becomes Info_0 with Value
// 3. Names go in unescaped.
std::string ListText(int version, const std::vector<std::pair<std::string, int>>& entries) {
    std::string text = "AssetPackageVersion: " + std::to_string(version) + "\nCRC: 0\nPackages:\n  List:\n";
    int index = 0;
    for (const auto& [name, value] : entries) {
        text += "  Info_" + std::to_string(index++) + ":\n    Name: " + name +
                "\n    Dependencies: {}\n    Value: " + std::to_string(value) + "\n";
    }
    return text;
}

std::string Package(const std::string& name, const std::string& object) {
    // The object must already be JSON text, as it is pasted in without quotes. The template lies
    // in a folder that carries the package's name.
    return TestSupport::WritePackage({{name + "/Main.template.json", R"({"object": )" + object + "}"}});
}

class AdsAssetsLoaderTest : public PromotionTests::PromotionFixture {
protected:
    // The manifest's address is the package's with ".manifest" added. The version stays 1, so
    // serving a name again does not make it look newer.
    void Serve(const std::string& name, const std::string& object) {
        server.Put("/" + name + ".manifest", "AssetPackageVersion: 1\n");
        server.Put("/" + name, Package(name, object));
    }

    AdsAssetsLoader& Loader() {
        Engine::GameObject* place = Engine::GameObject::Create("BadgePlace");
        Engine::GameObject* holder = Engine::GameObject::Create("Panel");
        // The holder is inactive while the loader gets its addresses and the badge's place, and is
        // switched on last, so that the loader starts with all of them set.
        holder->SetActive(false);
        auto* loader = holder->AddComponent<AdsAssetsLoader>();
        loader->removeOnCreate = false;
        loader->link = server.base();
        loader->mainManifest = server.Url("/list.txt");
        loader->timbrePlace = place->transform();
        holder->SetActive(true);
        return *loader;
    }
};

} // namespace

TEST_F(AdsAssetsLoaderTest, TheFrameTheBadgeAndTheEntriesInListOrder) {
    // The entry with the higher value comes first and the frame and badge are mixed in, so the
    // expected order cannot come about just by following the lines.
    server.Put("/list.txt", ListText(1, {{"entry3", 3}, {"mainframe", 0}, {"entry1", 1}, {"timbre", 0}}));
    Serve("mainframe",
          R"({"name": "Frame", "transform": {"type": "RectTransform"}, "components": [{"type": "ReturnHome"}],
        "children": [{"name": "List", "transform": {"type": "RectTransform"}, "components": [{"type": "VerticalLayoutGroup"}]}]})");
    Serve("timbre", R"({"name": "Badge"})");
    Serve("entry3", R"({"name": "Entry"})");
    Serve("entry1",
          R"({"name": "Entry", "components": [{"type": "AssetsResources", "files": ["clip.mp4"]}]})");
    server.Put("/clip.mp4", "not really a video");
    AdsAssetsLoader& loader = Loader();
    // Of the four names in the list, mainframe and timbre do not count as content, which leaves
    // two.
    ASSERT_TRUE(StepUntil([&] { return loader.IsReady() && loader.content.size() == 2; }));
    EXPECT_FALSE(loader.main->activeSelf()) << "the frame waits for the badge";
    EXPECT_EQ(loader.main->GetComponent<ReturnHome>()->root.get(), loader.main.get());
    ASSERT_NE(loader.stamp.get(), nullptr);
    EXPECT_EQ(loader.stamp->mainFrame.get(), loader.main.get());
    EXPECT_EQ(loader.stamp->transform()->parent(), loader.timbrePlace.get());
    Engine::Transform* list = loader.comp->transform();
    ASSERT_EQ(list->childCount(), 2);
    // Both packages call their object "Entry" and entry3 stands first in the list, yet the
    // children are named "1" and "3" and stand in ascending order of Value.
    EXPECT_EQ(list->GetChild(0)->gameObject()->name(), "1");
    EXPECT_EQ(list->GetChild(1)->gameObject()->name(), "3");
    // Opened from the badge, the frame's entries fetch their loose files.
    loader.stamp->OnTouch();
    EXPECT_TRUE(loader.main->activeSelf());
    // The fetch goes on after OnTouch returns, so the test steps until the file appears in the
    // cache under its own name.
    ASSERT_TRUE(
        StepUntil([] { return fs::exists(Engine::Paths::PersistentDataPath() / "Assets" / "clip.mp4"); }));
}

// The list fails once: the cached one builds the panel meanwhile, and the server's list, when the retry
// succeeds, builds nothing a second time.
TEST_F(AdsAssetsLoaderTest, AFailedThenGoodListBuildsOnePanel) {
    // The delay is static and outlives this test: 0.05 seconds keeps the retry quick, and the last
    // line puts 2 seconds back.
    AssetsDownloader::delayTries = 0.05f;
    server.Put("/list.txt", ListText(1, {{"mainframe", 0}, {"entry1", 1}, {"timbre", 0}}));
    Serve("mainframe",
          R"({"name": "Frame", "transform": {"type": "RectTransform"},
        "children": [{"name": "List", "transform": {"type": "RectTransform"}, "components": [{"type": "VerticalLayoutGroup"}]}]})");
    Serve("timbre", R"({"name": "Badge"})");
    Serve("entry1", R"({"name": "Entry"})");
    AdsAssetsLoader& first = Loader();
    // This run is here to fill the cache that the second loader builds from while its own list
    // request fails.
    ASSERT_TRUE(StepUntil([&] { return first.IsReady() && first.content.size() == 1; }));
    first.gameObject()->SetActive(false);
    NewRun();

    server.Put("/list.txt", TestSupport::LoopbackServer::Reply{"", 500});
    AdsAssetsLoader& loader = Loader();
    // The hit count runs on across NewRun: hit 1 is the first run's, hit 2 the failed request, hit
    // 3 the retry. The good list goes back only after the failing one has been asked for.
    ASSERT_TRUE(StepUntil([&] { return server.Hits("/list.txt") == 2; }));
    server.Put("/list.txt", ListText(1, {{"mainframe", 0}, {"entry1", 1}, {"timbre", 0}}));
    ASSERT_TRUE(
        StepUntil([&] { return server.Hits("/list.txt") == 3 && Engine::Http::PendingCount() == 0; }));
    // Half a second is ten retry delays, time enough for a second build to show up in the child
    // counts below.
    harness->StepSeconds(0.5f);
    StepUntil([] { return Engine::Http::PendingCount() == 0; });
    EXPECT_TRUE(loader.IsReady());
    EXPECT_EQ(loader.transform()->childCount(), 1) << "one frame";
    EXPECT_EQ(loader.timbrePlace->childCount(), 1) << "one badge";
    EXPECT_EQ(loader.comp->transform()->childCount(), 1) << "one entry";
    AssetsDownloader::delayTries = 2.0f;
}

TEST_F(AdsAssetsLoaderTest, AFailingListOrPackageIsAskedForAtMostMaxTriesTimes) {
    AssetsDownloader::maxTries = 3;
    AssetsDownloader::delayTries = 0.05f;
    server.Put("/list.txt", TestSupport::LoopbackServer::Reply{"", 500});
    AdsAssetsLoader& loader = Loader();
    StepUntil([&] { return server.Hits("/list.txt") == 3 && Engine::Http::PendingCount() == 0; });
    // Ten retry delays pass after the third request, so a fourth one would be seen by the next
    // check.
    harness->StepSeconds(0.5f);
    StepUntil([] { return Engine::Http::PendingCount() == 0; });
    EXPECT_EQ(server.Hits("/list.txt"), 3);
    // Each failed try logs one error, hence three for three tries.
    EXPECT_EQ(logs().Count(Engine::LogLevel::Error), 3u);

    // The list and the manifest of "broken" are good now and the package itself answers 500, so
    // the bound is checked for packages apart from lists.
    server.Put("/list.txt", ListText(1, {{"broken", 1}}));
    server.Put("/broken.manifest", "AssetPackageVersion: 1\n");
    server.Put("/broken", TestSupport::LoopbackServer::Reply{"", 500});
    // The first loader is switched off before the new run, so that the second one does the asking.
    loader.gameObject()->SetActive(false);
    NewRun();
    Loader();
    StepUntil([&] { return server.Hits("/broken") == 3 && Engine::Http::PendingCount() == 0; });
    harness->StepSeconds(0.5f);
    StepUntil([] { return Engine::Http::PendingCount() == 0; });
    EXPECT_EQ(server.Hits("/broken"), 3);
    // A failed package must leave no file under its name, or a later start could take it for a
    // cached one.
    EXPECT_FALSE(fs::exists(Engine::Paths::PersistentDataPath() / "Assets" / "broken"));
    // Both limits are static, so they are put back for the tests that run later in the same
    // process.
    AssetsDownloader::maxTries = 20;
    AssetsDownloader::delayTries = 2.0f;
}
