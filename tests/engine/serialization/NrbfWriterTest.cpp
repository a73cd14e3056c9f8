/*
 * Checks the exact bytes NrbfWriter produces and that ReadNrbf turns them back into the same
 * values. The first two tests cut one field or record out of the stream by noting the buffer size
 * around a write, while the last compares a whole stream. Each stream needs a header, an object
 * with the root's id and End(), or the reader would refuse it.
 */
#include "engine/serialization/NrbfWriter.hpp"

#include "engine/serialization/ByteFixture.hpp"
#include "engine/serialization/NrbfReader.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::NrbfClassLayout;
using Engine::NrbfMemberType;
using Engine::NrbfNull;
using Engine::NrbfPrimitiveType;
using Engine::NrbfReference;
using Engine::NrbfValue;
using Engine::NrbfWriter;
using EngineTests::ByteFixture;

// Copies the half-open range [from, to); both must lie within the vector, with from not above to.
std::vector<std::uint8_t> Slice(const std::vector<std::uint8_t>& bytes, std::size_t from, std::size_t to) {
    return {bytes.begin() + static_cast<std::ptrdiff_t>(from),
            bytes.begin() + static_cast<std::ptrdiff_t>(to)};
}

TEST(NrbfWriterTest, StringLengthsAreSevenBitGroupsLowestFirstAndReadBack) {
    struct Case {
        std::size_t length;
        const char* prefix;
    };
    // Lengths on both sides of each step in prefix size. 128 has seven zero low bits, written as
    // 80 with the continuation bit, then 01; 16384 is 2^14 and needs a third group.
    for (const Case& c :
         {Case{0, "00"}, Case{127, "7F"}, Case{128, "8001"}, Case{16383, "FF7F"}, Case{16384, "808001"}}) {
        const std::string name(c.length, 'n');
        NrbfWriter out;
        out.Header(1);
        // The length prefix comes after the library record's type byte and its 4-byte id.
        const std::size_t prefixAt = out.bytes().size() + 5;
        out.Library(2, name);
        // The text is the last thing written, so counting back its length gives the end of the
        // prefix, however many bytes that took.
        const std::size_t textAt = out.bytes().size() - c.length;
        // Supplies object 1, which the header names as root; a library alone would not read back.
        out.Class(1, {"C", 2, {}});
        out.End();

        EXPECT_EQ(Slice(out.bytes(), prefixAt, textAt), ByteFixture().Hex(c.prefix).bytes()) << c.length;
        const auto graph = Engine::ReadNrbf(out.bytes());
        ASSERT_TRUE(graph) << graph.error();
        EXPECT_EQ(graph->libraries.at(2), name);
    }
}

TEST(NrbfWriterTest, NullRunsTakeTheShortestRecordAndReadBackAsNulls) {
    struct Case {
        std::int32_t count;
        const char* record;
    };
    // A single null has its own one-byte record. Up to 255 the count fits in one byte; 256 needs
    // the 32-bit form, 00010000 in little-endian order.
    for (const Case& c : {Case{1, "0A"}, Case{2, "0D02"}, Case{255, "0DFF"}, Case{256, "0E00010000"}}) {
        NrbfWriter out;
        out.Header(1);
        out.ObjectArray(1, c.count);
        const std::size_t runAt = out.bytes().size();
        out.Nulls(c.count);
        const std::size_t runEnd = out.bytes().size();
        out.End();

        EXPECT_EQ(Slice(out.bytes(), runAt, runEnd), ByteFixture().Hex(c.record).bytes()) << c.count;
        const auto graph = Engine::ReadNrbf(out.bytes());
        ASSERT_TRUE(graph) << graph.error();
        // The one run record must expand to as many separate nulls as the array has elements.
        EXPECT_EQ(graph->Find(1)->values,
                  std::vector<NrbfValue>(static_cast<std::size_t>(c.count), NrbfNull{}));
    }
}

// Objects of one layout share its metadata; a layout with the same name but other members is written in full.
TEST(NrbfWriterTest, RepeatedLayoutIsWrittenOnceThenNamedByTheFirstObject) {
    const auto int32 = NrbfMemberType::Primitive(NrbfPrimitiveType::Int32);
    const NrbfClassLayout point{"Point", 2, {{"x", int32}}};
    // Differs from point only in its member's name, so a writer that matched layouts by class name
    // alone would give object 5 the member x.
    const NrbfClassLayout otherPoint{"Point", 2, {{"y", int32}}};
    NrbfWriter out;
    out.Header(1);
    out.Library(2, "Shapes");
    out.ObjectArray(1, 3);
    // The three objects are written in place as the array's elements, each followed directly by
    // its member values.
    out.Class(3, point);
    out.Int32(7);
    out.Class(4, point);
    out.Int32(8);
    out.Class(5, otherPoint);
    out.Int32(9);
    out.End();

    const auto expected = ByteFixture()
                              .Hex("00 01000000 FFFFFFFF 01000000 00000000") // header, root 1
                              .Hex("0C 02000000 06")
                              .Text("Shapes")              // BinaryLibrary 2
                              .Hex("10 01000000 03000000") // ArraySingleObject 1 of 3
                              .Hex("05 03000000 05")
                              .Text("Point") // ClassWithMembersAndTypes 3
                              .Hex("01000000 01")
                              .Text("x")
                              .Hex("00 08 02000000")
                              .Hex("07000000")                      // x = 7
                              .Hex("01 04000000 03000000 08000000") // ClassWithId 4 as 3, x = 8
                              .Hex("05 05000000 05")
                              .Text("Point") // ClassWithMembersAndTypes 5
                              .Hex("01000000 01")
                              .Text("y")
                              .Hex("00 08 02000000")
                              .Hex("09000000") // y = 9
                              .Hex("0B")       // MessageEnd
                              .bytes();
    EXPECT_EQ(out.bytes(), expected);

    const auto graph = Engine::ReadNrbf(out.bytes());
    ASSERT_TRUE(graph) << graph.error();
    // Objects written in place are stored as references to their ids, just as if they had been
    // defined elsewhere.
    EXPECT_EQ(graph->Find(1)->values,
              (std::vector<NrbfValue>{NrbfReference{3}, NrbfReference{4}, NrbfReference{5}}));
    // The record of object 4 holds no member names; its layout has to be found through object 3.
    EXPECT_EQ(graph->LayoutOf(*graph->Find(4)), point);
    EXPECT_EQ(graph->LayoutOf(*graph->Find(5)), otherPoint);
    EXPECT_EQ(graph->Find(4)->values, std::vector<NrbfValue>{8});
}

} // namespace
