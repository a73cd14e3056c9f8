/*
 * Appends MS-NRBF records to a byte buffer, one call for each record or raw value. The caller
 * keeps the order: the header first, a library before the classes that name it, after each class
 * or array record its values in sequence, and the end record last. The only memory between calls,
 * besides the bytes, is which class layouts have been written, so that repeated instances can
 * refer back to them.
 */
#include "engine/serialization/NrbfWriter.hpp"

namespace Engine {

// The header id of -1 and version 1.0 are the only values that ReadNrbf accepts.
void NrbfWriter::Header(std::int32_t rootId) {
    PutRecord(NrbfRecordType::SerializedStreamHeader);
    PutInt32(rootId);
    PutInt32(-1);
    PutInt32(1);
    PutInt32(0);
}

void NrbfWriter::Library(std::int32_t libraryId, std::string_view name) {
    PutRecord(NrbfRecordType::BinaryLibrary);
    PutInt32(libraryId);
    PutString(name);
}

void NrbfWriter::Class(std::int32_t objectId, const NrbfClassLayout& layout) {
    // BinaryFormatter keys its metadata by class name and writes the full record again only when a class of
    // the same name arrives with other members.
    const auto written = layouts_.find(layout.name);
    // The whole layout is compared, not just the name, because a short record makes the reader
    // reuse the earlier members and types unchanged.
    if (written != layouts_.end() && written->second.layout == layout) {
        PutRecord(NrbfRecordType::ClassWithId);
        PutInt32(objectId);
        PutInt32(written->second.objectId);
        return;
    }
    PutRecord(layout.isSystem() ? NrbfRecordType::SystemClassWithMembersAndTypes
                                : NrbfRecordType::ClassWithMembersAndTypes);
    PutInt32(objectId);
    PutString(layout.name);
    PutInt32(static_cast<std::int32_t>(layout.members.size()));
    for (const NrbfMember& member : layout.members) {
        PutString(member.name);
    }
    for (const NrbfMember& member : layout.members) {
        PutByte(static_cast<std::uint8_t>(member.type.binaryType));
    }
    for (const NrbfMember& member : layout.members) {
        PutTypeInfo(member.type);
    }
    if (!layout.isSystem()) {
        PutInt32(layout.libraryId);
    }
    // The first layout under a name stays the one compared against, so a differing layout of that
    // name is written in full each time.
    if (written == layouts_.end()) {
        layouts_.emplace(layout.name, WrittenLayout{objectId, layout});
    }
}

void NrbfWriter::Array(std::int32_t objectId, std::int32_t length, const NrbfMemberType& elementType) {
    PutRecord(NrbfRecordType::BinaryArray);
    PutInt32(objectId);
    PutByte(0); // BinaryArrayTypeEnumeration Single
    PutInt32(1);
    PutInt32(length);
    PutByte(static_cast<std::uint8_t>(elementType.binaryType));
    PutTypeInfo(elementType);
}

void NrbfWriter::ObjectArray(std::int32_t objectId, std::int32_t length) {
    PutRecord(NrbfRecordType::ArraySingleObject);
    PutInt32(objectId);
    PutInt32(length);
}

void NrbfWriter::Reference(std::int32_t objectId) {
    PutRecord(NrbfRecordType::MemberReference);
    PutInt32(objectId);
}

// Picks the shortest record: one null takes 1 byte, a run of 255 takes 2, and a run of 256 no
// longer fits a byte count and takes 5.
void NrbfWriter::Nulls(std::int32_t count) {
    if (count == 1) {
        PutRecord(NrbfRecordType::ObjectNull);
    } else if (count < 256) {
        PutRecord(NrbfRecordType::ObjectNullMultiple256);
        PutByte(static_cast<std::uint8_t>(count));
    } else {
        PutRecord(NrbfRecordType::ObjectNullMultiple);
        PutInt32(count);
    }
}

void NrbfWriter::Int32(std::int32_t value) {
    PutInt32(value);
}

void NrbfWriter::End() {
    PutRecord(NrbfRecordType::MessageEnd);
}

void NrbfWriter::PutByte(std::uint8_t value) {
    bytes_.push_back(value);
}

// Lowest byte first on any host, since it shifts the value instead of copying its memory: 300
// becomes 2C 01 00 00.
void NrbfWriter::PutInt32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        PutByte(static_cast<std::uint8_t>(bits >> shift));
    }
}

// LengthPrefixedString: the UTF-8 byte count in 7-bit groups, lowest first, high bit set on all but the last.
void NrbfWriter::PutString(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
        // The cast keeps the low seven bits plus the continuation bit. A length of 300 gives AC,
        // then 300 >> 7 = 2 is written as 02.
        PutByte(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    PutByte(static_cast<std::uint8_t>(length));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

// Has to mirror the reader's ReadTypeInfo case by case, as nothing in the stream marks where this
// information ends.
void NrbfWriter::PutTypeInfo(const NrbfMemberType& type) {
    switch (type.binaryType) {
    case NrbfBinaryType::Primitive:
    case NrbfBinaryType::PrimitiveArray:
        PutByte(static_cast<std::uint8_t>(type.primitiveType));
        break;
    case NrbfBinaryType::SystemClass:
        PutString(type.className);
        break;
    case NrbfBinaryType::Class:
        PutString(type.className);
        PutInt32(type.libraryId);
        break;
    case NrbfBinaryType::String:
    case NrbfBinaryType::Object:
    case NrbfBinaryType::ObjectArray:
    case NrbfBinaryType::StringArray:
        break;
    }
}

} // namespace Engine
