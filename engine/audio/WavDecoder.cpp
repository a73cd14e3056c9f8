/*
 * Walks the chunks of a RIFF/WAVE file in order, remembers the format chunk and converts the first
 * data chunk to signed 16-bit samples. Each chunk's stated size is checked against the bytes that
 * remain before its body is read. The format has to come before the data, and chunks of other
 * kinds are skipped.
 */
#include "engine/audio/WavDecoder.hpp"

#include <optional>
#include <string>

namespace Engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Does no bounds check, so the caller must know that two bytes exist at this offset. Bytes 44 AC
// in hex give AC44, which is 44100.
std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(ReadU16(bytes, at)) |
           (static_cast<std::uint32_t>(ReadU16(bytes, at + 2)) << 16);
}

// The array length of 5 is four letters and the closing null, so a tag of another length does not
// compile.
bool TagIs(std::span<const std::uint8_t> bytes, std::size_t at, const char (&tag)[5]) {
    return bytes[at] == tag[0] && bytes[at + 1] == tag[1] && bytes[at + 2] == tag[2] &&
           bytes[at + 3] == tag[3];
}

struct Format {
    int channels = 0;
    int frequency = 0;
    int bits = 0;
};

Result<Format> ReadFormat(std::span<const std::uint8_t> chunk) {
    // The last field read, the bit depth, sits at bytes 14 and 15.
    if (chunk.size() < 16) {
        return Fail("the format chunk is too short");
    }
    std::uint16_t tag = ReadU16(chunk, 0);
    // The extensible form keeps the real format tag at bytes 24 and 25, hence the 26. A shorter
    // chunk keeps the extensible tag and is refused below.
    if (tag == kFormatExtensible && chunk.size() >= 26) {
        tag = ReadU16(chunk, 24); // first two bytes of the sub-format GUID
    }
    if (tag != kFormatPcm) {
        return Fail("only uncompressed PCM is supported (format tag " + std::to_string(tag) + ")");
    }
    const Format format{ReadU16(chunk, 2), static_cast<int>(ReadU32(chunk, 4)), ReadU16(chunk, 14)};
    if (format.channels != 1 && format.channels != 2) {
        return Fail("only mono and stereo are supported (" + std::to_string(format.channels) + " channels)");
    }
    if (format.bits != 8 && format.bits != 16) {
        return Fail("only 8- and 16-bit samples are supported (" + std::to_string(format.bits) + " bits)");
    }
    // Rates above 2147483647 become negative in the cast to int and are refused here as well.
    if (format.frequency <= 0) {
        return Fail("the sample rate is 0");
    }
    return format;
}

// 8-bit WAV samples are unsigned around 128; 16-bit ones are signed little-endian.
PcmData Convert(const Format& format, std::span<const std::uint8_t> data) {
    PcmData pcm{{}, format.channels, format.frequency};
    const std::size_t bytesPerSample = static_cast<std::size_t>(format.bits / 8);
    const std::size_t frameBytes = bytesPerSample * static_cast<std::size_t>(format.channels);
    // Dividing first drops an incomplete last frame: 10 bytes of 16-bit stereo hold 2 frames of 4
    // bytes, so 4 samples, and 2 bytes are left over. ReadFormat has limited bits and channels, so
    // the divisor is not zero.
    const std::size_t count = data.size() / frameBytes * static_cast<std::size_t>(format.channels);
    pcm.samples.resize(count);
    for (std::size_t index = 0; index < count; ++index) {
        // For 8-bit data, 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
        pcm.samples[index] = bytesPerSample == 1 ? static_cast<std::int16_t>((data[index] - 128) * 256)
                                                 : static_cast<std::int16_t>(ReadU16(data, index * 2));
    }
    return pcm;
}

} // namespace

Result<PcmData> DecodeWav(std::span<const std::uint8_t> bytes) {
    // The total size stated at offset 4 is not looked at; the real byte count sets the limits.
    if (bytes.size() < 12 || !TagIs(bytes, 0, "RIFF") || !TagIs(bytes, 8, "WAVE")) {
        return Fail("not a RIFF/WAVE file");
    }
    std::optional<Format> format;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::size_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Compared by subtraction, which cannot wrap because the loop condition keeps the body
        // start within the file.
        if (size > bytes.size() - body) {
            // A copy cut short mostly loses the end of its samples: keep those that are there.
            if (format && TagIs(bytes, at, "data")) {
                // If 1000 bytes are stated and 600 remain, 16-bit mono yields 300 samples marked
                // as truncated.
                PcmData pcm = Convert(*format, bytes.subspan(body));
                pcm.truncated = true;
                return pcm;
            }
            return Fail("the file is truncated (a chunk runs past its end)");
        }
        const std::span<const std::uint8_t> chunk = bytes.subspan(body, size);
        if (TagIs(bytes, at, "fmt ")) {
            Result<Format> read = ReadFormat(chunk);
            if (!read) {
                return Fail(read.error());
            }
            format = *read;
        } else if (TagIs(bytes, at, "data")) {
            if (!format) {
                return Fail("the data chunk comes before the format chunk");
            }
            // Returns at once, so chunks after the samples are not read and cannot cause an error.
            return Convert(*format, chunk);
        }
        // A chunk at 12 with size 5 has its body at 20, so the next one starts at 26 instead of
        // 25.
        at = body + size + (size & 1); // chunks are padded to an even length
    }
    return Fail(format ? "there is no data chunk" : "there is no format chunk");
}

} // namespace Engine
