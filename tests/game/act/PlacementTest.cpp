// Where the act hides its things: a random free hotspot each, never one twice; collection sizes drawn
// within their bounds and balanced against the collections before them; the unique items' free hotspots
// as the fall-back, and an act short of hotspots that still places what fits and counts it.

#include "ActFixture.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

namespace ActTest {
namespace {

using Brambleton::Nookfinder::GameManager;
using Json = nlohmann::json;

// The test act copied into a folder of its own, with its GameManager's settings changed.
class PlacementTest : public ActFixture {
protected:
    void LoadChanged(const std::function<void(Json& manager)>& change, std::uint64_t seed = 7) {
        std::filesystem::copy(FixtureContent(), copy.root(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        const std::filesystem::path scene = copy.root() / "Scenes" / "Woods_Act_1.json";
        Json act = Json::parse(std::ifstream(scene));
        for (Json& object : act["objects"]) {
            if (object.value("name", "") == "GameManager") {
                change(object["components"][0]);
            }
        }
        std::ofstream(scene) << act.dump(1);
        harness.reset();
        harness =
            std::make_unique<Engine::Harness>(Engine::RuntimeOptions{.content = copy.root(), .seed = seed});
        Engine::Result<Engine::Scene*> loaded = harness->LoadScene("Woods_Act_1");
        ASSERT_TRUE(loaded) << loaded.error();
        act_ = GameManager::Instance();
        ASSERT_NE(act_, nullptr);
    }

    // The number of placed collectibles of each collection, from the tabs' counters.
    std::vector<int> Counts() const {
        std::vector<int> counts;
        for (const auto& tab : act_->OngletCollection) {
            counts.push_back(tab.get()->internalCollectionCounter);
        }
        return counts;
    }

    TestSupport::TempContent copy;
    GameManager* act_ = nullptr;
};

TEST_F(PlacementTest, EveryThingSitsOnItsOwnHotspotAndCollectionsBalanceTheOnesBefore) {
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        LoadAct(seed);
        std::set<const Engine::Transform*> used;
        auto place = [&](const Engine::GameObject& thing, const std::string& hotspotName) {
            const Engine::Transform* hotspot = thing.transform()->parent();
            ASSERT_NE(hotspot, nullptr);
            EXPECT_EQ(hotspot->gameObject()->name(), hotspotName);
            EXPECT_TRUE(used.insert(hotspot).second)
                << "hotspot used twice: " << hotspot->gameObject()->name();
            EXPECT_EQ(thing.transform()->localPosition(), Engine::Vector3{});
        };
        place(*act->HiddenCharacter.get(), "Hotspot_Chara");
        ASSERT_EQ(act->UniqueItems.size(), 3u);
        for (const auto& item : act->UniqueItems) {
            place(*item.get()->gameObject(), "Hotspot_Object&Collectible");
        }
        const char* names[] = {"Hotspot_PrimaryCollectible", "Hotspot_SecondaryCollectible",
                               "Hotspot_TertiaryCollectible", "Hotspot_QuaternaryCollectible"};
        std::size_t next = 0;
        int total = 0;
        for (int collection = 0; collection < 4; ++collection) {
            const int count = Collection(collection).internalCollectionCounter;
            EXPECT_EQ(Collection(collection).internalCollectionCounterOffClock, count);
            // min 1, max 4 (exclusive), mid 2: after collections averaging above 2 a small one, else a large
            // one.
            if (collection == 0) {
                EXPECT_TRUE(count >= 1 && count < 4) << count;
            } else if (total / collection > 2) {
                EXPECT_EQ(count, 1);
            } else {
                EXPECT_TRUE(count >= 2 && count < 4) << count;
            }
            total += count;
            for (int member = 0; member < count; ++member, ++next) {
                place(*act->collectibleItems[next].get()->gameObject(), names[collection]);
            }
        }
        EXPECT_EQ(act->collectionTotalNumber, total);
        EXPECT_EQ(act->collectibleItems.size(), static_cast<std::size_t>(total));
        EXPECT_EQ(harness->logs().Count(Engine::LogLevel::Error), 0u);
    }
}

TEST_F(PlacementTest, EqualOrAdjacentBoundsGiveTheLowerBound) {
    const struct {
        int min, max;
        std::vector<int> counts;
    } cases[] = {{2, 2, {2, 2, 2, 2}}, {1, 2, {1, 1, 1, 1}}, {3, 4, {3, 3, 3, 3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        LoadChanged([&](Json& manager) {
            manager["CollectionQuantityMin"] = c.min;
            manager["CollectionQuantityMax"] = c.max;
        });
        EXPECT_EQ(Counts(), c.counts);
    }
}

TEST_F(PlacementTest, ACollectionOutOfHotspotsTakesTheFreeUniqueSpotsThenPlacesWhatFits) {
    // Three acorns with one acorn hotspot: two go to the spots the unique items left free.
    LoadChanged([](Json& manager) {
        manager["CollectionQuantityMin"] = 3;
        manager["CollectionQuantityMax"] = 3;
        manager["HotspotPrimaryCollectible"] = Json::array({manager["HotspotPrimaryCollectible"][0]});
    });
    EXPECT_EQ(Counts()[0], 3);
    int onUniqueSpots = 0;
    for (int member = 0; member < 3; ++member) {
        onUniqueSpots += act_->collectibleItems[static_cast<std::size_t>(member)]
                             .get()
                             ->transform()
                             ->parent()
                             ->gameObject()
                             ->name() == "Hotspot_Object&Collectible";
    }
    EXPECT_EQ(onUniqueSpots, 2);
    EXPECT_EQ(harness->logs().Count(Engine::LogLevel::Error), 0u);

    // With no spot left over, the act places one and counts one: it can still be won.
    LoadChanged([](Json& manager) {
        manager["CollectionQuantityMin"] = 3;
        manager["CollectionQuantityMax"] = 3;
        manager["HotspotPrimaryCollectible"] = Json::array({manager["HotspotPrimaryCollectible"][0]});
        Json& unique = manager["HotspotUniqueItem"];
        unique.erase(unique.begin() + 3, unique.end());
    });
    EXPECT_EQ(Counts()[0], 1);
    EXPECT_EQ(act_->OngletCollection[0].get()->internalCollectionCounterOffClock, 1);
    EXPECT_TRUE(harness->logs().Contains(Engine::LogLevel::Error,
                                         "act Woods_Act_1: collection 0 has hotspots for 1 of 3"));
}

// Counts past any scene's hotspots (and past what int sums hold) are bounded: the act places what fits.
TEST_F(PlacementTest, HugeCollectionCountsAreBoundedAndTheActStaysWinnable) {
    LoadChanged([](Json& manager) {
        manager["CollectionQuantityMin"] = 1'000'000'000;
        manager["CollectionQuantityMax"] = 2'000'000'000;
    });
    EXPECT_TRUE(harness->logs().Contains(Engine::LogLevel::Error, "are not within 0 to 1000"));
    for (const auto& tab : act_->OngletCollection) {
        EXPECT_GE(tab.get()->internalCollectionCounter, 0);
        EXPECT_LE(tab.get()->internalCollectionCounter, 1000);
    }
    EXPECT_LE(act_->collectionTotalNumber, 4000);
}

} // namespace
} // namespace ActTest
