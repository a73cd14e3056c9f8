/*
 * Turns parsed JSON into scene objects, template roots and data assets, gathering the problems it
 * meets into one error text. Reading has two phases: objects are built and their fields filled
 * first, while references to objects of the same file are queued as fixups, and these run once the
 * whole tree stands. The entry points share that path through one Reader per document, and they
 * differ in how an object path is looked up and in who receives the result. Asset references are
 * loaded during the first phase, so one file can cause others to be read in the middle of it.
 * Before that, a prefetch pass walks the raw JSON to start loading the assets it names.
 */
#include "engine/data/ObjectReader.hpp"

#include "engine/data/FieldCodec.hpp"
#include "engine/data/Instantiate.hpp"
#include "engine/data/JsonText.hpp"
#include "engine/io/FileIO.hpp"
#include "engine/resources/AssetStore.hpp"
#include "engine/scene/Scene.hpp"

#include <nlohmann/json.hpp>

#include <unordered_set>

namespace Engine {
namespace {

// Reads one file's objects; collects every problem rather than stopping at the first.
class Reader {
public:
    explicit Reader(const std::string& displayName) { context_.file = displayName; }

    // Callers set findObject and assets through this before they build. Queued fixups hold the
    // address of this context, so the Reader must stay where it is until Finish has run.
    LoadContext& context() { return context_; }

    // Builds one object and, by recursion, its children. Null comes back only when the entry is
    // not a JSON object or its template cannot be had, and the reason is then already reported.
    // Other problems are reported too, but the object is still returned so that the rest of it
    // gets checked; the caller learns of them from Finish.
    std::unique_ptr<GameObject> BuildObject(const Json& entry, const std::string& parentPath) {
        if (!entry.is_object()) {
            Report(parentPath, "", "an object must be a JSON object, got " + std::string(entry.type_name()));
            return nullptr;
        }
        // A template instance starts with an empty name, which FromTemplate takes to mean that the
        // template's own name stays.
        std::string name = entry.contains("template") ? "" : "GameObject";
        if (const auto named = entry.find("name"); named != entry.end()) {
            // A name of the wrong type is reported and the default is kept. Both arms of the
            // conditional must be void, hence the cast around the assignment.
            named->is_string() ? void(name = named->get<std::string>())
                               : Report(parentPath, "name", Codec::TypeMismatch("a string", *named).message);
        }
        std::unique_ptr<GameObject> object = entry.contains("template")
                                                 ? FromTemplate(entry, parentPath, name)
                                                 : NewObject(entry, parentPath, name);
        if (object == nullptr) {
            return nullptr;
        }
        // The path uses the name the object ended up with, as it may come from the template. A
        // child "Lamp" under "Room" gives "Room/Lamp".
        const std::string path = parentPath.empty() ? object->name() : parentPath + "/" + object->name();
        // Reference fixups copy this path for their messages, so it must be set before any field
        // is read. Each child overwrites it, which does no harm because children are built after
        // this object's own fields and components.
        context_.objectPath = path;
        for (const auto& [key, value] : entry.items()) {
            // These keys are dealt with before or after this loop; without the skip they would be
            // reported as unknown.
            if (key == "name" || key == "template" || key == "components" || key == "children") {
                continue;
            }
            if (key == "active") {
                value.is_boolean() ? object->SetActive(value.get<bool>())
                                   : Report(path, key, Codec::TypeMismatch("a bool", value).message);
            } else if (key == "tag") {
                value.is_string() ? void(object->tag = value.get<std::string>())
                                  : Report(path, key, Codec::TypeMismatch("a string", value).message);
            } else if (key == "layer") {
                // Layers run from 0 to 31. With 32 ReadInteger fails, the error is reported and
                // the object keeps the layer it had.
                Result<long long> layer = Codec::ReadInteger(value, 0, 31);
                layer ? void(object->layer = static_cast<int>(*layer)) : Report(path, key, layer.error());
            } else if (key == "transform") {
                ReadFields(*object->transform(), value, path, "transform", true);
            } else {
                Report(path, key,
                       "unknown object key (known: name, active, tag, layer, transform, components, "
                       "children, template)");
            }
        }
        if (entry.contains("components")) {
            ReadComponents(*object, entry["components"], path, entry.contains("template"));
        }
        if (entry.contains("children")) {
            const Json& children = entry["children"];
            if (!children.is_array()) {
                Report(path, "children", Codec::TypeMismatch("a list of objects", children).message);
            } else {
                for (const Json& child : children) {
                    // A child that could not be built has been reported already, so it is left out
                    // and its siblings are still read.
                    if (std::unique_ptr<GameObject> built = BuildObject(child, path)) {
                        object->AddChild(std::move(built));
                    }
                }
            }
        }
        return object;
    }

    // Resolves the references once every object exists.
    Result<void> Finish() {
        // A failed fixup does not stop the others. Its message already begins with the object's
        // path, so just the file name is put in front.
        for (std::size_t index = 0; index < context_.fixups.size(); ++index) {
            if (Result<void> fixed = context_.fixups[index](); !fixed) {
                errors_ += context_.file + ": " + fixed.error() + "\n";
            }
        }
        if (errors_.empty()) {
            return {};
        }
        // Each report ends with a line break; the last one is dropped so that the joined text does
        // not end in an empty line.
        errors_.pop_back();
        return Fail(errors_);
    }

    // Adds one line to the error text and leaves out empty parts. File "a.json", path "Room/Lamp"
    // and field "layer" give "a.json: Room/Lamp: layer: message".
    void Report(const std::string& path, const std::string& field, const std::string& message) {
        errors_ += context_.file;
        if (!path.empty()) {
            errors_ += ": " + path;
        }
        if (!field.empty()) {
            errors_ += ": " + field;
        }
        errors_ += ": " + message + "\n";
    }

    bool failed() const { return !errors_.empty(); }

    // Fills the registered fields of a transform, component or data asset from JSON keys. A bad
    // field is reported and the next one is still read. Reference fields queue fixups that hold
    // the address of the field itself, so the target must stay alive at the same address until
    // Finish.
    void ReadFields(Object& target, const Json& entry, const std::string& path, const std::string& where,
                    bool skipType) {
        const TypeInfo* type = target.typeInfo();
        if (!entry.is_object()) {
            Report(path, where, Codec::TypeMismatch("a JSON object of fields", entry).message);
            return;
        }
        for (const auto& [key, value] : entry.items()) {
            // The callers have already used "type" to choose what to create, and ReadComponents
            // applies "enabled" itself.
            if ((skipType && key == "type") || key == "enabled") {
                continue;
            }
            const FieldInfo* field = type != nullptr ? type->FindField(key) : nullptr;
            if (field == nullptr) {
                Report(path, where + "." + key,
                       "unknown field of " +
                           (type != nullptr ? type->name() : std::string("an unregistered type")));
                continue;
            }
            if (Result<void> read = field->read(&target, value, context_); !read) {
                Report(path, where + "." + key, read.error());
            }
        }
    }

private:
    // The transform's type is a constructor argument of GameObject, so it is looked up here, ahead
    // of the other fields. An unknown type is reported and the plain Transform is used instead,
    // which lets the rest of the entry be checked.
    std::unique_ptr<GameObject> NewObject(const Json& entry, const std::string& parentPath,
                                          const std::string& name) {
        const TypeInfo* transformType = TypeOf<Transform>();
        // The order of these tests matters: the library's const operator[] must not be used with a
        // key that is absent.
        if (entry.contains("transform") && entry["transform"].is_object() &&
            entry["transform"].contains("type")) {
            const Json& typeName = entry["transform"]["type"];
            const TypeInfo* named =
                typeName.is_string() ? TypeRegistry::Instance().Find(typeName.get<std::string>()) : nullptr;
            if (named == nullptr || !named->IsA(*TypeOf<Transform>())) {
                Report(parentPath.empty() ? name : parentPath + "/" + name, "transform.type",
                       "unknown transform type " + JsonExcerpt(typeName));
            } else {
                transformType = named;
            }
        }
        return std::make_unique<GameObject>(name, *transformType);
    }

    // Makes the object from a copy of a loaded template. The entry's remaining keys are then
    // applied on top by BuildObject.
    std::unique_ptr<GameObject> FromTemplate(const Json& entry, const std::string& parentPath,
                                             const std::string& name) {
        const Json& path = entry["template"];
        const std::string where = parentPath.empty() ? name : parentPath + "/" + name;
        if (!path.is_string()) {
            Report(where, "template", Codec::TypeMismatch("a template path", path).message);
            return nullptr;
        }
        Result<Object*> asset = context_.LoadAsset(path.get<std::string>());
        auto* original = asset ? dynamic_cast<GameObject*>(*asset) : nullptr;
        if (original == nullptr) {
            // Two failures meet here: the asset did not load, or it loaded but is something other
            // than a GameObject, such as a data asset.
            Report(where, "template", asset ? path.get<std::string>() + " is not a template" : asset.error());
            return nullptr;
        }
        // The loaded template is shared by whoever names it, so the overrides must go into a copy
        // and not into the original.
        std::unique_ptr<GameObject> copy = CloneTree(*original);
        if (!name.empty()) {
            copy->SetName(name);
        }
        return copy;
    }

    // With overriding set, an entry changes the component of that type which the template already
    // brought, and adds one if there is none. Without it each entry adds a component, so two
    // entries of one type ask for two components.
    void ReadComponents(GameObject& object, const Json& list, const std::string& path, bool overriding) {
        if (!list.is_array()) {
            Report(path, "components", Codec::TypeMismatch("a list of components", list).message);
            return;
        }
        for (std::size_t index = 0; index < list.size(); ++index) {
            const Json& entry = list[index];
            const std::string where = "components[" + std::to_string(index) + "]";
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                Report(path, where, "a component needs a \"type\"");
                continue;
            }
            const std::string typeName = entry["type"].get<std::string>();
            const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
            if (type == nullptr || type->kind() != TypeInfo::Kind::Component) {
                Report(path, where, "unknown component type '" + typeName + "'");
                continue;
            }
            Component* component = overriding ? object.GetComponent(*type) : nullptr;
            if (component == nullptr) {
                component = object.AddComponent(*type);
            }
            if (component == nullptr) {
                Report(path, where,
                       typeName + " cannot be made from data (abstract or without a default constructor)");
                continue;
            }
            if (entry.contains("enabled")) {
                entry["enabled"].is_boolean()
                    ? component->SetEnabled(entry["enabled"].get<bool>())
                    : Report(path, where + ".enabled",
                             Codec::TypeMismatch("a bool", entry["enabled"]).message);
            }
            ReadFields(*component, entry, path, typeName, true);
        }
    }

    // Shared by everything read from this document, including the queue of fixups.
    LoadContext context_;
    // One line per problem; an empty string means success so far.
    std::string errors_;
};

// Finds an object by a path whose first part is a root's name: "Room/Lamp" looks for "Lamp" below
// the root "Room". Roots may share a name, so a root without the rest of the path does not end the
// search, and the first full match wins.
GameObject* FindInRoots(const std::vector<std::unique_ptr<GameObject>>& roots, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : roots) {
        if (root->name() == first) {
            if (slash == std::string_view::npos) {
                return root.get();
            }
            Transform* found = root->transform()->Find(path.substr(slash + 1));
            if (found != nullptr) {
                return found->gameObject();
            }
        }
    }
    return nullptr;
}

// Syntax errors get the display name in front; a read error is passed on as it came.
Result<Json> ParseFile(const std::filesystem::path& file, const std::string& displayName) {
    Result<std::string> text = ReadAllText(file);
    if (!text) {
        return Fail(text.error());
    }
    Result<Json> data = ParseJson(*text);
    if (!data) {
        return Fail(displayName + ": " + data.error());
    }
    return data;
}

// Collects the strings stored under an "asset" key at any depth, in document order and with
// repeats.
void GatherAssetPaths(const Json& data, std::vector<std::string>& paths) {
    if (data.is_object()) {
        if (const auto asset = data.find("asset"); asset != data.end() && asset->is_string()) {
            paths.push_back(asset->get<std::string>());
        }
    }
    // Iterating over a plain value in this library yields that value itself, so without this test
    // the recursion would not end on a number or string.
    if (data.is_structured()) {
        for (const Json& value : data) {
            GatherAssetPaths(value, paths);
        }
    }
}

// The pictures a file names, and those named by the templates and data files it names that are not
// loaded yet, start decoding on worker threads before the file's objects are read: reading the rest
// overlaps the decoding, and the pictures of every template decode at once rather than one template
// after the other. Files that do not read are left for their loading to report.
void PrefetchAssets(const Json& data) {
    if (!AssetStore::HasCurrent()) {
        return;
    }
    AssetStore& store = AssetStore::Current();
    std::vector<std::string> paths;
    GatherAssetPaths(data, paths);
    std::unordered_set<std::string> visited;
    // The list grows while it is walked, as named files add their own paths at the end, so the
    // size is read again on each round.
    for (std::size_t index = 0; index < paths.size(); ++index) {
        // A copy, because GatherAssetPaths appends to the list below and may move its strings.
        const std::string path = paths[index];
        // Only unloaded .json files with a relative path are opened for more names. The visited
        // set comes last and ends cycles: if a.json names b.json and b.json names a.json, each is
        // parsed once here.
        if (!path.ends_with(".json") || path.starts_with("/") || path.find("..") != std::string::npos ||
            store.IsLoaded(path) || !visited.insert(path).second) {
            continue;
        }
        if (Result<Json> named = ParseFile(store.root() / path, path)) {
            GatherAssetPaths(*named, paths);
        }
    }
    store.Prefetch(paths);
}

} // namespace

// The roots are kept in a local list and handed to the scene only after Finish succeeds, so a file
// with errors adds nothing to the scene.
Result<void> ReadScene(Scene& scene, const Json& data, const std::string& displayName) {
    if (!data.is_object() || !data.contains("objects") || !data["objects"].is_array()) {
        return Fail(displayName + ": a scene file is {\"objects\": [...]}");
    }
    PrefetchAssets(data);
    Reader reader(displayName);
    std::vector<std::unique_ptr<GameObject>> roots;
    // The list is captured by reference and is still empty at this point. Lookups go through it
    // when Finish runs the fixups, by which time the roots are in it.
    reader.context().findObject = [&roots](std::string_view path) { return FindInRoots(roots, path); };
    for (const Json& entry : data["objects"]) {
        if (std::unique_ptr<GameObject> built = reader.BuildObject(entry, "")) {
            roots.push_back(std::move(built));
        }
    }
    if (Result<void> finished = reader.Finish(); !finished) {
        return finished;
    }
    for (auto& root : roots) {
        scene.AddRoot(std::move(root));
    }
    return {};
}

Result<std::unique_ptr<GameObject>> ReadTemplate(const Json& data, const std::string& displayName,
                                                 AssetSource assets) {
    if (!data.is_object() || !data.contains("object")) {
        return Fail(displayName + ": a template file is {\"object\": {...}}");
    }
    // The prefetch reads from the asset store's folder, so it is skipped when the files come from
    // another source. This test must come before assets is moved from.
    if (!assets) {
        PrefetchAssets(data);
    }
    Reader reader(displayName);
    reader.context().assets = std::move(assets);
    GameObject* root = nullptr;
    // Paths here start below the root, so "Lamp" is a child of the template's root, whose own name
    // is not part of the path. In a scene the path begins with the root's name.
    reader.context().findObject = [&root](std::string_view path) -> GameObject* {
        if (root == nullptr) {
            return nullptr;
        }
        if (path.empty() || path == ".") {
            return root;
        }
        Transform* found = root->transform()->Find(path);
        return found != nullptr ? found->gameObject() : nullptr;
    };
    std::unique_ptr<GameObject> built = reader.BuildObject(data["object"], "");
    // The lookup above sees the root through this variable, so it must be set before Finish runs
    // the fixups.
    root = built.get();
    if (Result<void> finished = reader.Finish(); !finished) {
        return Fail(finished.error());
    }
    return built;
}

// Creates the asset named by "type", fills its fields and resolves its references before handing
// it over.
Result<std::unique_ptr<Object>> ReadDataAsset(const Json& data, const std::string& displayName,
                                              AssetSource assets) {
    if (!data.is_object() || !data.contains("type") || !data["type"].is_string()) {
        return Fail(displayName + ": a data asset file is {\"type\": \"TypeName\", fields...}");
    }
    const std::string typeName = data["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
    if (type == nullptr || type->kind() != TypeInfo::Kind::Asset) {
        return Fail(displayName + ": unknown data asset type '" + typeName + "'");
    }
    std::unique_ptr<Object> asset = type->CreateAsset();
    if (asset == nullptr) {
        return Fail(displayName + ": " + typeName + " cannot be made from data");
    }
    // ReadFields finds fields through the object's type information, so this has to come first.
    asset->SetTypeInfo(type);
    if (!assets) {
        PrefetchAssets(data);
    }
    Reader reader(displayName);
    reader.context().assets = std::move(assets);
    // A data asset has no object path, so messages name the file, the type and the field.
    reader.ReadFields(*asset, data, "", typeName, true);
    if (Result<void> finished = reader.Finish(); !finished) {
        return Fail(finished.error());
    }
    // The hook runs last, when the fields are filled and the references resolved, and not at all
    // if reading failed.
    if (auto* dataAsset = dynamic_cast<DataAsset*>(asset.get())) {
        dataAsset->OnLoaded();
    }
    return asset;
}

Result<void> ReadSceneFile(Scene& scene, const std::filesystem::path& file, const std::string& displayName) {
    Result<Json> data = ParseFile(file, displayName);
    if (!data) {
        return Fail(data.error());
    }
    // What the libraries under the fields throw is this file's error, as for any other asset.
    try {
        return ReadScene(scene, *data, displayName);
    } catch (const std::exception& thrown) {
        return Fail(displayName + ": " + thrown.what());
    }
}

// Gives a scene's assets a head start without building any objects. A file that does not parse is
// passed over silently here; ReadSceneFile returns that error when the scene is read.
void PrefetchSceneFile(const std::filesystem::path& file, const std::string& displayName) {
    if (Result<Json> data = ParseFile(file, displayName)) {
        PrefetchAssets(*data);
    }
}

Result<std::unique_ptr<GameObject>> ReadTemplateFile(const std::filesystem::path& file,
                                                     const std::string& displayName) {
    Result<Json> data = ParseFile(file, displayName);
    if (!data) {
        return Fail(data.error());
    }
    return ReadTemplate(*data, displayName);
}

Result<std::unique_ptr<Object>> ReadDataAssetFile(const std::filesystem::path& file,
                                                  const std::string& displayName) {
    Result<Json> data = ParseFile(file, displayName);
    if (!data) {
        return Fail(data.error());
    }
    return ReadDataAsset(*data, displayName);
}

namespace {

// JSON files under the content folder are templates or data assets, told apart by their top key.

} // namespace

// Makes this reader the asset store's loader for .json files, with the asset path serving as the
// name in messages.
void RegisterObjectReader() {
    AssetStore::RegisterLoader(
        ".json",
        [](const std::filesystem::path& file, const std::string& path) -> Result<std::unique_ptr<Object>> {
            Result<Json> data = ParseFile(file, path);
            if (!data) {
                return Fail(data.error());
            }
            // A top-level "object" key alone decides for a template, so a data asset type cannot
            // have a field of that name. Anything else, even a bare list, goes to ReadDataAsset,
            // which rejects what lacks a "type".
            if (data->is_object() && data->contains("object")) {
                Result<std::unique_ptr<GameObject>> root = ReadTemplate(*data, path);
                if (!root) {
                    return Fail(root.error());
                }
                // The loader has one result type for both kinds, so the root travels as an Object;
                // FromTemplate casts it back to a GameObject.
                return std::unique_ptr<Object>(std::move(*root));
            }
            return ReadDataAsset(*data, path);
        });
}

} // namespace Engine
