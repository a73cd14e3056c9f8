#include "engine/audio/VorbisDecoder.hpp"

#define OV_EXCLUDE_STATIC_CALLBACKS // unused stdio callbacks defined in the header
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace Engine {
namespace {

// The whole file is in memory; vorbisfile reads it through these callbacks.
struct MemoryStream {
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};

std::size_t ReadMemory(void* into, std::size_t size, std::size_t count, void* source) {
    auto& stream = *static_cast<MemoryStream*>(source);
    const std::size_t wanted = size * count;
    const std::size_t available = std::min(wanted, stream.bytes.size() - stream.position);
    if (available == 0) {
        return 0; // an empty file has no bytes to copy from (its data is null)
    }
    std::memcpy(into, stream.bytes.data() + stream.position, available);
    stream.position += available;
    return size == 0 ? 0 : available / size;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto& stream = *static_cast<MemoryStream*>(source);
    const auto size = static_cast<ogg_int64_t>(stream.bytes.size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) {
        base = static_cast<ogg_int64_t>(stream.position);
    } else if (whence == SEEK_END) {
        base = size;
    }
    const ogg_int64_t target = base + offset;
    // The position just past the last byte is allowed, since vorbisfile seeks to the end and asks
    // for the position to learn the length. A refused seek leaves the position as it was.
    if (target < 0 || target > size) {
        return -1;
    }
    stream.position = static_cast<std::size_t>(target);
    return 0;
}

long TellMemory(void* source) {
    return static_cast<long>(static_cast<MemoryStream*>(source)->position);
}

// Closes the decoder however decoding ends.
struct OpenFile {
    OggVorbis_File file{};
    ~OpenFile() { ov_clear(&file); }
};

std::string ReasonOf(long code) {
    switch (code) {
    case OV_ENOTVORBIS:
        return "not an Ogg Vorbis file";
    case OV_EBADHEADER:
        return "the Vorbis header is damaged";
    case OV_EVERSION:
        return "unsupported Vorbis version";
    case OV_HOLE:
        return "the stream has a gap (damaged or truncated data)";
    case OV_EBADLINK:
        return "the stream is damaged";
    default:
        return "cannot decode the stream (error " + std::to_string(code) + ")";
    }
}

} // namespace

Result<PcmData> DecodeVorbis(std::span<const std::uint8_t> bytes) {
    MemoryStream stream{bytes};
    // The null entry is the close callback; the bytes belong to the caller, so there is nothing to
    // close.
    const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    // Declared after the stream it reads from, so it is destroyed first.
    OpenFile open;
    if (const int opened = ov_open_callbacks(&stream, &open.file, nullptr, 0, callbacks); opened != 0) {
        open.file = {}; // ov_open_callbacks leaves nothing to clear when it fails
        return Fail(ReasonOf(opened));
    }
    const vorbis_info* info = ov_info(&open.file, -1);
    if (info == nullptr || (info->channels != 1 && info->channels != 2)) {
        return Fail("only mono and stereo are supported");
    }
    PcmData pcm{{}, info->channels, static_cast<int>(info->rate)};
    // The stated length is only a hint: a damaged stream can state any, so it is held to what the bytes
    // could hold at a generous compression ratio.
    const std::size_t mostSamples = bytes.size() * 64;
    // A negative total means the length is unknown, and the vector then just grows as needed. For
    // 1000 input bytes at most 64000 samples are reserved.
    if (const ogg_int64_t frames = ov_pcm_total(&open.file, -1); frames > 0) {
        pcm.samples.reserve(
            std::min(static_cast<std::size_t>(frames) * static_cast<std::size_t>(pcm.channels), mostSamples));
    }
    char chunk[16384];
    int section = 0;
    for (;;) {
        // The arguments ask for little-endian, 2-byte, signed samples, which matches PcmData on a
        // little-endian machine. The result is a byte count and is often less than the chunk size.
        const long read = ov_read(&open.file, chunk, sizeof chunk, 0, 2, 1, &section);
        if (read == 0) {
            break;
        }
        if (read < 0) {
            // Vorbisfile could read on after a gap, but here a gap fails the whole decode.
            return Fail(ReasonOf(read));
        }
        const vorbis_info* part = ov_info(&open.file, section);
        // An Ogg file may chain several streams with different formats, while PcmData holds one
        // channel count and one rate for all samples.
        if (part == nullptr || part->channels != pcm.channels || part->rate != info->rate) {
            return Fail("the channel count or sample rate changes inside the stream");
        }
        const std::size_t at = pcm.samples.size();
        // 4096 bytes add 2048 samples. The resize may move the storage, so data() is taken only
        // afterwards.
        pcm.samples.resize(at + static_cast<std::size_t>(read) / 2);
        std::memcpy(pcm.samples.data() + at, chunk, static_cast<std::size_t>(read) / 2 * 2);
    }
    return pcm;
}

} // namespace Engine
