/*
 * Checks what a package archive may bring into the engine: plainly named data files from its own
 * folder. The package tests open an archive under the folder name entry and, where that succeeds,
 * build a template from it. Bad entry names and kinds are refused on opening, while a damaged
 * picture or a bad template shows only when the template is loaded. The name and folder checks are
 * also tested directly, without an archive.
 */
#include "engine/resources/AssetPackage.hpp"

#include "engine/io/SafeNames.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "support/PackageWriter.hpp"

#include "../io/TempFolder.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace Engine;
using TestSupport::PackageEntry;

namespace {

// Three steps up from this source file, past resources and engine to tests, then into fixtures.
// Moving the file to another depth breaks the path.
const std::filesystem::path kFixtures =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "fixtures";

// Each call with the same folder overwrites one pkg file, so a loop over cases leaves a single
// file behind. The temporary stream closes at the end of its statement, so the bytes are written
// out before the path is returned.
std::filesystem::path Save(const EngineTests::TempFolder& folder, const std::string& bytes) {
    const std::filesystem::path file = folder.path() / "pkg";
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

// The sprite is named relative to the package's folder: icon.png here means the archive entry
// entry/icon.png.
const std::string kTemplate =
    R"({"object": {"name": "Entry", "components": [{"type": "Image", "sprite": {"asset": "icon.png"}}]}})";

} // namespace

TEST(SafeNames, OnlyPlainFileNamesPass) {
    for (const char* name : {"video0.mp4", "button_image_3.png", "mainframe", "a-b.c"}) {
        EXPECT_TRUE(IsPlainFileName(name)) << name;
    }
    // The single dots above pass, but a..b shows that two in a row are refused even inside a name,
    // and .hidden that a leading one is too.
    for (const char* name : {"", "..", "../x", "a/b", "a\\b", "/etc/passwd", "C:x", ".hidden", "a..b", "a b",
                             "x\ny", "%2e%2e"}) {
        EXPECT_FALSE(IsPlainFileName(name)) << name;
    }
}

TEST(AssetPackage, ATemplateBuildsWithThePicturesOfItsOwnPackage) {
    // Declared first and so destroyed last: the package and the folder go away while the harness
    // still exists.
    Harness harness;
    EngineTests::TempFolder folder;
    const auto file =
        Save(folder, TestSupport::WritePackage({{"entry/Entry.template.json", kTemplate},
                                                {"entry/icon.png", TestSupport::TinyPng(1, 2, 3)}}));
    Result<std::unique_ptr<AssetPackage>> package = AssetPackage::Open(file, "entry");
    ASSERT_TRUE(package.ok()) << package.error();
    // The name comes back without the entry/ prefix, in the form LoadTemplate takes.
    EXPECT_EQ((*package)->FirstTemplate(), "Entry.template.json");
    Result<GameObject*> root = (*package)->LoadTemplate("Entry.template.json");
    ASSERT_TRUE(root.ok()) << root.error();
    Image* image = (*root)->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->sprite.get(), nullptr);
    EXPECT_EQ(image->sprite->texture()->width(), 2);
}

TEST(AssetPackage, AnythingButDataInItsOwnFolderIsRefused) {
    Harness harness;
    EngineTests::TempFolder folder;
    struct Case {
        const char* name;
        std::vector<PackageEntry> entries;
        const char* says;
    };
    // The expected word tells which rule refused the entry: entry/../evil.png starts with the
    // right folder, so it must fail on the rest of its name and not as "outside". The ELF literal
    // is split because \x7fE would otherwise be read as one hex escape.
    const Case cases[] = {
        {"a parent folder", {{"entry/../evil.png", "x"}}, "plain"},
        {"a file outside its folder", {{"other/x.png", "x"}}, "outside"},
        {"an absolute path", {{"/tmp/evil.png", "x"}}, "outside"},
        {"a sub-folder", {{"entry/sub/x.png", "x"}}, "plain"},
        {"a program",
         {{"entry/run.so", "\x7f"
                           "ELF"}},
         "unknown kind"},
        {"a script", {{"entry/run.sh", "rm -rf ~"}}, "unknown kind"},
        {"a link", {{"entry/x.png", "/etc/passwd", true}}, "regular"},
        {"not an archive", {}, ""},
    };
    for (const Case& c : cases) {
        // A case without entries stands for a file that is no archive at all.
        const auto file = Save(folder, c.entries.empty() ? std::string("plain text, no archive")
                                                         : TestSupport::WritePackage(c.entries));
        Result<std::unique_ptr<AssetPackage>> package = AssetPackage::Open(file, "entry");
        ASSERT_FALSE(package.ok()) << c.name;
        EXPECT_NE(package.error().find(c.says), std::string::npos) << c.name << ": " << package.error();
    }
    // Holds after all the cases because Save reuses one name; an entry extracted beside it would
    // add a second.
    EXPECT_EQ(folder.Names(), std::set<std::string>{"pkg"}) << "nothing was unpacked";
}

// Damaged packages from a server, as files: each is refused with its reason, nothing thrown or aborted.
TEST(AssetPackage, ADamagedPackageOrPictureIsRefusedWithItsReason) {
    Harness harness;
    EngineTests::TempFolder folder;
    // 30 bytes of a zip entry header that libarchive fails without a reason of its own.
    Result<std::unique_ptr<AssetPackage>> nameless =
        AssetPackage::Open(kFixtures / "packages" / "no-reason.zip", "entry");
    ASSERT_FALSE(nameless.ok());
    EXPECT_NE(nameless.error().find("package entry ("), std::string::npos) << nameless.error();
    EXPECT_NE(nameless.error().find("a damaged archive"), std::string::npos) << nameless.error();

    std::ifstream cut(kFixtures / "pictures" / "cut-before-end.png", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string picture((std::istreambuf_iterator<char>(cut)), std::istreambuf_iterator<char>());
    const auto file = Save(folder, TestSupport::WritePackage({{"entry/Entry.template.json", kTemplate},
                                                              {"entry/icon.png", picture}}));
    Result<std::unique_ptr<AssetPackage>> package = AssetPackage::Open(file, "entry");
    // Opening succeeds although the picture is cut short; the damage is reported by the load that
    // needs the picture.
    ASSERT_TRUE(package.ok()) << package.error();
    Result<GameObject*> root = (*package)->LoadTemplate("Entry.template.json");
    ASSERT_FALSE(root.ok());
    EXPECT_NE(root.error().find("cannot read the picture entry/icon.png: the file ends too early"),
              std::string::npos)
        << root.error();
}

TEST(AssetPackage, ATemplateOfUnknownTypesOrPathsOutsideThePackageDoesNotBuild) {
    Harness harness;
    EngineTests::TempFolder folder;
    struct Case {
        const char* name;
        std::string json;
    };
    const Case cases[] = {
        {"an unknown component type",
         R"({"object": {"name": "E", "components": [{"type": "ShellCommand"}]}})"},
        {"a picture of the game's content",
         R"({"object": {"name": "E", "components": [{"type": "Image", "sprite": {"asset": "Sprites/Menu/Title.png"}}]}})"},
        {"a template that contains itself",
         R"({"object": {"name": "E", "children": [{"template": "E.template.json"}]}})"},
    };
    for (const Case& c : cases) {
        // The entry name matters to the last case: its child names E.template.json, which is this
        // very file, so the load has to end in an error instead of recursing forever.
        const auto file = Save(folder, TestSupport::WritePackage({{"entry/E.template.json", c.json}}));
        Result<std::unique_ptr<AssetPackage>> package = AssetPackage::Open(file, "entry");
        ASSERT_TRUE(package.ok()) << c.name << ": " << package.error();
        EXPECT_FALSE((*package)->LoadTemplate("E.template.json").ok()) << c.name;
    }
}

TEST(SafeNames, OnlyAFolderStrictlyInsideTheRootAndNotALinkIsInside) {
    EngineTests::TempFolder folder;
    // The root is one level below the temporary folder, which leaves room for a real folder
    // outside it.
    const std::filesystem::path root = folder.path() / "data";
    std::filesystem::create_directories(root / "AdsContent");
    std::filesystem::create_directories(folder.path() / "elsewhere");
    std::filesystem::create_directory_symlink(folder.path() / "elsewhere", root / "Link");
    EXPECT_TRUE(IsInsideFolder(root / "AdsContent", root));
    // Assets is never created here, so a path need not exist to count as inside, and a trailing
    // slash does no harm.
    EXPECT_TRUE(IsInsideFolder(root / "Assets/", root));
    EXPECT_FALSE(IsInsideFolder(root, root));
    // Starts with the root's own path but leaves it through the parent step, so comparing prefixes
    // alone would wrongly accept it.
    EXPECT_FALSE(IsInsideFolder(root / ".." / "elsewhere", root));
    EXPECT_FALSE(IsInsideFolder(root / "Link", root)) << "a link to a folder outside";
    EXPECT_FALSE(IsInsideFolder("/tmp", root));
}
