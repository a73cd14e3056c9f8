/*
 * Encodes mono samples to Ogg Vorbis in memory. Start must succeed before Write, and Finish comes
 * last, once. Samples pass from libvorbis's analysis buffer through blocks and packets to Ogg
 * pages, whose bytes collect in one vector. Drain moves whatever is ready along that path after
 * each write.
 */
#include "tools/make/VorbisEncoder.hpp"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace Brambleton::Nookfinder::Make {

namespace {

constexpr int kSerialNumber = 0x4e6f6f6b; // "Nook"
constexpr std::size_t kChunk = 4096;

// Every libvorbis and libogg state of one encoding, cleared in reverse order of making.
class Encoder {
public:
    Encoder() {
        vorbis_info_init(&info_);
        vorbis_comment_init(&comment_);
    }
    ~Encoder() {
        // Start can fail before the stream, block and analysis states exist, so these are cleared
        // only once it has made them. The info and comment states exist from the constructor on.
        if (started_) {
            ogg_stream_clear(&stream_);
            vorbis_block_clear(&block_);
            vorbis_dsp_clear(&dsp_);
        }
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    // The libvorbis states own memory and point at one another, so a copy would free the same
    // memory twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    Engine::Result<void> Start(int sampleRate, float quality) {
        if (vorbis_encode_init_vbr(&info_, 1, sampleRate, quality) != 0)
            return Engine::Fail("libvorbis refuses mono at " + std::to_string(sampleRate) + " Hz, quality " +
                                std::to_string(quality));
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, kSerialNumber);
        started_ = true;
        ogg_packet identification, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &identification);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        // The headers stand on pages of their own, before any sound.
        ogg_page page;
        // Flush gives out a page even when it is not full, which pageout would hold back.
        while (ogg_stream_flush(&stream_, &page) != 0)
            Append(page);
        return {};
    }

    // The count must not be 0, because libvorbis takes that as the end of the stream. EncodeVorbis
    // keeps to this, since its loop runs only while samples remain.
    void Write(const std::int16_t* samples, std::size_t count) {
        float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
        for (std::size_t i = 0; i < count; ++i)
            buffer[0][i] = static_cast<float>(samples[i]) / 32768.0f;
        vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
        Drain();
    }

    std::vector<std::uint8_t> Finish() {
        // Zero samples mark the end, so that libvorbis releases its last blocks and flags the
        // final packet.
        vorbis_analysis_wrote(&dsp_, 0);
        Drain();
        // Moves the bytes out, so the encoder has nothing left to give afterwards.
        return std::move(bytes_);
    }

private:
    // A page only points into the stream's own memory, so its bytes are copied before the next
    // libogg call can reuse it.
    void Append(const ogg_page& page) {
        bytes_.insert(bytes_.end(), page.header, page.header + page.header_len);
        bytes_.insert(bytes_.end(), page.body, page.body + page.body_len);
    }

    void Drain() {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            // With no packet passed here, the block goes through the bitrate manager, and the
            // packets are fetched from there.
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
                ogg_stream_packetin(&stream_, &packet);
                // Once the last packet is in, pageout also hands out the part-filled last page.
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page) != 0)
                    Append(page);
            }
        }
    }

    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    bool started_ = false;
    std::vector<std::uint8_t> bytes_;
};

} // namespace

Engine::Result<std::vector<std::uint8_t>> EncodeVorbis(const std::vector<std::int16_t>& samples,
                                                       int sampleRate, float quality) {
    Encoder encoder;
    if (auto started = encoder.Start(sampleRate, quality); !started)
        return Engine::Fail(started.error());
    // 10000 samples go in as 4096, 4096 and 1808. With no samples at all, Finish still ends the
    // stream after its headers.
    for (std::size_t at = 0; at < samples.size(); at += kChunk)
        encoder.Write(samples.data() + at, std::min(kChunk, samples.size() - at));
    return encoder.Finish();
}

} // namespace Brambleton::Nookfinder::Make
