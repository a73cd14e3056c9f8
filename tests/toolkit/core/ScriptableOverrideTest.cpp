/*
 * Runs the lookup of shared assets against a throwaway content folder and an engine harness. A
 * test writes its JSON assets, starts the engine on that folder, then asks the class for its
 * assets or for the default one. Gathering happens once per engine, so the files must be in place
 * before the first lookup. The GUIDSelect tests build on the same lookup, since a select with no
 * table of its own falls back to the default GUIDData.
 */
#include "toolkit/core/override/ScriptableOverride.hpp"
#include "toolkit/core/guid/GUIDSelect.hpp"

#include "support/TempContent.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/resources/AssetStore.hpp"
#include "engine/runtime/Harness.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Brambleton::Tools::GUIDData;
using Brambleton::Tools::GUIDSelect;
using Brambleton::Tools::ScriptableOverride;
using testing::ElementsAre;

// Passing itself as the template argument gives the kind its own typed GetDatas and
// GetDefaultData. inits is not registered as a field, so it counts the calls to Init alone.
class Variant : public ScriptableOverride<Variant> {
public:
    std::string label;
    int inits = 0;
    void Init() override { ++inits; }
};

// Runs during static initialisation, before the tests. The registered name is also the type in the
// JSON and the folder under Resources, so renaming it means renaming the paths written below.
const auto variantRegistration = Engine::Reflect<Variant>("CoreTestVariant")
                                     .Base<Brambleton::Tools::ScriptableOverrideBase>()
                                     .Field("label", &Variant::label);

std::string VariantJson(const std::string& label, bool isDefault) {
    return R"({"type": "CoreTestVariant", "label": ")" + label + R"(", "IsDefault": )" +
           (isDefault ? "true" : "false") + "}";
}

std::vector<std::string> Labels(const std::vector<Variant*>& variants) {
    std::vector<std::string> labels;
    for (const Variant* variant : variants) {
        labels.push_back(variant->label);
    }
    return labels;
}

TEST(ScriptableOverrideTest, GathersTheKindsFolderOnceInFileOrder) {
    TestSupport::TempContent content;
    // Written in the order b, a, so a result that merely followed the writing would come out as
    // second, first.
    content.Write("Resources/CoreTestVariant/b.json", VariantJson("second", false));
    content.Write("Resources/CoreTestVariant/a.json", VariantJson("first", false));
    content.Write("Resources/CoreTestVariant/note.json", R"({"type": "GUIDData"})"); // another kind
    Engine::Harness harness({.content = content.root()});

    const std::vector<Variant*> datas = Variant::GetDatas();
    EXPECT_THAT(Labels(datas), ElementsAre("first", "second"));
    EXPECT_THAT(Labels(Variant::GetDatas()), ElementsAre("first", "second"));
    // GetDatas has run twice by now; a second gathering would have raised the count to 2.
    EXPECT_EQ(datas[0]->inits, 1) << "Init runs once, on the first gathering";
    EXPECT_EQ(datas[1]->inits, 1);
}

TEST(ScriptableOverrideTest, TheFirstMarkedAssetStaysDefaultAndLaterMarksAreCleared) {
    TestSupport::TempContent content;
    content.Write("Resources/CoreTestVariant/a.json", VariantJson("plain", false));
    content.Write("Resources/CoreTestVariant/b.json", VariantJson("marked", true));
    content.Write("Resources/CoreTestVariant/c.json", VariantJson("alsoMarked", true));
    Engine::Harness harness({.content = content.root()});

    Variant* chosen = Variant::GetDefaultData();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->label, "marked");
    const std::vector<Variant*> datas = Variant::GetDatas();
    // File order decides: b is the first marked asset, so c loses its mark, and a had none to
    // begin with.
    EXPECT_FALSE(datas[0]->IsDefault);
    EXPECT_FALSE(datas[2]->IsDefault);

    // Losing the mark makes the choice start over.
    chosen->IsDefault = false;
    // No asset is marked at this point, because c was cleared earlier, so the first one, a, is
    // taken and marked.
    EXPECT_EQ(Variant::GetDefaultData()->label, "plain");
    EXPECT_TRUE(datas[0]->IsDefault);
}

TEST(ScriptableOverrideTest, WithoutAMarkTheFirstAssetBecomesDefaultAndWithoutAssetsThereIsNone) {
    {
        TestSupport::TempContent content;
        content.Write("Resources/CoreTestVariant/a.json", VariantJson("one", false));
        content.Write("Resources/CoreTestVariant/b.json", VariantJson("two", false));
        Engine::Harness harness({.content = content.root()});
        Variant* chosen = Variant::GetDefaultData();
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->label, "one");
        EXPECT_TRUE(chosen->IsDefault);
    }
    // A new engine gathers again, from its own content.
    TestSupport::TempContent empty;
    Engine::Harness harness({.content = empty.root()});
    EXPECT_EQ(Variant::GetDefaultData(), nullptr);
    EXPECT_TRUE(Variant::GetDatas().empty());
}

// Objects torn down with their engine may still look their kind up after the engine let go of its assets:
// what they gather then is not what the next engine finds.
TEST(ScriptableOverrideTest, ALookupWhileAnEngineShutsDownLeavesNothingForTheNextEngine) {
    {
        TestSupport::TempContent empty;
        Engine::Harness harness({.content = empty.root()});
        EXPECT_TRUE(Variant::GetDatas().empty());
        // The lookup runs during the shutdown, when the harness leaves this scope; a list stored
        // then would reach the next engine as an empty one.
        harness.runtime().onShutdown.emplace_back([] { Variant::GetDatas(); });
    }
    TestSupport::TempContent content;
    content.Write("Resources/CoreTestVariant/a.json", VariantJson("one", false));
    Engine::Harness harness({.content = content.root()});
    EXPECT_THAT(Labels(Variant::GetDatas()), ElementsAre("one"));
}

TEST(ScriptableOverrideTest, InitGUIDFillsOnlyAnEmptyGUID) {
    TestSupport::TempContent content;
    content.Write("Resources/CoreTestVariant/a.json", R"({"type": "CoreTestVariant", "GUID": "kept"})");
    content.Write("Resources/CoreTestVariant/b.json", VariantJson("fresh", false));
    Engine::Harness harness({.content = content.root()});
    const std::vector<Variant*> datas = Variant::GetDatas();
    // a.json brings its own GUID and must keep it; b.json has none and gets a generated one, in
    // the usual text form of 32 hexadecimal digits and 4 hyphens, 36 characters.
    datas[0]->InitGUID();
    datas[1]->InitGUID();
    EXPECT_EQ(datas[0]->GUID, "kept");
    EXPECT_EQ(datas[1]->GUID.size(), 36u);
}

// Both tables use the id ending in 2 under different names, Bye and Other, so the name returned
// tells which table was read.
const char* kGreetings = R"({"type": "GUIDData", "IsDefault": true, "data": {"_data": [
    {"name": "Hello", "id": "6f1c0d3e-0000-4000-8000-000000000001"},
    {"name": "Bye", "id": "6f1c0d3e-0000-4000-8000-000000000002"}]}})";
const char* kOther = R"({"type": "GUIDData", "data": {"_data": [
    {"name": "Other", "id": "6f1c0d3e-0000-4000-8000-000000000002"}]}})";

TEST(GUIDSelectTest, NamesComeFromItsTableOrTheDefaultTable) {
    TestSupport::TempContent content;
    content.Write("Resources/GUIDData/Greetings.json", kGreetings);
    content.Write("Resources/GUIDData/Other.json", kOther);
    Engine::Harness harness({.content = content.root()});

    GUIDSelect select;
    select.value = "6f1c0d3e-0000-4000-8000-000000000002";
    EXPECT_EQ(select.Name(), "Bye") << "no table: the default one";

    Engine::Result<Engine::Object*> other =
        Engine::AssetStore::Current().Load("Resources/GUIDData/Other.json");
    ASSERT_TRUE(other);
    select.data = dynamic_cast<GUIDData*>(*other);
    EXPECT_EQ(select.Name(), "Other");

    select.value = "6f1c0d3e-0000-4000-8000-00000000dead";
    EXPECT_EQ(select.Name(), "") << "an id no longer in the table";
}

TEST(GUIDSelectTest, WithNoTableAnywhereTheNameIsEmpty) {
    TestSupport::TempContent empty;
    Engine::Harness harness({.content = empty.root()});
    GUIDSelect select;
    select.value = "anything";
    EXPECT_EQ(select.Name(), "");
}

} // namespace
