/*
 * Turns a byte stream in the MS-NRBF format into an NrbfGraph, or into an error that says what
 * went wrong. One forward pass reads the header, then top-level objects until MessageEnd; an
 * object's values follow its record, and an object written inline among them recurses through the
 * same path. The reading methods share the position, the remaining budget, the first error and the
 * growing graph, so they must run in the order the format lays out its fields. Object references
 * may point forward and are checked once the pass is over.
 */
#include "engine/serialization/NrbfReader.hpp"

#include <optional>
#include <string_view>
#include <utility>

namespace Engine {

// The pointer leads into the graph's own map, so it must not outlive the graph.
const NrbfObject* NrbfGraph::Find(std::int32_t id) const {
    const auto found = objects.find(id);
    return found == objects.end() ? nullptr : &found->second;
}

namespace {

// Deep enough for any graph of ours; shallow enough that damaged input cannot exhaust the stack.
constexpr int kMaxNesting = 16;
// Null runs make long arrays cheap to state, so their length is capped rather than bounded by the input.
constexpr std::int32_t kMaxArrayLength = 1 << 16;

std::string At(std::size_t offset) {
    return " at byte " + std::to_string(offset);
}

// The value 4 lies inside the range but names no type, which is why NrbfPrimitiveType steps from
// Char = 3 to Decimal = 5.
bool IsPrimitiveType(std::uint8_t value) {
    return value >= 1 && value <= 18 && value != 4;
}

// Every read checks the remaining length first. The first error is kept; after it reads yield zeros and
// every loop stops, so the parse winds down without touching memory it should not.
class Parser {
public:
    // The span is only a view, so the input must stay alive while the parser runs. The finished
    // graph holds copies of its strings and does not depend on it.
    Parser(std::span<const std::uint8_t> bytes, std::size_t budget) : bytes_(bytes), budget_(budget) {}

    Result<NrbfGraph> Run() {
        ReadHeader();
        // Input that ends without a MessageEnd leaves this loop through the failed read of the
        // next record type, so it is reported as truncated rather than accepted.
        while (ok()) {
            std::size_t at = 0;
            const std::uint8_t record = NextRecord(at);
            if (record == static_cast<std::uint8_t>(NrbfRecordType::MessageEnd)) {
                break;
            }
            ReadObject(record, at, 0);
        }
        if (ok() && pos_ != bytes_.size()) {
            Reject(std::to_string(bytes_.size() - pos_) + " trailing bytes after MessageEnd" + At(pos_));
        }
        // Runs after an error too, but each check inside asks ok() first, so the earlier error
        // stands.
        CheckReferences();
        if (error_) {
            return Fail(*error_);
        }
        // Moves the graph out of the parser, which is therefore good for one run only.
        return std::move(graph_);
    }

private:
    // Keeps the offset beside the id, so that a reference found dangling at the end can still be
    // reported where it was written.
    struct PendingReference {
        std::int32_t id;
        std::size_t at;
    };

    bool ok() const { return !error_.has_value(); }
    std::size_t remaining() const { return bytes_.size() - pos_; }

    // Later complaints are often consequences of the zeros that failed reads yield, so only the
    // first message is stored.
    void Reject(std::string message) {
        if (!error_) {
            error_ = std::move(message);
        }
    }

    bool Need(std::size_t count, std::string_view what) {
        if (!ok()) {
            return false;
        }
        // Compares with what is left instead of adding count to pos_, so a huge count cannot
        // overflow the sum. Since pos_ moves only after this test, it never passes the end and
        // remaining() cannot wrap.
        if (remaining() < count) {
            Reject("truncated" + At(pos_) + " reading " + std::string(what));
            return false;
        }
        return true;
    }

    // Counts `count` more graph elements against the budget, before they are allocated.
    bool Spend(std::size_t count, std::size_t at) {
        if (!ok()) {
            return false;
        }
        // The test comes before the subtraction because budget_ is unsigned and would wrap. With
        // 10 left, a count of 4 leaves 6, and a following count of 7 is refused with the 6
        // untouched.
        if (count > budget_) {
            Reject("graph larger than expected" + At(at));
            return false;
        }
        budget_ -= count;
        return true;
    }

    // A failed read gives 0, which is also the value of SerializedStreamHeader, so a caller that
    // must tell them apart asks ok().
    std::uint8_t Byte(std::string_view what) { return Need(1, what) ? bytes_[pos_++] : 0; }

    std::int32_t Int32(std::string_view what) {
        if (!Need(4, what)) {
            return 0;
        }
        // Lowest byte first: 2C 01 00 00 gives 0x2C + (0x01 << 8) = 300. The bits are gathered
        // unsigned so that the top byte is not shifted into a sign bit.
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) {
            bits |= static_cast<std::uint32_t>(bytes_[pos_++]) << (8 * i);
        }
        return static_cast<std::int32_t>(bits);
    }

    // LengthPrefixedString: at most five 7-bit groups, and the length fits in 31 bits.
    std::string String(std::string_view what) {
        const std::size_t start = pos_;
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            const std::uint8_t group = Byte(what);
            if (!ok()) {
                return {};
            }
            // The fifth group supplies bits 28 to 30, so 0x07 is its largest value. A set
            // continuation bit also exceeds 0x07, which means the loop ends here at the latest and
            // shift never reaches 35.
            if (shift == 28 && group > 0x07) {
                Reject("malformed length of " + std::string(what) + At(start));
                return {};
            }
            // For example, the groups AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300.
            length |= static_cast<std::uint32_t>(group & 0x7F) << shift;
            if ((group & 0x80) == 0) {
                break;
            }
        }
        // The length is tested against the input before the string is built, so a false length
        // costs no allocation.
        if (!Need(length, what)) {
            return {};
        }
        std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        return text;
    }

    void ReadHeader() {
        // On empty input Byte has already recorded a truncation and its 0 matches the header
        // value, so the message stays the one about truncation.
        if (Byte("header record") != static_cast<std::uint8_t>(NrbfRecordType::SerializedStreamHeader)) {
            Reject("no serialization header" + At(0));
        }
        graph_.rootId = Int32("root id");
        const std::int32_t headerId = Int32("header id");
        const std::int32_t major = Int32("major version");
        const std::int32_t minor = Int32("minor version");
        if (!ok()) {
            return;
        }
        if (headerId != -1) {
            // The header's fields sit at fixed offsets: record type at 0, root id at 1, header id
            // at 5, major version at 9 and minor version at 13.
            Reject("unsupported header id " + std::to_string(headerId) + At(5));
        } else if (major != 1 || minor != 0) {
            Reject("unsupported format version " + std::to_string(major) + "." + std::to_string(minor) +
                   At(9));
        }
    }

    // The next record's type, after the BinaryLibrary records that may precede any record.
    std::uint8_t NextRecord(std::size_t& at) {
        // Sets `at` to the start of the record it returns, past any libraries. After an error it
        // returns 0, and callers pass that on to ReadObject, which gives up at once.
        while (ok()) {
            at = pos_;
            const std::uint8_t record = Byte("record type");
            if (record != static_cast<std::uint8_t>(NrbfRecordType::BinaryLibrary)) {
                return record;
            }
            ReadLibrary(at);
        }
        return 0;
    }

    void ReadLibrary(std::size_t at) {
        const std::int32_t id = Int32("library id");
        std::string name = String("library name");
        if (!Spend(1, at)) {
            return;
        }
        // Id 0 must stay free because a layout with libraryId 0 counts as a system class.
        if (id <= 0) {
            Reject("invalid library id " + std::to_string(id) + At(at));
        } else if (!graph_.libraries.emplace(id, std::move(name)).second) {
            Reject("library id " + std::to_string(id) + " defined twice" + At(at));
        }
    }

    // Looks only at the libraries read so far, so a library record has to come before the first
    // class or type that names it.
    void CheckLibrary(std::int32_t id, std::size_t at) {
        if (ok() && !graph_.libraries.contains(id)) {
            Reject("unknown library id " + std::to_string(id) + At(at));
        }
    }

    // Reads an object record whose type byte was at `at`; returns its id.
    std::int32_t ReadObject(std::uint8_t record, std::size_t at, int depth) {
        if (!ok()) {
            return 0;
        }
        // Top-level objects have depth 0 and each inline level adds one, so depth 16 is still read
        // and 17 is refused.
        if (depth > kMaxNesting) {
            Reject("objects nested too deeply" + At(at));
            return 0;
        }
        switch (static_cast<NrbfRecordType>(record)) {
        case NrbfRecordType::ClassWithMembersAndTypes:
            return ReadClass(at, false, depth);
        case NrbfRecordType::SystemClassWithMembersAndTypes:
            return ReadClass(at, true, depth);
        case NrbfRecordType::ClassWithId:
            return ReadClassWithId(at, depth);
        case NrbfRecordType::BinaryArray:
            return ReadArray(at, depth);
        case NrbfRecordType::ArraySingleObject:
            return ReadObjectArray(at, depth);
        // References, nulls and a MessageEnd also end up here when they stand where an object must
        // begin, such as a null at top level or a MessageEnd among unread values.
        default:
            Reject("unexpected record type " + std::to_string(record) + At(at));
            return 0;
        }
    }

    // The object and the values it will hold are counted here, before any of them is read.
    NrbfObject* AddObject(std::int32_t id, std::size_t at, std::size_t valueCount) {
        // An array of 65536 elements costs 65537. The default budget of 1048576 thus admits
        // fifteen arrays of that length, since sixteen would need 1048592.
        if (!Spend(1 + valueCount, at)) {
            return nullptr;
        }
        if (id == 0) {
            Reject("object id 0" + At(at));
            return nullptr;
        }
        // Map nodes stay where they are, so the returned pointer remains valid while nested
        // objects are added to the same map.
        const auto [object, added] = graph_.objects.try_emplace(id);
        if (!added) {
            Reject("object id " + std::to_string(id) + " defined twice" + At(at));
            return nullptr;
        }
        return &object->second;
    }

    std::int32_t ReadClass(std::size_t at, bool system, int depth) {
        const std::int32_t id = Int32("object id");
        NrbfClassLayout layout;
        layout.name = String("class name");
        const std::size_t countAt = pos_;
        const std::int32_t count = Int32("member count");
        if (!ok()) {
            return 0;
        }
        if (count < 0) {
            Reject("member count " + std::to_string(count) + " out of range" + At(countAt));
            return 0;
        }
        // Each name takes at least its one length byte, so a count above the remaining bytes
        // cannot be honest. Testing it here bounds the resize below by the input.
        if (static_cast<std::size_t>(count) > remaining()) {
            Reject("truncated" + At(pos_) + " reading " + std::to_string(count) + " member names");
            return 0;
        }
        // Pays for the layout; AddObject charges again for the instance. A class with three
        // members costs 3 + 4 = 7 the first time, and 4 for each later ClassWithId.
        if (!Spend(static_cast<std::size_t>(count), countAt)) {
            return 0;
        }
        layout.members.resize(static_cast<std::size_t>(count));
        for (NrbfMember& member : layout.members) {
            member.name = String("member name");
        }
        // The format stores all names, then all binary types, then all additional type
        // information, so three separate passes are needed.
        for (NrbfMember& member : layout.members) {
            member.type.binaryType = ReadBinaryType("member type");
        }
        for (NrbfMember& member : layout.members) {
            ReadTypeInfo(member.type);
        }
        if (!system) {
            const std::size_t libraryAt = pos_;
            layout.libraryId = Int32("library id");
            CheckLibrary(layout.libraryId, libraryAt);
        }
        NrbfObject* object = AddObject(id, at, layout.members.size());
        if (object == nullptr) {
            return 0;
        }
        // The size before the append is the index the new layout is about to get.
        object->layoutIndex = graph_.layouts.size();
        // Recorded before the members are read, so an inline object among them can already name
        // this id as its metadata.
        layoutOfObject_[id] = object->layoutIndex;
        const NrbfClassLayout& stored = graph_.layouts.emplace_back(std::move(layout));
        ReadMembers(*object, stored, depth);
        return id;
    }

    std::int32_t ReadClassWithId(std::size_t at, int depth) {
        const std::int32_t id = Int32("object id");
        const std::size_t metadataAt = pos_;
        const std::int32_t metadataId = Int32("metadata id");
        if (!ok()) {
            return 0;
        }
        // Only objects with a full class record are in this map. The metadata id must name one of
        // those, not another ClassWithId object.
        const auto layout = layoutOfObject_.find(metadataId);
        if (layout == layoutOfObject_.end()) {
            Reject("unknown metadata id " + std::to_string(metadataId) + At(metadataAt));
            return 0;
        }
        NrbfObject* object = AddObject(id, at, graph_.layouts[layout->second].members.size());
        if (object == nullptr) {
            return 0;
        }
        object->layoutIndex = layout->second;
        ReadMembers(*object, graph_.layouts[layout->second], depth);
        return id;
    }

    void ReadMembers(NrbfObject& object, const NrbfClassLayout& layout, int depth) {
        for (const NrbfMember& member : layout.members) {
            // Members differ in type, so they are read one at a time. The count of 1 also means a
            // null run cannot span several members.
            ReadValues(object.values, member.type, 1, depth);
        }
    }

    std::int32_t ReadArray(std::size_t at, int depth) {
        const std::int32_t id = Int32("object id");
        const std::uint8_t shape = Byte("array type");
        const std::int32_t rank = Int32("array rank");
        if (ok() && (shape != 0 || rank != 1)) {
            Reject("unsupported array type " + std::to_string(shape) + " of rank " + std::to_string(rank) +
                   At(at));
        }
        const std::int32_t length = ReadArrayLength();
        NrbfMemberType elementType;
        elementType.binaryType = ReadBinaryType("element type");
        ReadTypeInfo(elementType);
        return AddArray(id, at, length, std::move(elementType), depth);
    }

    std::int32_t ReadObjectArray(std::size_t at, int depth) {
        const std::int32_t id = Int32("object id");
        const std::int32_t length = ReadArrayLength();
        // The default member type is Object, so the elements are read as records, never as raw
        // primitives.
        return AddArray(id, at, length, NrbfMemberType{}, depth);
    }

    std::int32_t ReadArrayLength() {
        const std::size_t at = pos_;
        const std::int32_t length = Int32("array length");
        if (ok() && (length < 0 || length > kMaxArrayLength)) {
            Reject("array length " + std::to_string(length) + " out of range" + At(at));
        }
        return length;
    }

    std::int32_t AddArray(std::int32_t id, std::size_t at, std::int32_t length, NrbfMemberType elementType,
                          int depth) {
        // A rejected length may be negative and become huge in this cast, but Spend sees the
        // recorded error first and AddObject returns null.
        NrbfObject* object = AddObject(id, at, static_cast<std::size_t>(length));
        if (object == nullptr) {
            return 0;
        }
        object->isArray = true;
        object->elementType = std::move(elementType);
        ReadValues(object->values, object->elementType, static_cast<std::size_t>(length), depth);
        return id;
    }

    NrbfBinaryType ReadBinaryType(std::string_view what) {
        const std::size_t at = pos_;
        const std::uint8_t value = Byte(what);
        if (ok() && value > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray)) {
            Reject("unknown " + std::string(what) + " " + std::to_string(value) + At(at));
        }
        return static_cast<NrbfBinaryType>(value);
    }

    // Must consume exactly the bytes that belong to the binary type, including none for the last
    // four cases, or the fields after it would be read from the wrong place.
    void ReadTypeInfo(NrbfMemberType& type) {
        if (!ok()) {
            return;
        }
        switch (type.binaryType) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray: {
            const std::size_t at = pos_;
            const std::uint8_t value = Byte("primitive type");
            if (ok() && !IsPrimitiveType(value)) {
                Reject("unknown primitive type " + std::to_string(value) + At(at));
            }
            type.primitiveType = static_cast<NrbfPrimitiveType>(value);
            break;
        }
        case NrbfBinaryType::SystemClass:
            type.className = String("type name");
            break;
        case NrbfBinaryType::Class: {
            type.className = String("type name");
            const std::size_t at = pos_;
            type.libraryId = Int32("library id");
            CheckLibrary(type.libraryId, at);
            break;
        }
        case NrbfBinaryType::String:
        case NrbfBinaryType::Object:
        case NrbfBinaryType::ObjectArray:
        case NrbfBinaryType::StringArray:
            break;
        }
    }

    // Appends `count` values of one type: raw primitives, or records (references, nulls, inline objects).
    void ReadValues(std::vector<NrbfValue>& out, const NrbfMemberType& type, std::size_t count, int depth) {
        const std::size_t end = out.size() + count;
        // Each round appends at least one value or records an error, so the loop always ends. A
        // null run may append several, hence the test on size instead of a counter.
        while (ok() && out.size() < end) {
            if (type.binaryType == NrbfBinaryType::Primitive) {
                out.emplace_back(ReadPrimitive(type.primitiveType));
                continue;
            }
            std::size_t at = 0;
            const std::uint8_t record = NextRecord(at);
            switch (static_cast<NrbfRecordType>(record)) {
            case NrbfRecordType::MemberReference: {
                const std::int32_t id = Int32("reference id");
                // The target may not have been read yet, so it is only noted here for
                // CheckReferences.
                references_.push_back({id, at});
                out.emplace_back(NrbfReference{id});
                break;
            }
            case NrbfRecordType::ObjectNull:
                out.emplace_back(NrbfNull{});
                break;
            case NrbfRecordType::ObjectNullMultiple256:
                AppendNulls(out, Byte("null count"), end - out.size(), at);
                break;
            case NrbfRecordType::ObjectNullMultiple:
                AppendNulls(out, Int32("null count"), end - out.size(), at);
                break;
            default: {
                const std::int32_t id = ReadObject(record, at, depth + 1);
                out.emplace_back(NrbfReference{id});
                break;
            }
            }
        }
    }

    std::int32_t ReadPrimitive(NrbfPrimitiveType type) {
        // The type is judged only when a value is read, so a stream may declare other primitive
        // types for arrays that turn out empty.
        if (type != NrbfPrimitiveType::Int32) {
            Reject("unsupported primitive type " + std::to_string(static_cast<int>(type)) + At(pos_));
            return 0;
        }
        return Int32("Int32 value");
    }

    void AppendNulls(std::vector<NrbfValue>& out, std::int32_t count, std::size_t room, std::size_t at) {
        if (!ok()) {
            return;
        }
        // The sign is tested before the cast, which would turn a negative count into a huge one.
        // In an array of 5 with 2 values read, room is 3 and a run of 4 is refused.
        if (count < 1 || static_cast<std::size_t>(count) > room) {
            Reject("null run of " + std::to_string(count) + " where " + std::to_string(room) +
                   " values remain" + At(at));
            return;
        }
        out.insert(out.end(), static_cast<std::size_t>(count), NrbfNull{});
    }

    void CheckReferences() {
        if (ok() && !graph_.objects.contains(graph_.rootId)) {
            Reject("root object " + std::to_string(graph_.rootId) + " missing");
        }
        for (const PendingReference& reference : references_) {
            if (ok() && !graph_.objects.contains(reference.id)) {
                Reject("reference to missing object " + std::to_string(reference.id) + At(reference.at));
            }
        }
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t budget_;
    std::size_t pos_ = 0;
    std::optional<std::string> error_;
    NrbfGraph graph_;
    // From the id of an object with a full class record to the index of its layout in
    // graph_.layouts.
    std::map<std::int32_t, std::size_t> layoutOfObject_;
    std::vector<PendingReference> references_;
};

} // namespace

Result<NrbfGraph> ReadNrbf(std::span<const std::uint8_t> bytes, std::size_t budget) {
    return Parser(bytes, budget).Run();
}

} // namespace Engine
