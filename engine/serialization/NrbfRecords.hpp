#pragma once
// The MS-NRBF vocabulary shared by the record writer and reader: record kinds, member types, class layouts.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// RecordTypeEnumeration values of the records this engine writes or reads.
enum class NrbfRecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySingleObject = 16,
};

// BinaryTypeEnumeration: how a member's or an element's type is recorded.
enum class NrbfBinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// PrimitiveTypeEnumeration; None is ours and means "no primitive type recorded".
enum class NrbfPrimitiveType : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// The type of one member or array element, with the additional information its binary type carries.
struct NrbfMemberType {
    NrbfBinaryType binaryType = NrbfBinaryType::Object;
    NrbfPrimitiveType primitiveType = NrbfPrimitiveType::None; // Primitive and PrimitiveArray
    std::string className;                                     // SystemClass and Class
    std::int32_t libraryId = 0;                                // Class

    static NrbfMemberType Primitive(NrbfPrimitiveType type) {
        return {NrbfBinaryType::Primitive, type, {}, 0};
    }
    static NrbfMemberType SystemClass(std::string name) {
        return {NrbfBinaryType::SystemClass, NrbfPrimitiveType::None, std::move(name), 0};
    }
    static NrbfMemberType Class(std::string name, std::int32_t libraryId) {
        return {NrbfBinaryType::Class, NrbfPrimitiveType::None, std::move(name), libraryId};
    }

    bool operator==(const NrbfMemberType&) const = default;
};

struct NrbfMember {
    std::string name;
    NrbfMemberType type;

    bool operator==(const NrbfMember&) const = default;
};

// A class as a stream records it: full name, library, and members in serialisation order.
struct NrbfClassLayout {
    std::string name;
    std::int32_t libraryId = 0; // 0: a class of the platform's core library, recorded without a library
    std::vector<NrbfMember> members;

    bool isSystem() const { return libraryId == 0; }
    bool operator==(const NrbfClassLayout&) const = default;
};

} // namespace Engine
