#pragma once
// Writes MS-NRBF records one after the other, laid out byte for byte as .NET's BinaryFormatter lays them out.
// The caller chooses the records, their order and the object ids; the writer only encodes them.

#include "engine/serialization/NrbfRecords.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class NrbfWriter {
public:
    // SerializationHeaderRecord: no remoting headers (header id -1), format version 1.0.
    void Header(std::int32_t rootId);
    // BinaryLibrary.
    void Library(std::int32_t libraryId, std::string_view name);
    // The first object of a layout gets the full ClassWithMembersAndTypes (SystemClassWithMembersAndTypes for
    // a system layout); later objects of the same layout get a ClassWithId naming that first object, as
    // BinaryFormatter does. The member values follow as separate calls.
    void Class(std::int32_t objectId, const NrbfClassLayout& layout);
    // BinaryArray of one dimension starting at 0; the elements follow as separate calls.
    void Array(std::int32_t objectId, std::int32_t length, const NrbfMemberType& elementType);
    // ArraySingleObject: an object[] whose elements follow as separate calls.
    void ObjectArray(std::int32_t objectId, std::int32_t length);
    // MemberReference.
    void Reference(std::int32_t objectId);
    // A run of null array elements: ObjectNull, ObjectNullMultiple256 or ObjectNullMultiple by count.
    void Nulls(std::int32_t count);
    // An Int32 member or element value (written without a record header).
    void Int32(std::int32_t value);
    // MessageEnd.
    void End();

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    struct WrittenLayout {
        std::int32_t objectId;
        NrbfClassLayout layout;
    };

    void PutByte(std::uint8_t value);
    void PutInt32(std::int32_t value);
    void PutString(std::string_view text);
    void PutRecord(NrbfRecordType type) { PutByte(static_cast<std::uint8_t>(type)); }
    void PutTypeInfo(const NrbfMemberType& type);

    std::vector<std::uint8_t> bytes_;
    std::map<std::string, WrittenLayout, std::less<>> layouts_;
};

} // namespace Engine
