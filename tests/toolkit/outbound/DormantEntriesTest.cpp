// In this build the promotion badge, the web-link buttons, the package loader and the partner-build
// objects remove themselves when created, unless a scene keeps them live; the information button removes
// itself where the progress cannot be deleted.

#include "tests/engine/ui/UiFixture.hpp"

#include "toolkit/outbound/InfoCaller.hpp"
#include "toolkit/outbound/LaunchLink.hpp"
#include "toolkit/outbound/StoreBuildSwitches.hpp"
#include "toolkit/promotion/ads/AdsStamp.hpp"
#include "toolkit/promotion/pub/AdsAssetsLoader.hpp"

namespace {

// Adds nothing to the UI fixture but a suite name.
class DormantEntriesTest : public UiFixture {};

TEST_F(DormantEntriesTest, EntriesRemoveThemselvesUnlessKeptLive) {
    // Link and LiveLink differ in removeOnCreate alone, so the single LaunchLink left at the end
    // must be the live one.
    LoadObjects(R"({"name": "Link", "components": [{"type": "Button"}, {"type": "LaunchLink"}]},
        {"name": "LiveLink", "components": [{"type": "Button"}, {"type": "LaunchLink", "removeOnCreate": false}]},
        {"name": "Badge", "components": [{"type": "AdsStamp"}]},
        {"name": "Packages", "components": [{"type": "AdsAssetsLoader"}]},
        {"name": "Partner", "components": [{"type": "Disable_Object_Partner"}]},
        {"name": "Amazon", "components": [{"type": "Disable_Object_Amazon"}]},
        {"name": "Info", "components": [{"type": "Button"}, {"type": "InfoCaller"}]})");
    // The counts are taken a frame after loading, once the removals made on creation have gone
    // through.
    harness.Step();
    auto& scenes = Engine::SceneManager::Current();
    // The pointer carries a type and nothing else: callers pass a typed null, and it is not
    // dereferenced.
    const auto count = [&](auto* typed) {
        using T = std::remove_pointer_t<decltype(typed)>;
        return scenes.FindObjectsOfType<T>(true).size();
    };
    EXPECT_EQ(count(static_cast<Brambleton::Tools::LaunchLink*>(nullptr)), 1u) << "only the live one stays";
    EXPECT_EQ(count(static_cast<Brambleton::Ads::AdsStamp*>(nullptr)), 0u);
    EXPECT_EQ(count(static_cast<Brambleton::TovelPub::AdsAssetsLoader*>(nullptr)), 0u);
    // A count of zero loaders would also fit an object removed whole, so the object is looked up
    // by name as well.
    EXPECT_NE(Find("Packages"), nullptr) << "the loader removes the component, not its object";
    EXPECT_EQ(count(static_cast<Brambleton::Tools::Disable_Object_Partner*>(nullptr)), 0u);
    // The Amazon switch stays in this build, unlike the partner one: its component is still found
    // after the frame.
    EXPECT_EQ(count(static_cast<Brambleton::Tools::Disable_Object_Amazon*>(nullptr)), 1u);
    EXPECT_EQ(count(static_cast<Brambleton::Tools::InfoCaller*>(nullptr)), 0u)
        << "no progress to delete here";
}

} // namespace
