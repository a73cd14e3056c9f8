#include "game/progress/SaveFileFormat.hpp"

#include "engine/serialization/ByteFixture.hpp"
#include "engine/serialization/NrbfWriter.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Brambleton::Nookfinder::ActStatus;
using Brambleton::Nookfinder::DecodeSaveFile;
using Brambleton::Nookfinder::EncodeSaveFile;
using Brambleton::Nookfinder::NewSaveFileData;
using Brambleton::Nookfinder::SaveFileData;
using Brambleton::Nookfinder::Story;
using Bytes = std::vector<std::uint8_t>;
using EngineTests::ByteFixture;
using testing::HasSubstr;

constexpr const char* kLibrary = "Assembly-Gamecode, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr const char* kSaveFile = "Brambleton.Nookfinder.SaveManager+SaveFile";
constexpr const char* kStory = "Brambleton.Nookfinder.SaveManager+Story";
constexpr const char* kStoryArray = "Brambleton.Nookfinder.SaveManager+Story[]";
constexpr const char* kActStatus = "Brambleton.Nookfinder.SaveManager+ActStatus";
constexpr const char* kActStatusArray = "Brambleton.Nookfinder.SaveManager+ActStatus[]";
constexpr const char* kList = "System.Collections.Generic.List`1[[Brambleton.Nookfinder.SaveManager+Story, "
                              "Assembly-Gamecode, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]]";

// What .NET's BinaryFormatter writes for a new SaveFile, record by record. Reference objects take ids in the
// order the serialiser meets them (root 1, the library 2, list 3, its array 4, stories 5-9, their status
// arrays 10-14); the statuses are value types written inline with negative ids -15 to -29.
Bytes NewSaveFileBytes() {
    return ByteFixture()
        // SerializationHeaderRecord: root 1, no headers (-1), format 1.0
        .Hex("00 01000000 FFFFFFFF 01000000 00000000")
        // BinaryLibrary 2, name of 72 (0x48) bytes
        .Hex("0C 02000000 48")
        .Text(kLibrary)
        // ClassWithMembersAndTypes 1, SaveFile; 1 member: stories, system class List<Story>; library 2
        .Hex("05 01000000 2A")
        .Text(kSaveFile)
        .Hex("01000000 07")
        .Text("stories")
        .Hex("03 9601")
        .Text(kList)
        .Hex("02000000")
        // stories: MemberReference 3
        .Hex("09 03000000")
        // SystemClassWithMembersAndTypes 3, List<Story> (150 bytes: 7-bit length 96 01); 3 members:
        // _items class Story[] of library 2, _size Int32, _version Int32
        .Hex("04 03000000 9601")
        .Text(kList)
        .Hex("03000000 06")
        .Text("_items")
        .Hex("05")
        .Text("_size")
        .Hex("08")
        .Text("_version")
        .Hex("04 00 00 29")
        .Text(kStoryArray)
        .Hex("02000000 08 08")
        // _items: MemberReference 4; _size 5; _version 5
        .Hex("09 04000000 05000000 05000000")
        // BinaryArray 4: single, rank 1, length 8, of class Story of library 2
        .Hex("07 04000000 00 01000000 08000000 04 27")
        .Text(kStory)
        .Hex("02000000")
        // elements: MemberReference 5 to 9, then ObjectNullMultiple256 of 3
        .Hex("09 05000000 09 06000000 09 07000000 09 08000000 09 09000000 0D 03")
        // ClassWithMembersAndTypes 5, Story; 1 member: actStatuses, class ActStatus[] of library 2; library 2
        .Hex("05 05000000 27")
        .Text(kStory)
        .Hex("01000000 0B")
        .Text("actStatuses")
        .Hex("04 2D")
        .Text(kActStatusArray)
        .Hex("02000000 02000000")
        // actStatuses: MemberReference 10
        .Hex("09 0A000000")
        // ClassWithId 6 to 9 with the metadata of object 5; actStatuses: MemberReference 11 to 14
        .Hex("01 06000000 05000000 09 0B000000")
        .Hex("01 07000000 05000000 09 0C000000")
        .Hex("01 08000000 05000000 09 0D000000")
        .Hex("01 09000000 05000000 09 0E000000")
        // BinaryArray 10: single, rank 1, length 3, of class ActStatus of library 2
        .Hex("07 0A000000 00 01000000 03000000 04 2B")
        .Text(kActStatus)
        .Hex("02000000")
        // ClassWithMembersAndTypes -15, ActStatus; 1 member: value__ Int32; library 2; value 2 (AVAILABLE)
        .Hex("05 F1FFFFFF 2B")
        .Text(kActStatus)
        .Hex("01000000 07")
        .Text("value__")
        .Hex("00 08 02000000")
        .Hex("02000000")
        // ClassWithId -16 and -17 with the metadata of -15; value 1 (LOCKED) each
        .Hex("01 F0FFFFFF F1FFFFFF 01000000")
        .Hex("01 EFFFFFFF F1FFFFFF 01000000")
        // BinaryArray 11 of 3 ActStatus; ClassWithId -18 to -20: 2, 1, 1
        .Hex("07 0B000000 00 01000000 03000000 04 2B")
        .Text(kActStatus)
        .Hex("02000000")
        .Hex("01 EEFFFFFF F1FFFFFF 02000000 01 EDFFFFFF F1FFFFFF 01000000 01 ECFFFFFF F1FFFFFF 01000000")
        // BinaryArray 12 of 3 ActStatus; ClassWithId -21 to -23: 2, 1, 1
        .Hex("07 0C000000 00 01000000 03000000 04 2B")
        .Text(kActStatus)
        .Hex("02000000")
        .Hex("01 EBFFFFFF F1FFFFFF 02000000 01 EAFFFFFF F1FFFFFF 01000000 01 E9FFFFFF F1FFFFFF 01000000")
        // BinaryArray 13 of 3 ActStatus; ClassWithId -24 to -26: 2, 1, 1
        .Hex("07 0D000000 00 01000000 03000000 04 2B")
        .Text(kActStatus)
        .Hex("02000000")
        .Hex("01 E8FFFFFF F1FFFFFF 02000000 01 E7FFFFFF F1FFFFFF 01000000 01 E6FFFFFF F1FFFFFF 01000000")
        // BinaryArray 14 of 3 ActStatus; ClassWithId -27 to -29: 2, 1, 1
        .Hex("07 0E000000 00 01000000 03000000 04 2B")
        .Text(kActStatus)
        .Hex("02000000")
        .Hex("01 E5FFFFFF F1FFFFFF 02000000 01 E4FFFFFF F1FFFFFF 01000000 01 E3FFFFFF F1FFFFFF 01000000")
        // MessageEnd
        .Hex("0B")
        .bytes();
}

template <typename Pattern>
std::size_t OffsetOf(const Bytes& bytes, const Pattern& pattern) {
    const auto found = std::search(bytes.begin(), bytes.end(), std::begin(pattern), std::end(pattern));
    return static_cast<std::size_t>(found - bytes.begin());
}

SaveFileData WithStatus(std::size_t story, std::size_t act, ActStatus status) {
    SaveFileData data = NewSaveFileData();
    data.stories[story].actStatuses[act] = status;
    return data;
}

SaveFileData WithStories(std::size_t count) {
    SaveFileData data = NewSaveFileData();
    data.stories.resize(count);
    return data;
}

TEST(SaveFileFormatTest, NewFileIsWhatBinaryFormatterWrites) {
    const Bytes fixture = NewSaveFileBytes();
    ASSERT_EQ(fixture.size(), 1396u);
    EXPECT_EQ(EncodeSaveFile(NewSaveFileData()), fixture);

    const auto decoded = DecodeSaveFile(fixture);
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ(*decoded, NewSaveFileData());
}

TEST(SaveFileFormatTest, StatusesAndVersionSurviveARoundTrip) {
    const auto story = [](ActStatus a, ActStatus b, ActStatus c) { return Story{{a, b, c}}; };
    const Story won = story(ActStatus::WIN, ActStatus::WIN, ActStatus::WIN);
    const Story mixed = story(ActStatus::WIN, ActStatus::AVAILABLE, ActStatus::LOCKED);
    const Story open = story(ActStatus::AVAILABLE, ActStatus::AVAILABLE, ActStatus::AVAILABLE);
    const SaveFileData cases[] = {
        {{won, won, won, won, won}, 0},
        {{mixed, open, Story{}, won, mixed}, 6},
        {{open, open, open, open, open}, std::numeric_limits<std::int32_t>::max()},
        {{Story{}, mixed, Story{}, mixed, Story{}}, -1},
    };
    for (const SaveFileData& data : cases) {
        const Bytes bytes = EncodeSaveFile(data);
        EXPECT_EQ(bytes.size(), NewSaveFileBytes().size());
        const auto decoded = DecodeSaveFile(bytes);
        ASSERT_TRUE(decoded) << decoded.error();
        EXPECT_EQ(*decoded, data);
    }
}

TEST(SaveFileFormatTest, DamagedFilesAreRejectedWithTheReason) {
    const Bytes good = NewSaveFileBytes();
    const auto patched = [&](std::size_t at, std::uint8_t value) {
        Bytes bytes = good;
        bytes.at(at) = value;
        return bytes;
    };
    Bytes trailing = good;
    trailing.push_back(0);
    const Bytes wrongRoot = [] {
        Engine::NrbfWriter out;
        out.Header(1);
        out.Library(2, kLibrary);
        out.Class(1, {kStory, 2, {{"actStatuses", Engine::NrbfMemberType::Class(kActStatusArray, 2)}}});
        out.Reference(3);
        out.Array(3, 0, Engine::NrbfMemberType::Class(kActStatus, 2));
        out.End();
        return out.bytes();
    }();
    const std::size_t sizeValue =
        OffsetOf(good, ByteFixture().Hex("09 04000000 05000000 05000000").bytes()) + 5;

    struct Case {
        const char* name;
        Bytes bytes;
        const char* error;
    };
    const Case cases[] = {
        {"empty", {}, "truncated at byte 0"},
        {"format version", patched(9, 2), "unsupported format version 2.0"},
        {"library name", patched(OffsetOf(good, std::string_view("Gamecode")), 'g'), "no library named"},
        {"root class name", patched(OffsetOf(good, std::string_view("SaveFile")), 's'),
         "root object is Brambleton.Nookfinder.SaveManager+saveFile"},
        {"list member name", patched(OffsetOf(good, std::string_view("_size")), '-'),
         "story list: System.Collections"},
        {"status value", patched(good.size() - 5, 0xFE), "story 4 act 2: status 254 is not 1, 2 or 3"},
        {"list size beyond capacity", patched(sizeValue, 9), "story list size 9 outside its capacity 8"},
        {"status 0", EncodeSaveFile(WithStatus(1, 2, static_cast<ActStatus>(0))), "story 1 act 2: status 0"},
        {"status 4", EncodeSaveFile(WithStatus(3, 0, static_cast<ActStatus>(4))), "story 3 act 0: status 4"},
        {"4 stories", EncodeSaveFile(WithStories(4)), "5 stories expected, found 4"},
        {"6 stories", EncodeSaveFile(WithStories(6)), "5 stories expected, found 6"},
        {"trailing byte", trailing, "1 trailing bytes after MessageEnd"},
        {"wrong root class", wrongRoot, "root object is Brambleton.Nookfinder.SaveManager+Story, expected"},
    };
    for (const Case& c : cases) {
        const auto decoded = DecodeSaveFile(c.bytes);
        ASSERT_FALSE(decoded) << c.name;
        EXPECT_THAT(decoded.error(), HasSubstr(c.error)) << c.name;
    }
}

TEST(SaveFileFormatTest, EveryTruncationFails) {
    const Bytes good = NewSaveFileBytes();
    for (std::size_t length = 0; length < good.size(); ++length) {
        const auto decoded = DecodeSaveFile(std::span(good).first(length));
        ASSERT_FALSE(decoded) << length;
        EXPECT_THAT(decoded.error(), HasSubstr("truncated at byte")) << length;
    }
}

// No single damaged byte may change the progress silently: it fails, or it hits the list's change count or
// the id of an inline status, which nothing refers to.
TEST(SaveFileFormatTest, NoFlippedByteChangesTheStatuses) {
    const Bytes good = NewSaveFileBytes();
    for (std::size_t at = 0; at < good.size(); ++at) {
        Bytes bytes = good;
        bytes[at] ^= 0xFF;
        const auto decoded = DecodeSaveFile(bytes);
        if (decoded) {
            EXPECT_EQ(decoded->stories, NewSaveFileData().stories) << at;
        }
    }
}

namespace MemoryBound {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

void PutInt32(Bytes& out, std::int32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
    }
}

Bytes StreamStart() {
    Bytes out =
        ByteFixture().Hex("00 01000000 FFFFFFFF 01000000 00000000 0C 02000000 48").Text(kLibrary).bytes();
    return out;
}

// About a megabyte of records that each state far more than they weigh.
Bytes NullRuns() {
    Bytes out = StreamStart();
    for (std::int32_t id = 10; out.size() < 1'000'000; ++id) {
        out.push_back(16); // ArraySingleObject id, length 65536, then one ObjectNullMultiple of 65536
        PutInt32(out, id);
        PutInt32(out, 1 << 16);
        out.push_back(14);
        PutInt32(out, 1 << 16);
    }
    return out;
}

Bytes ManyMembers() {
    Bytes out = StreamStart();
    out.push_back(5); // ClassWithMembersAndTypes 1, a one-letter name, then as many one-letter members as fit
    PutInt32(out, 1);
    out.insert(out.end(), {1, 'C'});
    const std::int32_t members = 300'000;
    PutInt32(out, members);
    for (std::int32_t i = 0; i < members; ++i) {
        out.insert(out.end(), {1, 'm'});
    }
    out.insert(out.end(), static_cast<std::size_t>(members), 0); // all Primitive
    return out;
}

Bytes ManySmallObjects() {
    Bytes out = StreamStart();
    for (std::int32_t id = 10; out.size() < 1'000'000; ++id) {
        out.push_back(16); // ArraySingleObject of one null
        PutInt32(out, id);
        PutInt32(out, 1);
        out.push_back(10);
    }
    return out;
}

} // namespace MemoryBound

// Each file is decoded in a child whose address space is its own size now plus 64 MB; an allocation past
// that throws, and the child dies instead of reporting the file judged.
TEST(SaveFileFormatTest, AnyFileUpToAMegabyteIsJudgedWithinSixtyFourMegabytes) {
    if (MemoryBound::kAddressSanitizer) {
        GTEST_SKIP() << "the sanitizer's shadow memory does not fit an address-space limit";
    }
    const std::pair<const char*, Bytes> files[] = {{"null runs", MemoryBound::NullRuns()},
                                                   {"many members", MemoryBound::ManyMembers()},
                                                   {"many small objects", MemoryBound::ManySmallObjects()}};
    for (const auto& [what, bytes] : files) {
        SCOPED_TRACE(what);
        ASSERT_LE(bytes.size(), 1'100'000u);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::ifstream status("/proc/self/status");
            std::string line;
            long sizeKb = 0;
            while (std::getline(status, line)) {
                if (line.starts_with("VmSize:")) {
                    sizeKb = std::stol(line.substr(7));
                }
            }
            const rlim_t limit = static_cast<rlim_t>(sizeKb) * 1024 + (64u << 20);
            const rlimit bound{limit, limit};
            setrlimit(RLIMIT_AS, &bound);
            _exit(DecodeSaveFile(bytes) ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    }
}

} // namespace
