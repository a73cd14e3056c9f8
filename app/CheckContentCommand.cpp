/*
 * Reads scene files without starting them, compares what is authored with what the game's own
 * tools find, and on request writes corrections back. RunCheckContent passes each scene to
 * CheckScene, which loads it, runs the checks in a fixed order and returns the number of errors
 * for the exit code. Findings go through one Report per scene, which also takes over the engine's
 * captured log lines. Corrections gather in a SceneFilePatch, a separate JSON copy of the file,
 * that exists only when fixing; a null patch tells the checks to report only. The copy is written
 * once, after the last check.
 */
#include "app/CheckContentCommand.hpp"

#include "app/ActSolvability.hpp"
#include "app/FamilyChecks.hpp"
#include "app/WindowRun.hpp"

#include "engine/core/Log.hpp"
#include "engine/data/JsonText.hpp"
#include "engine/data/ObjectReader.hpp"
#include "engine/data/TypeInfo.hpp"
#include "engine/io/FileIO.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/AssetStore.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/act/GameManager.hpp"
#include "game/act/HotspotTools.hpp"
#include "game/act/OngletScript.hpp"
#include "toolkit/core/extensions/HierarchyExtensions.hpp"
#include "toolkit/geometry/PathViewer.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>

namespace Brambleton::Nookfinder::App {
namespace {

using Json = nlohmann::ordered_json;
using Tools::Extensions::HierarchyPath;

// Pairs a field of GameManager with the name it gets in error messages, so one loop can check the
// fields.
struct TemplateField {
    const char* name;
    Engine::Ref<Engine::GameObject> GameManager::*field;
};

constexpr std::array<TemplateField, 7> kTemplates{{
    {"UniqueItem01", &GameManager::UniqueItem01},
    {"UniqueItem02", &GameManager::UniqueItem02},
    {"UniqueItem03", &GameManager::UniqueItem03},
    {"PrimaryCollectible", &GameManager::PrimaryCollectible},
    {"SecondaryCollectible", &GameManager::SecondaryCollectible},
    {"TertiaryCollectible", &GameManager::TertiaryCollectible},
    {"QuaternaryCollectible", &GameManager::QuaternaryCollectible},
}};

// Hotspots set aside for the unique items; only those beyond this number are open to the
// collections.
constexpr std::size_t kUniqueItems = 3;
constexpr std::size_t kFirstCollectionKind = 2; // in HotspotKinds(), after the character and unique items

// One scene's findings, each printed at once as "Scene: text": notes on stdout, errors (counted) on
// stderr.
class Report {
public:
    explicit Report(std::string scene) : scene_(std::move(scene)) {}

    void Note(std::string_view text) const { Print(stdout, text); }
    // What is counted here decides the exit code of the whole run, whereas a note never affects
    // it.
    void Error(std::string_view text) {
        ++errors_;
        Print(stderr, text);
    }
    // Each line of a message that holds several is an error of its own.
    void Errors(const std::string& lines) {
        std::istringstream stream(lines);
        // Text of two lines gives two errors, and a line break at the very end adds no empty one.
        for (std::string line; std::getline(stream, line);) {
            Error(line);
        }
    }
    // The engine log lines captured since the last call, prefixed by `where` when given.
    void Messages(Engine::LogCapture& capture, const std::string& where = {}) {
        for (const Engine::LogEntry& entry : capture.entries()) {
            if (entry.level == Engine::LogLevel::Debug) {
                continue;
            }
            const std::string text = where.empty() ? entry.message : where + ": " + entry.message;
            // Only log entries of level Error count against the scene; the other levels that get
            // this far become notes.
            entry.level == Engine::LogLevel::Error ? Error(text) : Note(text);
        }
        // Without this the next call would report the same lines again, perhaps under another
        // object's prefix.
        capture.Clear();
    }
    int errors() const { return errors_; }

private:
    void Print(std::FILE* stream, std::string_view text) const {
        // A string_view need not end in a zero byte, so its length is passed along with the
        // pointer.
        std::fprintf(stream, "%s: %.*s\n", scene_.c_str(), static_cast<int>(text.size()), text.data());
    }

    std::string scene_;
    int errors_ = 0;
};

void ForEachObject(const Engine::Scene& scene, const std::function<void(Engine::GameObject&)>& visit) {
    for (const auto& root : scene.roots()) {
        Tools::Extensions::RecursiveAction(*root->transform(),
                                           [&visit](Engine::Transform& t) { visit(*t.gameObject()); });
    }
}

template <typename T>
std::vector<T*> ComponentsIn(const Engine::Scene& scene) {
    std::vector<T*> found;
    // The same vector is handed to each object in turn, so the result relies on GetComponents
    // adding to it and not replacing its contents.
    ForEachObject(scene, [&found](Engine::GameObject& object) { object.GetComponents(found); });
    return found;
}

// The object a scene reference names, found as the scene loader finds it.
const Engine::GameObject* Resolve(const Engine::Scene& scene, const std::string& path) {
    // For "A/B/C" the root must be named "A" and "B/C" is searched below it. Without a slash the
    // whole text is the root's name. If a root has the right name but not the rest of the path,
    // the search goes on with the next root.
    const std::size_t slash = path.find('/');
    for (const auto& root : scene.roots()) {
        if (root->name() != path.substr(0, slash)) {
            continue;
        }
        if (slash == std::string::npos) {
            return root.get();
        }
        if (const Engine::Transform* found = root->transform()->Find(path.substr(slash + 1))) {
            return found->gameObject();
        }
    }
    return nullptr;
}

// The reference that names this object in its scene; empty when another object of the same names
// would be found instead.
std::string ScenePath(const Engine::Scene& scene, const Engine::GameObject& object) {
    // Builds the path and resolves it again to see where it leads. Of two siblings with the same
    // name both get the same path, but it leads to only one of them; for the other the result is
    // empty, since writing that path would point the reference at the wrong object.
    std::string path = HierarchyPath(*object.transform());
    return Resolve(scene, path) == &object ? path : std::string();
}

// For messages only: unlike ScenePath it gives a path even when that path is ambiguous, and "none"
// for an empty entry.
std::string DisplayName(const Engine::GameObject* object) {
    return object != nullptr ? HierarchyPath(*object->transform()) : std::string("none");
}

std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) {
        joined += (joined.empty() ? "" : ", ") + part;
    }
    return joined;
}

// Rounded so that float noise does not reach the file (29.9999981 is written 30), and whole numbers
// written as authors write them.
Json VectorJson(Engine::Vector3 v) {
    Json values = Json::array();
    for (int axis = 0; axis < 3; ++axis) {
        // Keeps four decimals: 1.23456 becomes 1.2346. A tiny negative such as -0.00001 rounds to
        // zero and is written as the integer 0, without a minus sign.
        const double rounded = std::round(static_cast<double>(v[axis]) * 1e4) / 1e4;
        if (rounded == std::trunc(rounded)) {
            values.push_back(static_cast<long long>(rounded));
        } else {
            values.push_back(rounded);
        }
    }
    return values;
}

// Children given by an instance's template come before the ones its entry in the scene file adds.
int TemplateChildCount(const Json& entry) {
    if (!entry.contains("template") || !entry["template"].is_string()) {
        return 0;
    }
    // The template is loaded to learn how many children it brings. If it cannot be loaded or is
    // not a GameObject, the count is 0, as for an entry without a template.
    Engine::Result<Engine::Object*> asset =
        Engine::AssetStore::Current().Load(entry["template"].get<std::string>());
    const auto* original = asset ? dynamic_cast<const Engine::GameObject*>(*asset) : nullptr;
    return original != nullptr ? original->transform()->childCount() : 0;
}

// Among the components of its object that have its type.
int OrdinalOfType(const Engine::Component& component) {
    // Counts the components of the same type that stand before this one. With the types A, B, A on
    // an object, the second A gets 1 and B gets 0.
    int ordinal = 0;
    for (const auto& other : component.gameObject()->components()) {
        if (other.get() == &component) {
            break;
        }
        ordinal += other->typeInfo() == component.typeInfo() ? 1 : 0;
    }
    return ordinal;
}

// The scene file's JSON, edited where the file itself holds an object. Objects are found by their
// positions among "objects" and "children", which the loader keeps in file order; what a template holds
// cannot be edited here and is noted instead.
class SceneFilePatch {
public:
    explicit SceneFilePatch(Json data) : data_(std::move(data)) {}

    // The value is stored in the JSON only; the component in the loaded scene is left as it is.
    // Each stored value counts as one edit, and WriteFixes writes nothing while that count is 0.
    void SetComponentField(const Engine::Component& component, const std::string& field, Json value) {
        if (Json* entry = ComponentEntry(component)) {
            (*entry)[field] = std::move(value);
            ++edits_;
        } else {
            NotFixed(HierarchyPath(*component.transform()) + " " + field + " (held by a template)");
        }
    }

    void SetTransformField(const Engine::Transform& transform, const std::string& field, Json value) {
        if (Json* entry = ObjectEntry(*transform.gameObject())) {
            Json& fields = (*entry)["transform"];
            // Indexing with a key that is absent yields null, so an entry that had no transform of
            // its own gets an empty object before the field is set.
            if (!fields.is_object()) {
                fields = Json::object();
            }
            fields[field] = std::move(value);
            ++edits_;
        } else {
            NotFixed(HierarchyPath(transform) + " " + field + " (held by a template)");
        }
    }

    void NotFixed(std::string what) { notFixed_.push_back(std::move(what)); }

    int edits() const { return edits_; }
    const std::vector<std::string>& notFixed() const { return notFixed_; }
    const Json& data() const { return data_; }

private:
    // Climbs to the root object first and then comes back down, taking at each level the entry at
    // the object's sibling position. This requires the loaded scene to keep the order of the file
    // while edits are collected. The pointer leads into data_ and may become invalid when another
    // key or entry is added, so it is used straight away and not kept.
    Json* ObjectEntry(const Engine::GameObject& object) {
        const Engine::Transform* parent = object.transform()->parent();
        Json* siblings = nullptr;
        int index = object.transform()->GetSiblingIndex();
        if (parent == nullptr) {
            siblings = &data_["objects"];
        } else if (Json* holder = ObjectEntry(*parent->gameObject()); holder != nullptr) {
            // If the template brings 2 children, the child at position 3 is entry 1 of the file.
            // The child at position 1 gives -1, which means that the template holds it and there
            // is no entry to edit.
            index -= TemplateChildCount(*holder);
            siblings = holder->contains("children") ? &(*holder)["children"] : nullptr;
        }
        const bool inFile = siblings != nullptr && siblings->is_array() && index >= 0 &&
                            static_cast<std::size_t>(index) < siblings->size();
        return inFile ? &(*siblings)[static_cast<std::size_t>(index)] : nullptr;
    }

    // A template instance's entries override its components by type, so only the first of a type can be
    // reached there, and its entry is added when the file has none yet.
    Json* ComponentEntry(const Engine::Component& component) {
        Json* entry = ObjectEntry(*component.gameObject());
        const Engine::TypeInfo* type = component.typeInfo();
        if (entry == nullptr || type == nullptr) {
            return nullptr;
        }
        const bool instance = entry->contains("template");
        const int ordinal = OrdinalOfType(component);
        // Refuses two cases: a further component of the same type on a template instance, and a
        // plain object whose entry has no component list. A plain object must already list its
        // components, whereas an instance may start a list here.
        if ((instance && ordinal > 0) || (!instance && !entry->contains("components"))) {
            return nullptr;
        }
        Json& list = (*entry)["components"];
        if (list.is_null()) {
            list = Json::array();
        }
        int seen = 0;
        for (Json& candidate : list) {
            // The counter advances only when the type matches, because the conditions are
            // evaluated from left to right. For ordinal 1 the first match is passed and the second
            // is returned.
            if (candidate.is_object() && candidate.value("type", "") == type->name() && seen++ == ordinal) {
                return &candidate;
            }
        }
        if (!instance) {
            return nullptr;
        }
        // The new entry carries only the type; the caller then adds the one field to override, so
        // the template's other values are not copied into the file.
        list.push_back(Json{{"type", type->name()}});
        return &list.back();
    }

    // An ordered_json keeps keys in the order in which they were read, so a rewritten file keeps
    // its authors' order of fields.
    Json data_;
    int edits_ = 0;
    std::vector<std::string> notFixed_;
};

// Authored entries that match no found hotspot, and found hotspots that no entry lists; a hotspot listed
// twice counts once.
std::string ListDifference(const std::vector<Engine::Ref<Engine::GameObject>>& authored,
                           const std::vector<Engine::Ref<Engine::GameObject>>& found) {
    // Starts with the found hotspots and strikes out one for each authored entry, so order does
    // not matter. With A and B found but A listed twice, the second A has nothing left to match:
    // the result is "not listed: B; listed but not one: A". An empty result means that the lists
    // agree.
    std::vector<const Engine::GameObject*> unmatched;
    for (const auto& hotspot : found) {
        unmatched.push_back(hotspot.get());
    }
    std::vector<std::string> extra;
    for (const auto& entry : authored) {
        const auto match = std::find(unmatched.begin(), unmatched.end(), entry.get());
        if (match != unmatched.end()) {
            unmatched.erase(match);
        } else {
            extra.push_back(DisplayName(entry.get()));
        }
    }
    std::vector<std::string> missing;
    for (const Engine::GameObject* hotspot : unmatched) {
        missing.push_back(DisplayName(hotspot));
    }
    std::string difference = missing.empty() ? "" : "not listed: " + Join(missing);
    if (!extra.empty()) {
        difference += (difference.empty() ? "" : "; ") + std::string("listed but not one: ") + Join(extra);
    }
    return difference;
}

// A hotspot that no path can name unambiguously is left out of the written list and noted as not
// fixed, while the others are still written.
Json PathList(const Engine::Scene& scene, const std::vector<Engine::Ref<Engine::GameObject>>& hotspots,
              SceneFilePatch& patch) {
    Json paths = Json::array();
    for (const auto& hotspot : hotspots) {
        if (std::string path = ScenePath(scene, *hotspot); !path.empty()) {
            paths.push_back(std::move(path));
        } else {
            patch.NotFixed(DisplayName(hotspot.get()) + " (another object takes its path)");
        }
    }
    return paths;
}

void CheckHotspotLists(GameManager& manager, const Engine::Scene& scene, Report& report,
                       SceneFilePatch* patch) {
    // The authored lists are copied first, because the search below puts its results into the same
    // fields of the manager. The size and order here must agree with HotspotKinds().
    std::array<std::vector<Engine::Ref<Engine::GameObject>>, 6> authored;
    for (std::size_t kind = 0; kind < authored.size(); ++kind) {
        authored[kind] = manager.*HotspotKinds()[kind].list;
    }
    // From here on the manager holds the hotspots found in the scene. The placement and
    // solvability checks that follow in CheckScene read these lists, not the authored ones.
    AutoFindHides(manager, scene);
    for (std::size_t index = 0; index < authored.size(); ++index) {
        const HotspotKind& kind = HotspotKinds()[index];
        const std::string difference = ListDifference(authored[index], manager.*kind.list);
        if (difference.empty()) {
            continue;
        }
        // The error is counted whether or not a correction follows, so a run that fixes a list
        // still ends with a failing exit code; the next run shows whether the file is in order.
        report.Error(std::string(kind.fieldName) + " differs from the scene's active \"" + kind.objectName +
                     "\" objects: " + difference);
        if (patch != nullptr) {
            patch->SetComponentField(manager, kind.fieldName, PathList(scene, manager.*kind.list, *patch));
        }
    }
}

// Placement draws every hotspot it uses out of its list, falling back on the unique-item spots left free;
// the collections take those in turn, so what one takes the next cannot. Any collection may draw the
// largest count.
void CheckPlacementNeeds(const GameManager& manager, Report& report) {
    const std::size_t characters = manager.HotspotCharacter.size();
    const std::size_t uniques = manager.HotspotUniqueItem.size();
    if (characters < 1) {
        report.Error("no active \"Hotspot_Chara\" object: the character needs one");
    }
    if (uniques < kUniqueItems) {
        report.Error(std::to_string(uniques) +
                     " active \"Hotspot_Object&Collectible\" objects: the three unique items need three");
    }
    // The counts are unsigned, so each subtraction here is guarded by a comparison or a minimum;
    // otherwise a shortage would wrap round to a huge number of free spots.
    std::size_t freeUniques = uniques > kUniqueItems ? uniques - kUniqueItems : 0;
    // The maximum is treated as exclusive: a minimum of 3 and a maximum of 6 give at most 5. A
    // minimum above that wins, and the 0 keeps the value from being negative before the cast.
    const auto largestDraw = static_cast<std::size_t>(
        std::max({manager.CollectionQuantityMax - 1, manager.CollectionQuantityMin, 0}));
    for (std::size_t collection = 0; collection < 4; ++collection) {
        const HotspotKind& kind = HotspotKinds()[kFirstCollectionKind + collection];
        const std::size_t own = (manager.*kind.list).size();
        // With a largest draw of 5 and 3 spots of its own, a collection borrows 2. If 7
        // unique-item spots exist, 4 are free and 2 remain for the next collection; should that
        // one need 3, it is reported and nothing is left for those after it.
        const std::size_t borrowed = largestDraw > own ? largestDraw - own : 0;
        if (borrowed > freeUniques) {
            report.Error("collection " + std::to_string(collection) + " may place " +
                         std::to_string(largestDraw) + " collectibles but has " + std::to_string(own) +
                         " \"" + kind.objectName + "\" and " + std::to_string(freeUniques) +
                         " free unique-item hotspots left");
        }
        freeUniques -= std::min(borrowed, freeUniques);
    }
}

// Placement shows the sprite of first child/"Image" on the thing's tab.
std::string TemplateProblem(const Engine::GameObject* thing) {
    // The tests go one step deeper each time, and each makes the next access possible: the thing,
    // its first child, the image, its renderer, the sprite. Only the first problem is returned,
    // worded to follow the field's name; an empty text means none.
    if (thing == nullptr) {
        return "is not set";
    }
    if (thing->transform()->childCount() == 0) {
        return "(" + thing->name() + ") has no child";
    }
    const Engine::Transform* first = thing->transform()->GetChild(0);
    const Engine::Transform* image = first->Find("Image");
    const std::string where = "(" + thing->name() + ") " + first->name() + "/Image";
    if (image == nullptr) {
        return "(" + thing->name() + "): its first child " + first->name() +
               " holds no child named \"Image\"";
    }
    const auto* renderer = image->gameObject()->GetComponent<Engine::SpriteRenderer>();
    if (renderer == nullptr) {
        return where + " has no SpriteRenderer";
    }
    return renderer->sprite ? "" : where + " has a SpriteRenderer without a sprite";
}

void CheckTemplates(const GameManager& manager, Report& report) {
    for (const TemplateField& entry : kTemplates) {
        if (std::string problem = TemplateProblem((manager.*entry.field).get()); !problem.empty()) {
            report.Error(std::string(entry.name) + " " + problem);
        }
    }
}

void CheckHideTransforms(const Engine::Scene& scene, Report& report, Engine::LogCapture& capture,
                         SceneFilePatch* patch) {
    // The flag asks for the faults to be corrected in the loaded scene as well as returned. The
    // loop below depends on that, since it reads the values to write from the hotspots themselves.
    const std::vector<HideFault> faults = CheckHides(scene, patch != nullptr);
    report.Messages(capture);
    if (patch == nullptr) {
        return;
    }
    for (const HideFault& fault : faults) {
        const Engine::Transform& hotspot = *fault.hotspot;
        // Only the part found at fault is written, so an authored rotation stays untouched when
        // just the scale was wrong.
        if (fault.scale) {
            patch->SetTransformField(hotspot, "scale", VectorJson(hotspot.localScale()));
        }
        if (fault.rotation) {
            patch->SetTransformField(hotspot, "rotation", VectorJson(hotspot.localEulerAngles()));
        }
    }
}

// A reference that AutoSet changed: the authored one did not follow the tab's layout.
void CheckTabReference(const Engine::Scene& scene, OngletScript& tab, const std::string& field,
                       const Engine::Component* authored, const Engine::Component* laidOut, Report& report,
                       SceneFilePatch* patch) {
    // Nothing is reported when the layout confirms the authored reference, or when AutoSet found
    // no component and so there is no better reference to propose.
    if (authored == laidOut || laidOut == nullptr) {
        return;
    }
    // References are written as a path, a colon and the type's name, such as "Canvas/Tab:Image".
    // If the path would lead to another object, the display name stands in for it in the message,
    // but nothing is written to the file.
    const std::string path = ScenePath(scene, *laidOut->gameObject());
    const std::string reference =
        (path.empty() ? DisplayName(laidOut->gameObject()) : path) + ":" + laidOut->typeInfo()->name();
    report.Error(HierarchyPath(*tab.transform()) + ": " + field + " should be " + reference);
    if (patch == nullptr) {
        return;
    }
    if (path.empty()) {
        patch->NotFixed(reference + " (another object takes its path)");
    } else {
        patch->SetComponentField(tab, field, reference);
    }
}

void CheckTabs(const Engine::Scene& scene, Report& report, Engine::LogCapture& capture,
               SceneFilePatch* patch) {
    for (OngletScript* tab : ComponentsIn<OngletScript>(scene)) {
        // Both references are read before AutoSet, which sets them anew on the tab itself;
        // afterwards the authored ones could no longer be compared.
        const Engine::Component* image = tab->bookmarkImage.get();
        const Engine::Component* counter = tab->collectionCounter.get();
        tab->AutoSet();
        // Called for each tab in turn, so that the log lines of its AutoSet carry its own path.
        report.Messages(capture, HierarchyPath(*tab->transform()));
        CheckTabReference(scene, *tab, "bookmarkImage", image, tab->bookmarkImage.get(), report, patch);
        CheckTabReference(scene, *tab, "collectionCounter", counter, tab->collectionCounter.get(), report,
                          patch);
    }
}

struct SceneFile {
    std::string path; // content-relative
    // Stays -1 for a scene that is in the content folder but not in the build list.
    int buildIndex = -1;
};

// Every path shown by a viewer: listed, or reported when nothing could follow it.
void CheckPaths(const Engine::Scene& scene, Report& report) {
    for (const Tools::PathViewer* viewer : ComponentsIn<Tools::PathViewer>(scene)) {
        const std::string where = HierarchyPath(*viewer->transform()) + ": ";
        const std::string problem = viewer->Problem();
        // A viewer's problem counts as an error; a path in order is described in a note, so each
        // viewer leaves one line in the report.
        problem.empty() ? report.Note(where + viewer->Describe()) : report.Error(where + problem);
    }
}

Engine::Result<SceneFile> FindSceneFile(const std::string& nameOrPath) {
    const Engine::SceneManager& scenes = Engine::Runtime::Current().scenes();
    // The build list is asked first, and it alone supplies a build index. Anything else must exist
    // as given in the content folder.
    if (const int index = scenes.BuildIndexOf(nameOrPath); index >= 0) {
        return SceneFile{scenes.buildList()[static_cast<std::size_t>(index)], index};
    }
    if (Engine::AssetStore::Current().Exists(nameOrPath)) {
        return SceneFile{nameOrPath, -1};
    }
    return Engine::Fail("no scene '" + nameOrPath + "' in the build list or the content folder");
}

// Reads the file a second time, apart from the loaded scene, so that what is written back is the
// authored data with single fields changed and not a scene turned back into JSON.
Engine::Result<std::unique_ptr<SceneFilePatch>> ReadPatch(const std::filesystem::path& file) {
    Engine::Result<std::string> text = Engine::ReadAllText(file);
    if (!text) {
        return Engine::Fail(text.error());
    }
    Engine::Result<Json> data = Engine::ParseJson<Json>(*text);
    if (!data) {
        // The file's path is put in front here, so that the report says which text could not be
        // parsed.
        return Engine::Fail(file.string() + ": " + data.error());
    }
    return std::make_unique<SceneFilePatch>(std::move(*data));
}

void WriteFixes(const SceneFilePatch& patch, const std::filesystem::path& file, Report& report) {
    // Stands before the early return, so that faults which cannot be corrected are listed even
    // when there is nothing to write.
    if (!patch.notFixed().empty()) {
        report.Note("could not fix: " + Join(patch.notFixed()));
    }
    // Leaves the file alone when nothing changed; writing it anyway would still replace its layout
    // with the two-space indentation used below.
    if (patch.edits() == 0) {
        return;
    }
    if (Engine::Result<void> written = Engine::WriteAllTextAtomic(file, patch.data().dump(2) + "\n");
        !written) {
        report.Error(written.error());
        return;
    }
    report.Note("wrote " + std::to_string(patch.edits()) + " corrections to " + file.string());
}

// Notes the number of errors found in the scene, and returns it.
int Count(const Report& report) {
    report.Note(report.errors() == 0   ? "ok"
                : report.errors() == 1 ? "1 error"
                                       : std::to_string(report.errors()) + " errors");
    return report.errors();
}

// Returns the number of errors found in the scene. A scene named on the command line must be an act;
// one taken from the build list is skipped with a note when it is not.
int CheckScene(const std::string& nameOrPath, bool fix, bool named) {
    // Must exist before the scene is read, so that the loader's messages are captured and reach
    // the report under the scene's name.
    Engine::LogCapture capture(Engine::LogCapture::Console::Quiet); // the report prints each line
    Engine::Result<SceneFile> found = FindSceneFile(nameOrPath);
    Report report(found ? std::filesystem::path(found->path).stem().string() : nameOrPath);
    if (!found) {
        report.Error(found.error());
        return Count(report);
    }
    const std::filesystem::path file = Engine::AssetStore::Current().root() / found->path;
    // Never marked loaded, so no lifecycle runs: GameManager's Awake would place the hidden things.
    Engine::Scene scene(std::filesystem::path(found->path).stem().string(), found->path, found->buildIndex);
    Engine::Result<void> read = Engine::ReadSceneFile(scene, file, found->path);
    // Comes before the test of the result, so that messages logged on the way to a failed read are
    // shown as well.
    report.Messages(capture);
    if (!read) {
        report.Errors(read.error());
        return Count(report);
    }
    std::unique_ptr<SceneFilePatch> patch;
    if (fix) {
        Engine::Result<std::unique_ptr<SceneFilePatch>> opened = ReadPatch(file);
        // If the file cannot be opened for fixing, that is one error and the patch stays null; the
        // checks then run as they would without fixing.
        opened ? void(patch = std::move(*opened)) : report.Error(opened.error());
    }
    const std::vector<GameManager*> managers = ComponentsIn<GameManager>(scene);
    if (managers.empty() && !named) {
        report.Note("not an act (no GameManager); nothing to check");
        return 0;
    }
    if (managers.empty()) {
        report.Error("no GameManager in the scene");
    } else {
        // Must come first, as it refills the hotspot lists that the placement and solvability
        // checks read. Only the first GameManager of the scene is examined.
        CheckHotspotLists(*managers.front(), scene, report, patch.get());
        CheckPlacementNeeds(*managers.front(), report);
        CheckTemplates(*managers.front(), report);
        for (const std::string& problem : SolvabilityProblems(*managers.front(), scene)) {
            report.Error(problem);
        }
        for (const std::string& problem : FamilyProblems(*managers.front(), scene)) {
            report.Error(problem);
        }
    }
    // These three checks do not need a GameManager, so a scene named on the command line gets them
    // even when it lacks one.
    CheckHideTransforms(scene, report, capture, patch.get());
    CheckTabs(scene, report, capture, patch.get());
    CheckPaths(scene, report);
    // Runs after the last check that can add an edit, so the file is written at most once and
    // holds the corrections of all of them.
    if (patch != nullptr) {
        WriteFixes(*patch, file, report);
    }
    return Count(report);
}

} // namespace

int RunCheckContent(const CommandLine& line) {
    // Has to live through the whole run: the scene lookup goes through Runtime::Current() and
    // AssetStore::Current().
    Engine::Runtime runtime(RuntimeOptionsOf(line));
    // The sorting layers tell what is drawn in front of the hidden things.
    if (!LoadContentSettings(runtime)) {
        return 1;
    }
    // Scenes given on the command line replace the build list and are held to a stricter rule, as
    // CheckScene then reports a missing GameManager as an error.
    const bool named = !line.scenes.empty();
    const std::vector<std::string>& scenes = named ? line.scenes : runtime.scenes().buildList();
    int errors = 0;
    for (const std::string& scene : scenes) {
        // The errors are added up and the loop goes on, so one run reports on all the scenes; a
        // single error in one of them makes the command return 1.
        errors += CheckScene(scene, line.fix, named);
    }
    return errors == 0 ? 0 : 1;
}

} // namespace Brambleton::Nookfinder::App
