/*
 * Loads sounds through the asset system and checks the decoded clip, or the error text when a file
 * is damaged. Each test writes the bytes of a WAV or Ogg file into a temporary content folder,
 * then asks the harness's runtime for it by its path relative to that folder. The sounds are
 * generated sine tones, so the expected sample count, length and values follow from the tone's own
 * parameters. Damaged input is made by cutting or patching the bytes of a good file.
 */
#include "engine/audio/AudioClip.hpp"

#include "engine/audio/OggEncoder.hpp"
#include "engine/audio/SoundFixtures.hpp"
#include "engine/runtime/Harness.hpp"
#include "support/TempContent.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using Engine::AudioClip;
using ::testing::HasSubstr;

namespace {

class AudioClipTest : public ::testing::Test {
protected:
    // Gives null when the load fails and also when the asset is not an AudioClip; the second case
    // records no failure here, so callers assert on the pointer before using it. EXPECT is used
    // because ASSERT cannot return from a function that has a result.
    AudioClip* LoadClip(const std::string& path) {
        Engine::Result<Engine::Object*> loaded = harness.runtime().assets().Load(path);
        EXPECT_TRUE(loaded) << (loaded ? "" : loaded.error());
        return loaded ? dynamic_cast<AudioClip*>(*loaded) : nullptr;
    }
    // A load that unexpectedly succeeds gives an empty string, so the caller's substring checks
    // fail as well.
    std::string LoadError(const std::string& path) {
        Engine::Result<Engine::Object*> loaded = harness.runtime().assets().Load(path);
        EXPECT_FALSE(loaded);
        return loaded ? "" : loaded.error();
    }

    // Declared before the harness, which takes this folder's path when it is constructed; members
    // are also destroyed in reverse, so the harness goes first.
    TestSupport::TempContent content;
    Engine::Harness harness{{.content = content.root()}};
};

struct WavCase {
    int bits;
    int channels;
    int frequency;
};

// WithParamInterface adds only the parameter: AudioClipTest already derives from testing::Test,
// and TestWithParam would bring in a second Test base.
class WavDecodeTest : public AudioClipTest, public ::testing::WithParamInterface<WavCase> {};

TEST_P(WavDecodeTest, DecodesToSixteenBitPcmWithItsLength) {
    const WavCase wav = GetParam();
    const Engine::PcmData tone = EngineTests::SineTone(440.0f, 0.5f, wav.channels, wav.frequency);
    content.Write("Sounds/Tone.wav", EngineTests::WavBytes(tone, wav.bits));

    const AudioClip* clip = LoadClip("Sounds/Tone.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Tone");
    EXPECT_EQ(clip->channels(), wav.channels);
    EXPECT_EQ(clip->frequency(), wav.frequency);
    // samples() counts per channel, while data() holds the values of both channels: half a second
    // of stereo at 22050 Hz is 11025 samples but 22050 values.
    EXPECT_EQ(clip->samples(), wav.frequency / 2);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    ASSERT_EQ(clip->data().size(), tone.samples.size());
    // 8-bit files keep only the high byte of each sample.
    const int tolerance = wav.bits == 8 ? 256 : 0;
    // The step is odd, so in a stereo clip the checked values alternate between the two channels.
    for (std::size_t index = 0; index < tone.samples.size(); index += 97) {
        EXPECT_NEAR(clip->data()[index], tone.samples[index], tolerance) << "sample " << index;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, WavDecodeTest,
                         ::testing::Values(WavCase{16, 1, 44100}, WavCase{16, 2, 22050}, WavCase{8, 1, 8000},
                                           WavCase{8, 2, 16000}),
                         [](const ::testing::TestParamInfo<WavCase>& info) {
                             // Test names must be unique and made of letters, digits or
                             // underscores: {16, 1, 44100} becomes "16bitMono44100".
                             const WavCase& wav = info.param;
                             return std::to_string(wav.bits) + "bit" +
                                    (wav.channels == 1 ? "Mono" : "Stereo") + std::to_string(wav.frequency);
                         });

TEST_F(AudioClipTest, SkipsUnknownChunksAndTheirPadding) {
    // The chunk goes in at 36, after the 12-byte RIFF header and the 24-byte format chunk. Its
    // length is passed as 12 because the literal contains NUL bytes, which would otherwise end it
    // early. The chunk states 3 bytes, so a reader that ignores the pad byte would look for the
    // data chunk one byte too soon.
    std::string bytes = EngineTests::WavBytes(EngineTests::SineTone(440.0f, 0.25f), 16);
    // An odd-sized "LIST" chunk between the format and the data, padded to an even length.
    bytes.insert(36, std::string("LIST\x03\0\0\0abc\0", 12));
    content.Write("Sounds/Tagged.wav", bytes);
    const AudioClip* clip = LoadClip("Sounds/Tagged.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length(), 0.25f);
}

TEST_F(AudioClipTest, ATruncatedWavKeepsTheSamplesThatAreThereWithAWarning) {
    const std::string good = EngineTests::WavBytes(EngineTests::SineTone(440.0f, 0.5f, 1, 8000), 16);
    // The full tone has 4000 two-byte samples, 8000 bytes. Taking 2001 away leaves 5999: 2999
    // whole samples and one odd byte, which must be dropped.
    content.Write("Sounds/Cut.wav", good.substr(0, good.size() - 2001)); // 1000.5 samples short
    // Created before the load, since the warning is logged while the file is read.
    Engine::LogCapture logs;
    const AudioClip* clip = LoadClip("Sounds/Cut.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples(), 4000 - 1001);
    EXPECT_TRUE(logs.Contains(Engine::LogLevel::Warning, "The sound Sounds/Cut.wav is truncated"));
}

TEST_F(AudioClipTest, DamagedFilesFailWithTheFileNameAndTheReason) {
    // The patches and cuts below rely on the plain 44-byte header: the format tag is at 20 and the
    // bits per sample at 34, both little-endian, so changing the low byte is enough. A cut at 30
    // ends inside the format chunk; one at 36 ends just after it, before the data chunk.
    const std::string good = EngineTests::WavBytes(EngineTests::SineTone(440.0f, 0.1f), 16);
    std::string compressed = good;
    compressed[20] = 2; // ADPCM format tag
    std::string deep = good;
    deep[34] = 24; // 24-bit samples
    const struct {
        std::string name;
        std::string bytes;
        std::string reason;
    } cases[] = {
        {"Text.wav", "hello, not a sound", "not a RIFF/WAVE file"},
        {"TruncatedFormat.wav", good.substr(0, 30), "truncated"},
        {"NoData.wav", good.substr(0, 36), "no data chunk"},
        {"Compressed.wav", compressed, "only uncompressed PCM"},
        {"Deep.wav", deep, "8- and 16-bit"},
        {"Garbage.ogg", "OggS and then nothing useful at all", "cannot decode the sound Sounds/Garbage.ogg"},
        // No bytes at all: nothing to copy from (found by the package fuzzer, under the sanitizers).
        {"Empty.ogg", "", "cannot decode the sound Sounds/Empty.ogg"},
    };
    for (const auto& damaged : cases) {
        content.Write("Sounds/" + damaged.name, damaged.bytes);
        const std::string error = LoadError("Sounds/" + damaged.name);
        EXPECT_THAT(error, HasSubstr("Sounds/" + damaged.name));
        EXPECT_THAT(error, HasSubstr(damaged.reason));
    }
    // Nothing was written under this name, so this is the error for an absent file.
    EXPECT_THAT(LoadError("Sounds/Missing.wav"), HasSubstr("Sounds/Missing.wav"));
}

TEST_F(AudioClipTest, DecodesOggVorbis) {
    const Engine::PcmData tone = EngineTests::SineTone(440.0f, 0.75f, 2, 22050);
    const std::optional<std::string> encoded = EngineTests::EncodeOggVorbis(tone);
    if (!encoded) {
        GTEST_SKIP() << "libvorbisenc.so.2 is not installed, so no Ogg file can be made to decode";
    }
    content.Write("Sounds/Tone.ogg", *encoded);

    const AudioClip* clip = LoadClip("Sounds/Tone.ogg");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->samples(), static_cast<int>(tone.samples.size() / 2));
    EXPECT_NEAR(clip->length(), 0.75f, 1e-4f);
    // Lossy, but the tone is still there: compare the loudness of the middle of the clip.
    double decodedEnergy = 0.0;
    double originalEnergy = 0.0;
    // Only the middle half is summed, away from the clip's ends. Sums of squares are compared
    // because a lossy codec does not give back each sample exactly.
    for (std::size_t index = tone.samples.size() / 4; index < tone.samples.size() * 3 / 4; ++index) {
        decodedEnergy += static_cast<double>(clip->data()[index]) * clip->data()[index];
        originalEnergy += static_cast<double>(tone.samples[index]) * tone.samples[index];
    }
    EXPECT_NEAR(decodedEnergy / originalEnergy, 1.0, 0.1);
}

} // namespace
