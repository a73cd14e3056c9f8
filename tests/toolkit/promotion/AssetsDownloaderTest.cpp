/*
 * Drives the package downloader through whole runs against a loopback server: first the list of
 * packages, then for each entry its small manifest, from which the downloader goes on to the
 * package itself. Callbacks for completed and failed parts collect into one Outcome, and the tests
 * step the engine until enough of them have come. The cache folder outlives a run, so a second run
 * shows what is reused, fetched again, removed or mended. One test starts this same program as a
 * child process and kills it in the middle of a download.
 */
#include "toolkit/promotion/pub/AssetsDownloader.hpp"

#include "toolkit/promotion/CacheFiles.hpp"

#include "PromotionFixture.hpp"
#include "support/PackageWriter.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Brambleton::TovelPub;
using TestSupport::PackageEntry;
namespace fs = std::filesystem;

namespace {

// Four header lines and four lines per entry, so two entries make twelve lines and, after the last
// line end, an empty thirteenth. The order matters, since the reader goes by position, as the
// cases with made-up labels show.
std::string ListText(int version, const std::vector<std::pair<std::string, int>>& entries) {
    std::string text = "AssetPackageVersion: " + std::to_string(version) + "\nCRC: 0\nPackages:\n  List:\n";
    int index = 0;
    for (const auto& [name, value] : entries) {
        text += "  Info_" + std::to_string(index++) + ":\n    Name: " + name +
                "\n    Dependencies: {}\n    Value: " + std::to_string(value) + "\n";
    }
    return text;
}

// The template's sprite names a picture in the same package, so loading the template also has to
// deal with a reference inside the package. The file name Entry.template.json is what the tests
// expect as mainAssetTemplate.
std::string EntryPackage(const std::string& name) {
    return TestSupport::WritePackage({
        {name + "/Entry.template.json",
         R"({"object": {"name": "Entry", "components": [{"type": "Image", "sprite": {"asset": "icon.png"}}]}})"},
        {name + "/icon.png", TestSupport::TinyPng(200, 30, 30)},
    });
}

class AssetsDownloaderTest : public PromotionTests::PromotionFixture {
protected:
    // Paths are kept in the order the callbacks came, while list holds just the one handed over
    // last. In these tests each callback of a run is expected to pass on that run's list.
    struct Outcome {
        std::vector<std::string> completed;
        std::vector<std::string> failed;
        std::shared_ptr<DownloadDatas> list;
    };

    // Meant to be called once after NewRun. The waits count callbacks exactly, so subscribing
    // twice to one instance would upset them. The callbacks write into the fixture, which must
    // outlive the downloader's work.
    AssetsDownloader& Downloader() {
        AssetsDownloader& downloader = *AssetsDownloader::Instance();
        downloader.SubscribePartCompleted(
            [this](const std::string& path, const std::shared_ptr<DownloadDatas>& datas) {
                outcome.completed.push_back(path);
                outcome.list = datas;
            });
        downloader.SubscribeFailed(
            [this](const std::string& path, const std::shared_ptr<DownloadDatas>& datas) {
                outcome.failed.push_back(path);
                outcome.list = datas;
            });
        return downloader;
    }

    // The version appears in the manifest alone; the package is built the same way whatever the
    // number, so a newer version is told by the manifest and not by the content.
    void Serve(const std::string& name, int version) {
        server.Put("/" + name + ".manifest", "AssetPackageVersion: " + std::to_string(version) + "\n");
        server.Put("/" + name, EntryPackage(name));
    }

    // One run: the list, then every package it names.
    std::shared_ptr<DownloadDatas> Run() {
        NewRun();
        // Emptied before the new downloader is asked for anything, so the counts below start at
        // zero.
        outcome = {};
        AssetsDownloader& downloader = Downloader();
        downloader.DownloadListManifest(server.Url("/list.txt"), nullptr);
        // Waits for a single callback, completed or failed, which is the list's own.
        EXPECT_TRUE(StepUntil([&] { return outcome.completed.size() + outcome.failed.size() == 1; }));
        std::shared_ptr<DownloadDatas> list = outcome.list;
        for (const BundleDatas& entry : list->datas) {
            downloader.DownloadBundleManifest(server.Url("/" + entry.name + ".manifest"), list);
        }
        // Counts the list and each package once, completed or failed: a list of two entries ends
        // at three. Failures do not stop the run, so callers look at outcome.failed themselves.
        EXPECT_TRUE(StepUntil(
            [&] { return outcome.completed.size() + outcome.failed.size() == 1 + list->datas.size(); }));
        return list;
    }

    fs::path Cache() const { return Engine::Paths::PersistentDataPath() / "Assets"; }

    Outcome outcome;
};

} // namespace

TEST(DownloadDatas, ReadsTheTextLayoutOfPackageLists) {
    // A version of -1 with no names stands for a text that was refused as a whole.
    struct Case {
        const char* name;
        std::string text;
        int version;
        std::vector<std::string> names;
    };
    const std::string twoEntries = ListText(5, {{"mainframe", 0}, {"timbre", 1}});
    // The label "AssetPackageVersion: " is 21 characters long, so any 21 characters before the 5
    // give version 5, and the same label without its space is too short. In the third case rfind
    // finds the last 0, which is the entry's value and not the CRC or the Info_ number. One bad
    // value or name refuses the whole list, while a last entry that is merely incomplete is
    // dropped and the rest kept.
    const Case cases[] = {
        {"13 lines: header, two entries, a final empty line", twoEntries, 5, {"mainframe", "timbre"}},
        {"a 21-character label then 5", "ABCDEFGHIJKLMNOPQRSTU5", 5, {}},
        {"a value that is not a number",
         ListText(5, {{"a", 0}}).replace(ListText(5, {{"a", 0}}).rfind("0"), 1, "x"),
         -1,
         {}},
        {"a last entry cut short is left out",
         twoEntries + "  Info_2:\n    Name: extra\n",
         5,
         {"mainframe", "timbre"}},
        {"a name that climbs out of the cache", ListText(2, {{"../../evil", 0}}), -1, {}},
        {"a name with a separator", ListText(2, {{"a/b", 0}}), -1, {}},
        {"an empty text", "", -1, {}},
        {"a version line too short", "AssetPackageVersion:", -1, {}},
        {"Windows line ends",
         "AssetPackageVersion: 7\r\nx\r\nx\r\nx\r\ni\r\n Name: a\r\nd\r\n Value: 3\r\n",
         7,
         {"a"}},
    };
    for (const Case& c : cases) {
        std::string error;
        const DownloadDatas list = DownloadDatas::Parse(c.text, &error);
        EXPECT_EQ(list.version, c.version) << c.name << " " << error;
        std::vector<std::string> names;
        for (const BundleDatas& entry : list.datas) {
            names.push_back(entry.name);
        }
        EXPECT_EQ(names, c.names) << c.name;
        // A refused text must come with an error and an accepted one without. The empty text is
        // the exception: it gives -1 and no error.
        EXPECT_EQ(error.empty(), c.version != -1 || c.text.empty()) << c.name;
    }
    // The value is read from the entry's own Value line; the index of the entry would also be 1
    // here.
    EXPECT_EQ(DownloadDatas::Parse(twoEntries).datas[1].value, 1);
}

TEST_F(AssetsDownloaderTest, PackagesComeOnceAndAgainOnlyWhenNewer) {
    // The list gives entrya the value 2 and its manifest gives version 3, so mixing up the two
    // numbers would be noticed.
    server.Put("/list.txt", ListText(1, {{"entrya", 2}, {"entryb", 1}}));
    Serve("entrya", 3);
    Serve("entryb", 1);

    std::shared_ptr<DownloadDatas> first = Run();
    ASSERT_EQ(outcome.failed.size(), 0u);
    EXPECT_TRUE(first->shouldUpdate);
    for (const BundleDatas& entry : first->datas) {
        EXPECT_TRUE(entry.isDone) << entry.name;
        EXPECT_EQ(entry.mainAssetTemplate, "Entry.template.json");
        ASSERT_NE(entry.bundle, nullptr);
        EXPECT_TRUE(entry.bundle->LoadTemplate(entry.mainAssetTemplate).ok());
        // There was no earlier copy in the cache, which -1 stands for.
        EXPECT_EQ(entry.oldVersion, -1);
    }
    EXPECT_EQ(first->Find("entrya")->version, 3);
    EXPECT_EQ(server.Hits("/entrya"), 1);
    EXPECT_TRUE(fs::exists(Cache() / "list.txt"));
    EXPECT_TRUE(fs::exists(Cache() / "entrya"));
    EXPECT_TRUE(fs::exists(Cache() / "entrya.manifest"));

    // Nothing changed: everything loads from the cache.
    server.ResetHits();
    std::shared_ptr<DownloadDatas> second = Run();
    // The list's version is still 1, the same as the cached one. The packages' manifests are then
    // not asked for either, which is why one request is all.
    EXPECT_FALSE(second->shouldUpdate);
    EXPECT_EQ(server.TotalHits(), 1) << "only the list itself";
    EXPECT_TRUE(second->Find("entrya")->isDone);
    EXPECT_EQ(second->Find("entrya")->oldVersion, second->Find("entrya")->version);

    // entrya is newer and entryb is gone from the list.
    server.ResetHits();
    // The list's version has to rise as well: with an unchanged list the run before asked for no
    // package manifest, so version 4 of entrya would have gone unseen.
    server.Put("/list.txt", ListText(2, {{"entrya", 2}}));
    Serve("entrya", 4);
    std::shared_ptr<DownloadDatas> third = Run();
    EXPECT_TRUE(third->shouldUpdate);
    EXPECT_EQ(server.Hits("/entrya"), 1);
    // The version before the update is kept next to the new one, so users of the list can tell
    // that the package changed.
    EXPECT_EQ(third->Find("entrya")->oldVersion, 3);
    EXPECT_EQ(third->Find("entrya")->version, 4);
    // A package that left the list loses both its files, the package and its manifest.
    EXPECT_FALSE(fs::exists(Cache() / "entryb"));
    EXPECT_FALSE(fs::exists(Cache() / "entryb.manifest"));
}

TEST_F(AssetsDownloaderTest, TheCacheForgetsFilesUnusedForMoreThanItsCleanTime) {
    server.Put("/list.txt", ListText(1, {{"entrya", 0}, {"entryb", 1}}));
    Serve("entrya", 1);
    Serve("entryb", 1);
    const auto day = std::chrono::hours(24);
    const auto start = std::chrono::system_clock::now();
    // The clock is set by hand, so the ages of the files are exact however long the test takes.
    Engine::UtcClock::Set(start);
    Run();
    // entryb is used again two days later; eight days after the download entrya was last used eight days ago.
    Engine::UtcClock::Set(start + 2 * day);
    Brambleton::Tools::CacheFiles::MarkUsed(Cache() / "entryb");
    Engine::UtcClock::Set(start + 8 * day);
    // Creating the instance is enough to clean the cache; no list is asked for. At that moment
    // entrya has been unused for eight days and entryb for six, so the limit must lie between the
    // two.
    NewRun();
    AssetsDownloader::Instance();
    EXPECT_FALSE(fs::exists(Cache() / "entrya"));
    EXPECT_TRUE(fs::exists(Cache() / "entryb"));
}

TEST_F(AssetsDownloaderTest, AFailingListIsLoggedAndLeavesNothing) {
    struct Case {
        const char* name;
        TestSupport::LoopbackServer::Reply reply;
    };
    const Case cases[] = {
        {"server error", {"", 500}},
        {"body cut short", {ListText(1, {{"entrya", 0}}), 200, {}, true}},
        {"stall past the timeout", {ListText(1, {{"entrya", 0}}), 200, std::chrono::milliseconds(1500)}},
    };
    for (const Case& c : cases) {
        server.Put("/list.txt", c.reply);
        NewRun();
        outcome = {};
        AssetsDownloader& downloader = Downloader();
        // The stalled reply is held back for 1.5 seconds, three times this limit.
        downloader.requestTimeout = 0.5f;
        // Taken once the downloader exists, so anything its creation writes is not blamed on the
        // failed list.
        const std::set<std::string> before = AllFiles();
        downloader.DownloadListManifest(server.Url("/list.txt"), nullptr);
        ASSERT_TRUE(StepUntil([&] { return !outcome.failed.empty(); })) << c.name;
        // One failure makes one try: the downloader reports it and leaves asking again to its
        // caller. The list it hands over has no valid version.
        EXPECT_EQ(outcome.list->tries, 1) << c.name;
        EXPECT_EQ(outcome.list->version, -1) << c.name;
        EXPECT_EQ(logs().Count(Engine::LogLevel::Error), 1u) << c.name;
        EXPECT_EQ(AllFiles(), before) << c.name;
    }
}

// A run cut off while its package was coming leaves the list cached and the package missing or cut
// short: the next start, with the server unchanged, fetches the package again and uses it.
TEST_F(AssetsDownloaderTest, APackageCutOffIsFetchedAgainAtTheNextStart) {
    server.Put("/list.txt", ListText(1, {{"entrya", 0}}));
    Serve("entrya", 1);
    // The same content the server sends, needed here to write the first half of it to disk.
    const std::string package = EntryPackage("entrya");
    const auto write = [this](const std::string& name, const std::string& bytes) {
        std::ofstream(Cache() / name, std::ios::binary) << bytes;
    };
    // Each cut leaves the cache as an interrupted run would, with the server back to its good
    // reply at the end.
    struct Case {
        const char* name;
        std::function<void()> cut;
    };
    const Case cases[] = {
        {"the connection dropped half-way",
         [&] {
             // The last field breaks the transfer off, so this run itself fails to get the
             // package. The good reply is put back for the next start.
             server.Put("/entrya", {package, 200, {}, true});
             Run();
             server.Put("/entrya", package);
         }},
        {"the process was killed while the package was written",
         [&] {
             // A complete run is turned into a killed one: the finished package goes and a
             // half-written temporary file stays in its place, next to the list and manifest that
             // are already cached.
             Run();
             fs::remove(Cache() / "entrya");
             write(".entrya.tmp-Ab12Cd", package.substr(0, package.size() / 2));
         }},
        {"the package on disk is cut short",
         [&] {
             // The hardest case to notice: the file has its final name and the cached manifest
             // gives the current version, so neither tells that half of the bytes are missing.
             Run();
             write("entrya", package.substr(0, package.size() / 2));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from an empty cache, so that what one case mended cannot help the next.
        fs::remove_all(Cache());
        c.cut();
        // The cut made requests of its own, so the count starts again after it. The single hit
        // below is then the repair.
        server.ResetHits();
        std::shared_ptr<DownloadDatas> again = Run();
        EXPECT_TRUE(outcome.failed.empty());
        EXPECT_EQ(server.Hits("/entrya"), 1);
        const BundleDatas* entry = again->Find("entrya");
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->isDone);
        EXPECT_TRUE(entry->bundle->LoadTemplate(entry->mainAssetTemplate).ok());
        EXPECT_EQ(entry->version, 1);

        // And the start after that takes it from the cache.
        server.ResetHits();
        Run();
        EXPECT_TRUE(outcome.failed.empty());
        EXPECT_EQ(server.TotalHits(), 1) << "only the list itself";
    }
}

// The child's half of the kill test below: a run of the downloader against the parent's server, in the
// parent's data folder, until it is killed. Runs only when that test starts it.
TEST_F(AssetsDownloaderTest, DISABLED_ARunThatIsKilled) {
    // The parent hands over its server's address and data folder through the environment. If
    // either is missing, someone else has started the disabled tests, and there is nothing to do.
    const char* base = std::getenv("NOOKFINDER_KILLED_RUN_SERVER");
    const char* folder = std::getenv("NOOKFINDER_KILLED_RUN_DATA");
    if (base == nullptr || folder == nullptr) {
        GTEST_SKIP() << "started by AKillDuringAPackageDownloadIsMendedAtTheNextStart";
    }
    // Must come before the new run, so that the downloader finds and fills the parent's cache and
    // not the child's own.
    Engine::Paths::SetPersistentDataPath(folder);
    NewRun();
    AssetsDownloader& downloader = Downloader();
    downloader.DownloadListManifest(std::string(base) + "/list.txt", nullptr);
    ASSERT_TRUE(StepUntil([&] { return outcome.list != nullptr; }));
    for (const BundleDatas& entry : outcome.list->datas) {
        downloader.DownloadBundleManifest(std::string(base) + "/" + entry.name + ".manifest", outcome.list);
    }
    // The condition is never met, so the child keeps stepping until it is killed. The 30 seconds
    // end it if the parent does not get that far.
    TestSupport::StepUntilReal(
        *harness, [] { return false; }, std::chrono::seconds(30));
}

// A process killed while its package was coming, then a start with the server unchanged: the package is
// fetched again and used.
TEST_F(AssetsDownloaderTest, AKillDuringAPackageDownloadIsMendedAtTheNextStart) {
    server.Put("/list.txt", ListText(1, {{"entrya", 0}}));
    server.Put("/entrya.manifest", "AssetPackageVersion: 1\n");
    // The package takes a while to come, so that the kill finds it on its way.
    server.Put("/entrya", {EntryPackage("entrya"), 200, std::chrono::milliseconds(1500)});
    const std::string folder = Engine::Paths::PersistentDataPath().string();
    // Set before the spawn, as the child gets its copy of the environment at that moment; for the
    // same reason they can be removed directly after it.
    setenv("NOOKFINDER_KILLED_RUN_SERVER", server.base().c_str(), 1);
    setenv("NOOKFINDER_KILLED_RUN_DATA", folder.c_str(), 1);
    // On Linux this link names the running program, so the child is this same test binary, told by
    // its arguments to run just the one disabled test.
    const std::string program = fs::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=AssetsDownloaderTest.DISABLED_ARunThatIsKilled";
    std::string disabled = "--gtest_also_run_disabled_tests";
    // The list must end with a null pointer, and the strings it points into must last until the
    // spawn has returned.
    char* arguments[] = {const_cast<char*>(program.c_str()), filter.data(), disabled.data(), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ), 0);
    unsetenv("NOOKFINDER_KILLED_RUN_SERVER");
    unsetenv("NOOKFINDER_KILLED_RUN_DATA");
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Stops as soon as the package is asked for. The reply is held back for 1500 ms and the loop
    // looks every 5 ms, so the kill comes long before the package does. The 20 seconds keep a
    // child that fails early from hanging the test.
    while (server.Hits("/entrya") == 0 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // SIGKILL cannot be caught, so the child gets no chance to tidy up its files.
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so that nothing changes the folder while it is
    // checked, and no zombie process stays behind.
    waitpid(child, &status, 0);
    ASSERT_EQ(server.Hits("/entrya"), 1) << "the child never asked for the package";
    EXPECT_TRUE(fs::exists(Cache() / "list.txt")) << "the kill left the list cached";
    // A package must not appear under its final name before it has come in full.
    EXPECT_FALSE(fs::exists(Cache() / "entrya"));

    // The child's request is already counted, so the count is cleared for the parent's own run in
    // the same folder.
    server.ResetHits();
    std::shared_ptr<DownloadDatas> again = Run();
    EXPECT_TRUE(outcome.failed.empty());
    EXPECT_EQ(server.Hits("/entrya"), 1);
    const BundleDatas* entry = again->Find("entrya");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isDone);
    EXPECT_TRUE(entry->bundle->LoadTemplate(entry->mainAssetTemplate).ok());
}
