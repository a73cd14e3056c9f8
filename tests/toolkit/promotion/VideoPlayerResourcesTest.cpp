// A video entry points its player at its cached video; a missing video is fetched again once, and an
// entry whose files name no video, or whose video cannot be fetched, still loads instead of fetching for
// ever.

#include "toolkit/promotion/pub/VideoPlayerResources.hpp"

#include "PromotionFixture.hpp"

#include "toolkit/promotion/pub/AssetsDownloader.hpp"

#include "engine/scene/GameObject.hpp"

#include <fstream>

using namespace Brambleton::TovelPub;

namespace {

class VideoPlayerResourcesTest : public PromotionTests::PromotionFixture {
protected:
    // The object stays inactive while it is put together, so the file names, the link to the
    // server and the child's player are in place before SetActive(true) lets the component start.
    VideoPlayerResources& Entry(std::vector<std::string> files) {
        Engine::GameObject* object = Engine::GameObject::Create("Entry");
        object->SetActive(false);
        auto* resources = object->AddComponent<VideoPlayerResources>();
        resources->mustRedownload = false;
        resources->files = std::move(files);
        resources->Link(server.base() + "/");
        Engine::GameObject::Create("Screen", object->transform())->AddComponent<Engine::VideoPlayer>();
        object->SetActive(true);
        return *resources;
    }
    std::filesystem::path Cache() const { return AssetsDownloader::Instance()->GetCachePath(); }
};

} // namespace

TEST_F(VideoPlayerResourcesTest, ACachedVideoIsPlayedFromTheCache) {
    // An ofstream does not create folders, so the cache folder must exist first. The temporary
    // stream closes at the end of its statement, which puts the file on disk before Load looks for
    // it.
    std::filesystem::create_directories(Cache());
    std::ofstream(Cache() / "clip.mp4") << "video";
    // The picture comes first in the names, so the video must be picked by its .mp4 ending and not
    // by its position.
    VideoPlayerResources& entry = Entry({"poster.png", "clip.mp4"});
    entry.Load();
    EXPECT_TRUE(entry.loaded);
    EXPECT_EQ(entry.vp->url, (Cache() / "clip.mp4").string());
    EXPECT_EQ(server.TotalHits(), 0);
}

TEST_F(VideoPlayerResourcesTest, AMissingVideoIsFetchedOnceAndTheEntryLoadsEitherWay) {
    server.Put("/clip.mp4", "video");
    VideoPlayerResources& fetched = Entry({"clip.mp4"});
    fetched.Load();
    EXPECT_TRUE(fetched.loaded) << "loaded at once";
    // The entry counts as loaded before the fetch is over; the player's url is set to the cached
    // file later, once it has arrived.
    ASSERT_TRUE(StepUntil([&] { return fetched.vp->url == (Cache() / "clip.mp4").string(); }));
    EXPECT_EQ(server.Hits("/clip.mp4"), 1);

    server.ResetHits();
    // The server was given no gone.mp4, so the fetch fails.
    VideoPlayerResources& gone = Entry({"gone.mp4"});
    gone.Load();
    // One second leaves time for a repeated request to start, the wait lets pending ones end, and
    // five more frames let their results be handled. Only then does a count of one prove that the
    // fetching stopped.
    harness->StepSeconds(1.0f);
    StepUntil([] { return Engine::Http::PendingCount() == 0; });
    harness->Step(5);
    EXPECT_EQ(server.Hits("/gone.mp4"), 1) << "one more try, not an endless loop";
    EXPECT_TRUE(gone.loaded);
    EXPECT_TRUE(logs().Contains(Engine::LogLevel::Error, "its video could not be fetched"));

    // With no .mp4 among its names the entry asks the server for nothing, logs an error and still
    // loads.
    VideoPlayerResources& none = Entry({"notes.txt"});
    none.Load();
    EXPECT_TRUE(none.loaded);
    EXPECT_TRUE(logs().Contains(Engine::LogLevel::Error, "its files name no .mp4 video"));
    EXPECT_EQ(server.Hits("/notes.txt"), 0);
}
