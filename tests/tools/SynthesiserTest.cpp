/*
 * Follows a sound from its JSON description through the synthesised samples to the bytes of a WAV
 * file, with the envelope and note names tested apart. Read turns JSON into a description,
 * Synthesise turns that into samples, and EncodeWav puts a header before them. Sizes and levels
 * are checked against numbers that follow from the description.
 */
#include "tools/make/Synthesiser.hpp"
#include "tools/make/NoteName.hpp"
#include "tools/make/WavEncoder.hpp"

#include <gtest/gtest.h>

#include <cstring>

namespace Brambleton::Nookfinder::Make {
namespace {

// WAV numbers are stored low byte first: 44 AC 00 00 reads as 0xAC44, or 44100. The top byte is
// made unsigned before the shift, because a value of 0x80 or more would not fit a signed int.
std::uint32_t Read32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}
std::uint16_t Read16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// A fault in the description is recorded as a failure but does not stop the test; the caller goes
// on with a default description.
SoundDescription Read(const char* json) {
    auto sound = ReadSoundDescription(nlohmann::json::parse(json), "test.sound.json");
    EXPECT_TRUE(sound.ok()) << (sound.ok() ? "" : sound.error());
    return sound.ok() ? *sound : SoundDescription{};
}

const char* kChime = R"({"defaults": {"attack": 0.01, "decay": 0.2, "sustain": 0.3, "release": 0.1,
    "partials": [[1, 1], [2.76, 0.4, 0.1]]},
    "notes": [{"note": "C5", "duration": 0.4}, {"note": "G5", "start": 0.2, "duration": 0.4, "wave": "triangle",
               "vibrato": [6, 0.2], "glide": 2}, {"frequency": 100, "duration": 0.1, "wave": "noise", "lowpass": 800}]})";

TEST(MakeSynthesiser, WavHeaderDescribesSixteenBitMonoAt44100) {
    const auto samples = Synthesise(Read(kChime));
    const auto wav = EncodeWav(samples, kSampleRate);
    ASSERT_EQ(wav.size(), 44 + samples.size() * 2);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    // The size field leaves out itself and the four letters before it. The chime's 30870 samples
    // make 44 + 61740 = 61784 bytes, so it holds 61776.
    EXPECT_EQ(Read32(wav, 4), wav.size() - 8);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(Read16(wav, 20), 1); // PCM
    EXPECT_EQ(Read16(wav, 22), 1); // mono
    EXPECT_EQ(Read32(wav, 24), 44100u);
    EXPECT_EQ(Read32(wav, 28), 88200u);
    EXPECT_EQ(Read16(wav, 34), 16);
    EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
    EXPECT_EQ(Read32(wav, 40), samples.size() * 2);
}

TEST(MakeSynthesiser, LengthIsTheLastReleaseOrTheGivenLength) {
    // The G5 note ends last: 0.2 + 0.4 + 0.1 seconds.
    EXPECT_EQ(Synthesise(Read(kChime)).size(), 30870u);
    // Here the given length decides: 1.5 * 44100 = 66150.
    EXPECT_EQ(Synthesise(Read(R"({"length": 1.5, "notes": [{"note": "A4", "duration": 0.1}]})")).size(),
              66150u);
}

TEST(MakeSynthesiser, SameDescriptionGivesSameSamplesAndSoundsAtAll) {
    const auto first = Synthesise(Read(kChime));
    // The chime has a noise note, so equality also demands that the noise come out the same on
    // each call.
    EXPECT_EQ(first, Synthesise(Read(kChime)));
    const auto loudest = *std::max_element(first.begin(), first.end());
    EXPECT_GT(loudest, 8000);
    EXPECT_EQ(first.front(), 0); // the attack starts from silence
}

TEST(MakeSynthesiser, LoudMixesAreScaledNotClipped) {
    // Three loud copies of a tone scaled back to full range keep its shape: the same as one tone at full
    // range.
    const auto loud =
        Synthesise(Read(R"({"volume": 1, "defaults": {"duration": 0.2, "sustain": 1, "volume": 2},
        "notes": [{"note": "A4"}, {"note": "A4"}, {"note": "A4"}]})"));
    const auto single = Synthesise(Read(R"({"volume": 1, "defaults": {"duration": 0.2, "sustain": 1},
        "notes": [{"note": "A4"}]})"));
    ASSERT_EQ(loud.size(), single.size());
    for (std::size_t i = 0; i < loud.size(); ++i)
        ASSERT_NEAR(loud[i], single[i], 1) << "sample " << i;
}

TEST(MakeSynthesiser, EnvelopeRisesHoldsAndFades) {
    Note note;
    note.attack = 0.1;
    note.decay = 0.1;
    note.sustain = 0.5;
    note.duration = 0.5;
    note.release = 0.2;
    EXPECT_DOUBLE_EQ(EnvelopeAt(note, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(EnvelopeAt(note, 0.05), 0.5);
    EXPECT_DOUBLE_EQ(EnvelopeAt(note, 0.1), 1.0);
    EXPECT_DOUBLE_EQ(EnvelopeAt(note, 0.3), 0.5);
    // Halfway through the release, which runs from 0.5 to 0.7, the level is 0.5 * 0.5 * 0.5 =
    // 0.125 and not 0.25: the fade goes by the square of the time left, unlike the straight
    // attack.
    EXPECT_DOUBLE_EQ(EnvelopeAt(note, 0.6), 0.125);
    EXPECT_DOUBLE_EQ(EnvelopeAt(note, 0.7), 0.0);
}

TEST(MakeNoteName, NamesGiveEqualTemperedFrequencies) {
    // With A4 at 440, C5 lies three semitones up: 440 * 2^(3/12) = 523.251. The octave number
    // steps up at C, not at A.
    const std::pair<const char*, double> cases[] = {{"A4", 440.0},    {"C5", 523.251}, {"F#4", 369.994},
                                                    {"Bb3", 233.082}, {"C0", 16.352},  {"G9", 12543.854}};
    for (const auto& [name, frequency] : cases)
        EXPECT_NEAR(NoteFrequency(name).value_or(0), frequency, 0.001) << name;
    // Names are refused for a letter past G, a missing octave, a two-digit octave, lower case or
    // trailing text.
    for (const char* bad : {"H4", "C", "C#", "Cb10", "c4", "C4x", ""})
        EXPECT_FALSE(NoteFrequency(bad)) << bad;
}

TEST(MakeSynthesiser, FaultsAreNamedByFileAndPlace) {
    // Each message is matched as a substring, so a case may give just its telling part. A fault in
    // the defaults is reported there, not at the note that inherits it.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"notes": [{"duration": 1}]})", "test.sound.json: notes[0] needs \"note\" or \"frequency\""},
        {R"({"notes": [{"note": "C5", "duration": 1, "wave": "pulse"}]})", "notes[0].wave must be sine,"},
        {R"({"defaults": {"sustain": 2}, "notes": [{"note": "C5", "duration": 1}]})",
         "defaults.sustain must be from 0 to 1"},
        {R"({"notes": []})", "needs \"notes\" or \"sections\" that hold at least one note"},
    };
    for (const auto& [json, message] : cases) {
        auto result = ReadSoundDescription(nlohmann::json::parse(json), "test.sound.json");
        ASSERT_FALSE(result.ok()) << json;
        EXPECT_NE(result.error().find(message), std::string::npos) << result.error();
    }
}

} // namespace
} // namespace Brambleton::Nookfinder::Make
