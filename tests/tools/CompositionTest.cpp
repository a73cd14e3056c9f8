// Music written as phrases and sections, looping sounds and their Ogg Vorbis files.

#include "tools/make/HalfRate.hpp"
#include "tools/make/Synthesiser.hpp"
#include "tools/make/VorbisEncoder.hpp"

#include "engine/audio/VorbisDecoder.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace Brambleton::Nookfinder::Make {
namespace {

// A description that is refused fails the test with the reader's own message, and an empty one is
// returned so that the caller can go on. EXPECT is used because ASSERT cannot stand in a function
// that returns a value. The file name is only a label; nothing is read from disk.
SoundDescription Read(const char* json) {
    auto sound = ReadSoundDescription(nlohmann::json::parse(json), "test.sound.json");
    EXPECT_TRUE(sound.ok()) << (sound.ok() ? "" : sound.error());
    return sound.ok() ? *sound : SoundDescription{};
}

// The signed distance between two frequencies: doubling gives 12, halving gives -12. Comparing on
// this scale makes the tolerance equally strict for low and high notes.
double Semitones(double from, double to) {
    return 12.0 * std::log2(to / from);
}

TEST(MakeComposition, SectionsPlayTheirPhrasesOneAfterAnotherMovedAndChangedAsTheySay) {
    const SoundDescription sound = Read(R"({"beat": 0.5,
        "defaults": {"release": 0.05},
        "instruments": {"flute": {"wave": "triangle", "volume": 0.5, "attack": 0.02}},
        "phrases": {"tune": {"instrument": "flute", "melody": "C5 E5:2 | - G4+C5", "gate": 0.5, "attack": 0.01},
                    "bass": {"melody": "C3:8", "wave": "sine"}},
        "sections": [{"play": ["tune"]},
                     {"transpose": 2, "with": {"volume": 0.25},
                      "play": [{"phrase": "tune", "transpose": 12, "with": {"wave": "sine"}}, "bass"]}]})");
    // The tune lasts 5 beats, the bass 8: the second section is as long as its longest phrase.
    EXPECT_DOUBLE_EQ(sound.length, 2.5 + 4.0);
    // Four notes from the tune, the chord counting as two, then the same four again and one from
    // the bass.
    ASSERT_EQ(sound.notes.size(), 9u);
    // Worked from the JSON with half a second to a beat. The gate of 0.5 halves what sounds: E5:2
    // takes 1 s and sounds for 0.5 s. The phrase's attack of 0.01 wins over the instrument's 0.02,
    // and the section's volume of 0.25 over the instrument's 0.5. Transpositions add up, 2 + 12 =
    // 14, so E5 lands on 4 + 14 = 18. The bass moves by the section's 2 only, from -24 to -22, and
    // without a gate it sounds for 3.6 s of its 4.
    const struct {
        double start, duration, semitonesFromC5;
        Waveform wave;
        double volume, attack;
    } expected[] = {
        {0.0, 0.25, 0, Waveform::Triangle, 0.5, 0.01},  {0.5, 0.5, 4, Waveform::Triangle, 0.5, 0.01},
        {2.0, 0.25, -5, Waveform::Triangle, 0.5, 0.01}, {2.0, 0.25, 0, Waveform::Triangle, 0.5, 0.01},
        {2.5, 0.25, 14, Waveform::Sine, 0.25, 0.01},    {3.0, 0.5, 18, Waveform::Sine, 0.25, 0.01},
        {4.5, 0.25, 9, Waveform::Sine, 0.25, 0.01},     {4.5, 0.25, 14, Waveform::Sine, 0.25, 0.01},
        {2.5, 3.6, -22, Waveform::Sine, 0.25, 0.005}};
    const double c5 = 523.2511;
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const Note& note = sound.notes[i];
        EXPECT_NEAR(note.start, expected[i].start, 1e-9);
        EXPECT_NEAR(note.duration, expected[i].duration, 1e-9);
        EXPECT_NEAR(Semitones(c5, note.frequency), expected[i].semitonesFromC5, 1e-3);
        EXPECT_EQ(note.wave, expected[i].wave);
        EXPECT_DOUBLE_EQ(note.volume, expected[i].volume);
        EXPECT_DOUBLE_EQ(note.attack, expected[i].attack);
        EXPECT_DOUBLE_EQ(note.release, 0.05);
    }
}

TEST(MakeComposition, ALoopingSoundHearsWhatSoundsPastItsEndFromItsStart) {
    // The note runs from 0.9 s to 1.2 s in a sound 1 s long, so 0.2 s of it lies past the end. The
    // %s lets both sounds differ in nothing but "loop".
    const char* tail = R"({"loop": %s, "length": 1, "notes": [{"note": "A4", "start": 0.9, "duration": 0.3,
        "sustain": 1, "attack": 0.01, "release": 0.01}]})";
    char looping[256], once[256];
    std::snprintf(looping, sizeof looping, tail, "true");
    std::snprintf(once, sizeof once, tail, "false");
    const auto round = Synthesise(Read(looping));
    const auto plain = Synthesise(Read(once));
    // The spill must not lengthen either sound: 1 s stays 44100 samples.
    ASSERT_EQ(round.size(), 44100u);
    ASSERT_EQ(plain.size(), 44100u);
    // The highest absolute sample from one time up to, but not including, another, both in
    // seconds.
    auto loudest = [](const std::vector<std::int16_t>& samples, double from, double to) {
        int peak = 0;
        for (auto i = static_cast<std::size_t>(from * 44100); i < static_cast<std::size_t>(to * 44100); ++i)
            peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        return peak;
    };
    EXPECT_GT(loudest(round, 0.0, 0.2), 10000) << "the note goes on at the start";
    // Nothing else is written in the first 0.2 s, so without the loop it must be exact silence.
    EXPECT_EQ(loudest(plain, 0.0, 0.2), 0) << "a sound that does not loop cuts it";
    // No seam: the last sample leads into the first as any two neighbours do.
    EXPECT_LT(std::abs(round.back() - round.front()), 2000);
}

TEST(MakeComposition, OggVorbisKeepsEverySampleOfTheLoop) {
    // The tune lasts 7 beats of 0.25 s and is played twice, the second time 5 semitones higher,
    // which makes 3.5 s.
    const auto samples = Synthesise(Read(R"({"loop": true, "beat": 0.25,
        "phrases": {"tune": {"melody": "C5 E5 G5 C6 G5 E5:2", "wave": "triangle", "sustain": 0.6}},
        "sections": [{"play": ["tune"]}, {"transpose": 5, "play": ["tune"]}]})"));
    const auto encoded = EncodeVorbis(samples, kSampleRate, 0.1f);
    ASSERT_TRUE(encoded.ok()) << encoded.error();
    // Two bytes a sample is the size of the plain 16-bit data, so the limit is a fifth of it.
    EXPECT_LT(encoded->size(), samples.size() * 2 / 5) << "much smaller than the WAV";
    EXPECT_EQ(*EncodeVorbis(samples, kSampleRate, 0.1f), *encoded) << "the same samples, the same bytes";

    const auto decoded = Engine::DecodeVorbis(*encoded);
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    EXPECT_EQ(decoded->channels, 1);
    EXPECT_EQ(decoded->frequency, kSampleRate);
    // Even a few samples too many or too few would be heard as a gap or a jump each time the loop
    // comes round.
    ASSERT_EQ(decoded->samples.size(), samples.size()) << "a loop of exactly its own length";
    // Vorbis is lossy, so the samples cannot be compared for equality. The energy of the
    // differences is set against the energy of the sound instead. As samples are paired by index,
    // a decoded sound that is shifted in time fails as well.
    double error = 0, signal = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double difference = decoded->samples[i] - samples[i];
        error += difference * difference;
        signal += static_cast<double>(samples[i]) * samples[i];
    }
    EXPECT_LT(error / signal, 0.01) << "the decoded sound is the one made";
}

TEST(MakeComposition, HalvingTheRateKeepsWhatSoundsBelowTenKilohertzAndDropsWhatLiesAbove) {
    // One second of a sine. A whole number of hertz fits a whole number of cycles, so the tone
    // also loops without a jump.
    auto tone = [](double hertz) {
        std::vector<std::int16_t> samples(44100);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<std::int16_t>(
                std::lround(16000 * std::sin(2 * 3.14159265358979 * hertz * i / 44100)));
        return samples;
    };
    // The root mean square, which for these sines hardly depends on where in the cycle the samples
    // fall, as a peak would.
    auto loudness = [](const std::vector<std::int16_t>& samples) {
        double sum = 0;
        for (const std::int16_t sample : samples)
            sum += static_cast<double>(sample) * sample;
        return std::sqrt(sum / static_cast<double>(samples.size()));
    };
    const auto low = tone(1000);
    const auto kept = HalveRate(low, true);
    ASSERT_EQ(kept.size(), 22050u);
    EXPECT_NEAR(loudness(kept) / loudness(low), 1.0, 0.01);
    // Round its loop: the last sample leads into the first as neighbours do (1 kHz at 22050 Hz steps up to
    // 16000 * 2 pi / 22.05, about 4600).
    EXPECT_LT(std::abs(kept.back() - kept.front()), 4700);
    // The new rate can hold nothing above 11025 Hz. Without filtering, 15 kHz would fold down to
    // 22050 - 15000 = 7050 Hz and be plainly heard, so nearly all of it has to be gone before
    // samples are dropped.
    EXPECT_LT(loudness(HalveRate(tone(15000), false)) / loudness(tone(15000)), 0.01) << "no alias of 15 kHz";
}

TEST(MakeComposition, FaultsAreNamedByFileAndPlace) {
    // Each text is well-formed JSON, so the fault is left for ReadSoundDescription to find and not
    // for the parser. The second string is the part of the message that names the place or the
    // rule broken.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"phrases": {"a": {"melody": "C5"}}, "sections": [{"play": ["b"]}]})",
         "sections[0].play[0] names no phrase of \"phrases\""},
        {R"({"phrases": {"a": {"melody": "C5 H5:2"}}, "sections": [{"play": ["a"]}]})",
         "phrases.a.melody has \"H5:2\": \"H5\" is no note name"},
        {R"({"phrases": {"a": {"melody": "C5:0"}}, "sections": [{"play": ["a"]}]})",
         "has \"C5:0\": the beats after ':' must be a number above 0"},
        {R"({"phrases": {"a": {"melody": "C5", "instrument": "harp"}}, "sections": [{"play": ["a"]}]})",
         "phrases.a.instrument names no instrument"},
        {R"({"phrases": {"a": {"melody": "C5", "start": 1}}, "sections": [{"play": ["a"]}]})",
         "phrases.a has an unknown member \"start\""},
        {R"({"phrases": {"a": {"melody": "C5"}}})", "has \"phrases\" but no \"sections\""},
        {R"({"loop": true, "notes": [{"note": "C5", "duration": 1}]})", "loops, so it needs \"length\""},
        {R"({"format": "mp3", "notes": [{"note": "C5", "duration": 1}]})",
         "format must be \"wav\" or \"ogg\""},
    };
    for (const auto& [json, message] : cases) {
        auto result = ReadSoundDescription(nlohmann::json::parse(json), "test.sound.json");
        ASSERT_FALSE(result.ok()) << json;
        // Only a part of the message is looked for, so the words around it may change without
        // breaking the test.
        EXPECT_NE(result.error().find(message), std::string::npos) << result.error();
    }
}

} // namespace
} // namespace Brambleton::Nookfinder::Make
