/*
 * Converts the progress to and from an object graph in bytes. EncodeSaveFile writes the records
 * directly, level by level: root, list, item array, stories, status arrays with their statuses.
 * DecodeSaveFile first has ReadNrbf parse the bytes into a general graph, then finds the game
 * library's id in it, and lets Decoder walk from the root and compare each object with the
 * expected layout. Both directions take their layouts from MakeLayouts and their list capacity
 * from ListCapacity, so a change there alters what is written and what is accepted together.
 */
#include "game/progress/SaveFileFormat.hpp"

#include "engine/serialization/NrbfReader.hpp"
#include "engine/serialization/NrbfWriter.hpp"

#include <algorithm>
#include <bit>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace Brambleton::Nookfinder {

namespace {

using Engine::NrbfClassLayout;
using Engine::NrbfGraph;
using Engine::NrbfMemberType;
using Engine::NrbfObject;
using Engine::NrbfValue;

// The decoder demands exactly this many stories, so another value here makes it refuse files
// written with five.
constexpr std::size_t kStoryCount = 5;
constexpr std::size_t kActCount = std::tuple_size_v<decltype(Story::actStatuses)>;

// The stored graph of five stories of three statuses has 82 elements (a library, 6 class members, 28 objects,
// 47 values); a few times that still reads any near miss far enough to name what differs, and keeps the
// memory a damaged file can cost to a few kilobytes whatever it states.
constexpr std::size_t kGraphBudget = 256;

// These names are stored in the file and compared as whole strings. They stay as they are even if
// the C++ types or namespaces are renamed, or existing files stop loading.
constexpr std::string_view kGameLibrary =
    "Assembly-Gamecode, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kSaveFileClass = "Brambleton.Nookfinder.SaveManager+SaveFile";
constexpr std::string_view kStoryClass = "Brambleton.Nookfinder.SaveManager+Story";
constexpr std::string_view kActStatusClass = "Brambleton.Nookfinder.SaveManager+ActStatus";

// How the serialiser records the save file's types, given the id it gave the game library.
struct SaveFileLayouts {
    // The first four describe class objects and are checked by ClassAt. The last two are the
    // element types of the two arrays and are checked by ArrayAt.
    NrbfClassLayout saveFile;
    NrbfClassLayout storyList;
    NrbfClassLayout story;
    NrbfClassLayout actStatus;
    NrbfMemberType storyElement;
    NrbfMemberType actStatusElement;
};

// Member order is part of the format: the encoder writes the values in this order and the decoder
// reads them by position, so values[1] of the list is _size. The library id is a parameter because
// it belongs to one file; the encoder passes the id it has just assigned, the decoder the one it
// found.
SaveFileLayouts MakeLayouts(std::int32_t library) {
    const std::string story(kStoryClass);
    const std::string actStatus(kActStatusClass);
    // The element type's library is spelled out inside the list's own name, so a change to
    // kGameLibrary changes this name too. The list itself is a system class and carries library 0.
    const std::string listClass =
        "System.Collections.Generic.List`1[[" + story + ", " + std::string(kGameLibrary) + "]]";
    const auto int32 = NrbfMemberType::Primitive(Engine::NrbfPrimitiveType::Int32);
    return {
        {std::string(kSaveFileClass), library, {{"stories", NrbfMemberType::SystemClass(listClass)}}},
        {listClass,
         0,
         {{"_items", NrbfMemberType::Class(story + "[]", library)}, {"_size", int32}, {"_version", int32}}},
        {story, library, {{"actStatuses", NrbfMemberType::Class(actStatus + "[]", library)}}},
        {actStatus, library, {{"value__", int32}}},
        NrbfMemberType::Class(story, library),
        NrbfMemberType::Class(actStatus, library),
    };
}

// The platform's list grows from 4 slots by doubling as items are added.
std::int32_t ListCapacity(std::size_t count) {
    // Five items give 8 slots, three give 4, and an empty list has none.
    return count == 0 ? 0 : static_cast<std::int32_t>(std::max<std::size_t>(4, std::bit_ceil(count)));
}

// Walks the graph from the root and checks every step against the expected layouts. The first failure is
// kept; the walk stops at it.
class Decoder {
public:
    // Keeps a reference to the graph, and the walk hands out pointers into it, so the graph has to
    // outlive the decoder.
    Decoder(const NrbfGraph& graph, SaveFileLayouts layouts) : graph_(graph), layouts_(std::move(layouts)) {}

    std::optional<SaveFileData> Decode() {
        const NrbfObject* root =
            ClassAt(Engine::NrbfReference{graph_.rootId}, layouts_.saveFile, "root object");
        // The root has passed the layout check by now, so values[0] is its one member, stories.
        const NrbfObject* list = root ? ClassAt(root->values[0], layouts_.storyList, "story list") : nullptr;
        if (list == nullptr) {
            return std::nullopt;
        }
        // All three members are read before any is tested. If several are wrong, Reject keeps the
        // message of the earliest, here items before size before version.
        const NrbfObject* items = ArrayAt(list->values[0], layouts_.storyElement, "story list items");
        const std::optional<std::int32_t> size = IntAt(list->values[1], "story list size");
        const std::optional<std::int32_t> version = IntAt(list->values[2], "story list version");
        if (items == nullptr || !size || !version) {
            return std::nullopt;
        }
        const std::int32_t capacity = static_cast<std::int32_t>(items->values.size());
        // The range is checked before the count so that a size contradicting its own array gets
        // its own message. It also keeps a negative size from reaching the unsigned cast below.
        if (*size < 0 || *size > capacity) {
            return Reject("story list size " + std::to_string(*size) + " outside its capacity " +
                          std::to_string(capacity));
        }
        if (static_cast<std::size_t>(*size) != kStoryCount) {
            return Reject(std::to_string(kStoryCount) + " stories expected, found " + std::to_string(*size));
        }
        // The encoder derives the capacity from the count, so five stories in an array of 16 slots
        // would be written back with 8 and the bytes would differ. Past this check the array has 8
        // slots, which keeps the story indexes 0 to 4 in range.
        if (capacity != ListCapacity(kStoryCount)) {
            return Reject("story list capacity " + std::to_string(capacity) + ", expected " +
                          std::to_string(ListCapacity(kStoryCount)));
        }
        SaveFileData data{std::vector<Story>(kStoryCount), *version};
        for (std::size_t s = 0; s < kStoryCount; ++s) {
            if (!ReadStory(items->values[s], "story " + std::to_string(s), data.stories[s])) {
                return std::nullopt;
            }
        }
        // Slots 5 to 7 have to be null, since the encoder fills them with nulls and SaveFileData
        // has no place for anything found there.
        for (std::size_t slot = kStoryCount; slot < items->values.size(); ++slot) {
            if (!std::holds_alternative<Engine::NrbfNull>(items->values[slot])) {
                return Reject("story list slot " + std::to_string(slot) + " beyond its size is not empty");
            }
        }
        return data;
    }

    const std::string& error() const { return error_; }

private:
    // Fills the story in place and returns false once a step has failed, with the reason already
    // recorded by Reject. The text in what grows on the way down, so a message can begin with
    // "story 2 act 1".
    bool ReadStory(const NrbfValue& value, const std::string& what, Story& story) {
        const NrbfObject* object = ClassAt(value, layouts_.story, what);
        const NrbfObject* statuses =
            object ? ArrayAt(object->values[0], layouts_.actStatusElement, what + " statuses") : nullptr;
        if (statuses == nullptr) {
            return false;
        }
        // The length comes from the file, so it is compared before the loop indexes the array.
        if (statuses->values.size() != kActCount) {
            Reject(what + ": " + std::to_string(kActCount) + " act statuses expected, found " +
                   std::to_string(statuses->values.size()));
            return false;
        }
        for (std::size_t a = 0; a < kActCount; ++a) {
            const std::string act = what + " act " + std::to_string(a);
            const NrbfObject* status = ClassAt(statuses->values[a], layouts_.actStatus, act);
            const std::optional<std::int32_t> number = status ? IntAt(status->values[0], act) : std::nullopt;
            if (!number) {
                return false;
            }
            // The cast below would accept any Int32, because the enum has a fixed underlying type.
            // A stored 0 or 4 has to be stopped here.
            if (*number < static_cast<std::int32_t>(ActStatus::LOCKED) ||
                *number > static_cast<std::int32_t>(ActStatus::WIN)) {
                Reject(act + ": status " + std::to_string(*number) + " is not 1, 2 or 3");
                return false;
            }
            story.actStatuses[a] = static_cast<ActStatus>(*number);
        }
        return true;
    }

    // Null and plain numbers are not references and end here as "not an object".
    const NrbfObject* Target(const NrbfValue& value, const std::string& what) {
        const auto* reference = std::get_if<Engine::NrbfReference>(&value);
        if (reference == nullptr) {
            Reject(what + " is not an object");
            return nullptr;
        }
        return graph_.Find(reference->id); // present: the reader resolves every reference
    }

    const NrbfObject* ClassAt(const NrbfValue& value, const NrbfClassLayout& expected,
                              const std::string& what) {
        const NrbfObject* object = Target(value, what);
        if (object == nullptr) {
            return nullptr;
        }
        // Arrays are turned away before LayoutOf, so only class objects have their layout looked
        // up.
        if (object->isArray) {
            Reject(what + " is an array, expected " + expected.name);
            return nullptr;
        }
        const NrbfClassLayout& actual = graph_.LayoutOf(*object);
        if (actual.name != expected.name) {
            Reject(what + " is " + actual.name + ", expected " + expected.name);
            return nullptr;
        }
        // The name is compared first, on its own, so that this message can say the type is right
        // but its members or library differ.
        if (actual != expected) {
            Reject(what + ": " + expected.name + " recorded with other members or library");
            return nullptr;
        }
        return object;
    }

    const NrbfObject* ArrayAt(const NrbfValue& value, const NrbfMemberType& element,
                              const std::string& what) {
        const NrbfObject* object = Target(value, what);
        // A null object means Target has already recorded the reason, so it is passed on without a
        // second message.
        if (object != nullptr && (!object->isArray || object->elementType != element)) {
            Reject(what + " is not an array of " + element.className);
            return nullptr;
        }
        return object;
    }

    std::optional<std::int32_t> IntAt(const NrbfValue& value, const std::string& what) {
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            return *number;
        }
        Reject(what + " is not an Int32");
        return std::nullopt;
    }

    // Returning nullopt lets a caller record the failure and leave in one statement. Later
    // messages are dropped, so error() names the first thing found wrong.
    std::nullopt_t Reject(std::string message) {
        if (error_.empty()) {
            error_ = std::move(message);
        }
        return std::nullopt;
    }

    const NrbfGraph& graph_;
    SaveFileLayouts layouts_;
    std::string error_;
};

// The whole name has to match, version and key token included. The id is whatever the file
// assigned.
std::optional<std::int32_t> FindLibrary(const NrbfGraph& graph, std::string_view name) {
    for (const auto& [id, libraryName] : graph.libraries) {
        if (libraryName == name) {
            return id;
        }
    }
    return std::nullopt;
}

} // namespace

SaveFileData NewSaveFileData() {
    // Each story starts with the statuses from its member initialisers: the first act AVAILABLE,
    // the other two LOCKED. The second value is the list version, one for each addition.
    return {std::vector<Story>(kStoryCount), static_cast<std::int32_t>(kStoryCount)};
}

// Records and ids in the order the serialiser meets the objects: it writes the root, queues each referenced
// object and writes the queue in order. Reference objects and libraries take the next positive id; the act
// statuses, values written inline, take the next number negated.
std::vector<std::uint8_t> EncodeSaveFile(const SaveFileData& data) {
    // For five stories the ids come out as root 1, library 2, list 3, item array 4, stories 5 to
    // 9, status arrays 10 to 14 and act statuses -15 to -29. The order of the nextId++ calls
    // decides this, so moving one changes the bytes.
    std::int32_t nextId = 1;
    const std::int32_t rootId = nextId++;
    const std::int32_t library = nextId++;
    const SaveFileLayouts layouts = MakeLayouts(library);
    const auto storyCount = static_cast<std::int32_t>(data.stories.size());
    const std::int32_t capacity = ListCapacity(data.stories.size());

    Engine::NrbfWriter out;
    out.Header(rootId);
    out.Library(library, kGameLibrary);

    out.Class(rootId, layouts.saveFile);
    const std::int32_t listId = nextId++;
    out.Reference(listId);

    out.Class(listId, layouts.storyList);
    const std::int32_t itemsId = nextId++;
    out.Reference(itemsId);
    out.Int32(storyCount);
    out.Int32(data.version);

    out.Array(itemsId, capacity, layouts.storyElement);
    // References are written before the objects they name. The ids are handed out in one unbroken
    // run, so the next loop can recompute each as firstStoryId + s; the status arrays work the
    // same way.
    const std::int32_t firstStoryId = nextId;
    for (std::int32_t s = 0; s < storyCount; ++s) {
        out.Reference(nextId++);
    }
    // Pads the array to its declared length: five stories in 8 slots need 3 nulls.
    if (capacity > storyCount) {
        out.Nulls(capacity - storyCount);
    }

    const std::int32_t firstStatusesId = nextId;
    for (std::int32_t s = 0; s < storyCount; ++s) {
        out.Class(firstStoryId + s, layouts.story);
        out.Reference(nextId++);
    }

    for (std::int32_t s = 0; s < storyCount; ++s) {
        const Story& story = data.stories[static_cast<std::size_t>(s)];
        out.Array(firstStatusesId + s, static_cast<std::int32_t>(kActCount), layouts.actStatusElement);
        for (const ActStatus status : story.actStatuses) {
            // The postfix increment binds first, so this negates the current number and then
            // advances it: 15 is written as -15 and nextId becomes 16.
            out.Class(-nextId++, layouts.actStatus);
            out.Int32(static_cast<std::int32_t>(status));
        }
    }

    out.End();
    return out.bytes();
}

Engine::Result<SaveFileData> DecodeSaveFile(std::span<const std::uint8_t> bytes) {
    const Engine::Result<NrbfGraph> graph = Engine::ReadNrbf(bytes, kGraphBudget);
    if (!graph) {
        return Engine::Fail(graph.error());
    }
    // The id is looked up, not assumed to be 2, so the layouts built from it can compare equal to
    // those recorded in this file.
    const std::optional<std::int32_t> library = FindLibrary(*graph, kGameLibrary);
    if (!library) {
        return Engine::Fail("no library named " + std::string(kGameLibrary));
    }
    Decoder decoder(*graph, MakeLayouts(*library));
    std::optional<SaveFileData> data = decoder.Decode();
    if (!data) {
        return Engine::Fail(decoder.error());
    }
    return std::move(*data);
}

} // namespace Brambleton::Nookfinder
