/*
 * Feeds damaged streams to ReadNrbf and checks that each is refused with a message telling what is
 * wrong and, in most cases, at which byte. Streams the writer can produce are built through
 * NrbfWriter, which does not stop a test from writing inconsistent records; the rest are spelled
 * out in hex. The byte offsets in the expected texts follow from the record sizes, so a change to
 * a case's records moves them.
 */
#include "engine/serialization/NrbfReader.hpp"

#include "engine/serialization/ByteFixture.hpp"
#include "engine/serialization/NrbfWriter.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

using Engine::NrbfMemberType;
using Engine::NrbfPrimitiveType;
using Engine::NrbfWriter;
using EngineTests::ByteFixture;
using testing::HasSubstr;

// One type byte and four 32-bit little-endian fields: root id 1, header id -1, version 1.0. That
// makes 17 bytes, so the first record after it starts at byte 17.
constexpr const char* kHeader = "00 01000000 FFFFFFFF 01000000 00000000";

// Runs the callback on a fresh writer and returns its bytes, so that a stream can be built inside
// the table's initializer.
std::vector<std::uint8_t> Written(const std::function<void(NrbfWriter&)>& write) {
    NrbfWriter out;
    write(out);
    return out.bytes();
}

TEST(NrbfReaderTest, DamagedStreamsFailWithWhatAndWhere) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        // Only a part of the message; the loop below looks for it as a substring.
        const char* error;
    };
    const auto int64 = NrbfMemberType::Primitive(NrbfPrimitiveType::Int64);
    const Case cases[] = {
        {"empty", {}, "truncated at byte 0 reading header record"},
        {"no header", ByteFixture().Hex("0C 02000000 00").bytes(), "no serialization header at byte 0"},
        {"remoting headers", ByteFixture().Hex("00 01000000 00000000 01000000 00000000 0B").bytes(),
         "unsupported header id 0 at byte 5"},
        {"format version 2", ByteFixture().Hex("00 01000000 FFFFFFFF 02000000 00000000 0B").bytes(),
         "unsupported format version 2.0 at byte 9"},
        {"no MessageEnd", Written([](NrbfWriter& w) {
             // The header takes 17 bytes and an array record 9 (type, id, length), so the missing
             // record is noticed at byte 26.
             w.Header(1);
             w.ObjectArray(1, 0);
         }),
         "truncated at byte 26 reading record type"},
        {"string length of six groups", ByteFixture().Hex(kHeader).Hex("0C 02000000 FFFFFFFF0F").bytes(),
         "malformed length of library name at byte 22"},
        {"string past the end", ByteFixture().Hex(kHeader).Hex("0C 02000000 05 4142").bytes(),
         "truncated at byte 23 reading library name"},
        {"unknown record", ByteFixture().Hex(kHeader).Hex("06 01000000 00 0B").bytes(),
         "unexpected record type 6 at byte 17"},
        {"missing root", Written([](NrbfWriter& w) {
             // The message has no offset: that the root is missing is known only once the whole
             // stream has been read.
             w.Header(7);
             w.ObjectArray(1, 0);
             w.End();
         }),
         "root object 7 missing"},
        {"missing reference", Written([](NrbfWriter& w) {
             w.Header(1);
             w.ObjectArray(1, 1);
             w.Reference(9);
             w.End();
         }),
         "reference to missing object 9 at byte 26"},
        {"id defined twice", Written([](NrbfWriter& w) {
             // The second array starts at byte 26, and that is the offset reported, not the first
             // definition's.
             w.Header(1);
             w.ObjectArray(1, 0);
             w.ObjectArray(1, 0);
             w.End();
         }),
         "object id 1 defined twice at byte 26"},
        {"unknown metadata",
         ByteFixture().Hex(kHeader).Hex("10 01000000 01000000 01 02000000 03000000 0B").bytes(),
         "unknown metadata id 3 at byte 31"},
        {"unknown library", Written([](NrbfWriter& w) {
             // The library id follows type (1), object id (4), name (2) and member count (4): 17 +
             // 11 = 28.
             w.Header(1);
             w.Class(1, {"C", 5, {}});
             w.End();
         }),
         "unknown library id 5 at byte 28"},
        {"null run past the array", Written([](NrbfWriter& w) {
             w.Header(1);
             w.ObjectArray(1, 3);
             w.Nulls(5);
             w.End();
         }),
         "null run of 5 where 3 values remain at byte 26"},
        {"empty null run", ByteFixture().Hex(kHeader).Hex("10 01000000 03000000 0D00 0B").bytes(),
         "null run of 0 where 3 values remain at byte 26"},
        {"array too long", Written([](NrbfWriter& w) {
             // The array has no elements either, but the length itself is refused, at byte 17 + 1
             // + 4 = 22, before any element is read.
             w.Header(1);
             w.ObjectArray(1, 1 << 20);
             w.End();
         }),
         "array length 1048576 out of range at byte 22"},
        {"member names past the end", ByteFixture().Hex(kHeader).Hex("04 01000000 01 43 FFFFFF7F").bytes(),
         "truncated at byte 28 reading 2147483647 member names"},
        {"nested too deeply", Written([](NrbfWriter& w) {
             // Each array's only element is the next array, so the reader has to descend 20 levels
             // before it meets the null.
             w.Header(1);
             for (std::int32_t id = 1; id <= 20; ++id) {
                 w.ObjectArray(id, 1);
             }
             w.Nulls(1);
             w.End();
         }),
         "objects nested too deeply"},
        {"Int64 value", Written([&](NrbfWriter& w) {
             w.Header(1);
             w.Library(2, "L");
             w.Class(1, {"C", 2, {{"v", int64}}});
             // Two 32-bit writes fill the eight bytes of the Int64 member, so the stream is not
             // short and only the member's type can be refused.
             w.Int32(0);
             w.Int32(0);
             w.End();
         }),
         "unsupported primitive type 9"},
        {"trailing byte", Written([](NrbfWriter& w) {
             // End() is the byte at 26, and the single null after it is one more byte, at 27.
             w.Header(1);
             w.ObjectArray(1, 0);
             w.End();
             w.Nulls(1);
         }),
         "1 trailing bytes after MessageEnd at byte 27"},
    };
    for (const Case& c : cases) {
        const auto graph = Engine::ReadNrbf(c.bytes);
        // Stops at the first stream that is accepted, since there is no error to read from a
        // successful result.
        ASSERT_FALSE(graph) << c.name;
        EXPECT_THAT(graph.error(), HasSubstr(c.error)) << c.name;
    }
}

} // namespace
