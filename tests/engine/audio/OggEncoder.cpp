/*
 * Turns PCM samples into an Ogg Vorbis file in memory, using an encoder library that is looked up
 * at run time. VorbisApi opens the library and collects the functions, and Encoder drives them:
 * samples become blocks, blocks become packets, packets fill pages, and the pages are appended to
 * one string. The function table has to outlive the encoder, which calls through it even while
 * being destroyed. If the library or one of the functions is absent, the caller gets no value
 * instead of a file.
 */
#include "engine/audio/OggEncoder.hpp"

#include <vorbis/vorbisenc.h>

#include <dlfcn.h>

#include <algorithm>

namespace EngineTests {
namespace {

// The encoder's entry points, looked up in libvorbisenc and the libraries it brings in (libvorbis, libogg).
struct VorbisApi {
    // This and the flag below must stay ahead of the function pointers: members are initialised in
    // order of declaration, and every Find reads both.
    void* library = nullptr;
    bool complete = true;

    // One missing symbol clears the flag for good, so a single check afterwards covers the whole
    // table. With no library each lookup gives null.
    template <typename Function>
    Function Find(const char* name) {
        void* found = library != nullptr ? dlsym(library, name) : nullptr;
        complete = complete && found != nullptr;
        return reinterpret_cast<Function>(found);
    }

// Declares a member with the function's own name and takes its type from the header. The leading
// :: picks the global declaration over the member, and decltype does not evaluate it, so nothing
// has to be linked.
#define NF_VORBIS_FUNCTION(name) decltype(&::name) name = Find<decltype(&::name)>(#name)
    VorbisApi() : library(dlopen("libvorbisenc.so.2", RTLD_NOW | RTLD_LOCAL)) {}
    NF_VORBIS_FUNCTION(vorbis_info_init);
    NF_VORBIS_FUNCTION(vorbis_info_clear);
    NF_VORBIS_FUNCTION(vorbis_encode_init_vbr);
    NF_VORBIS_FUNCTION(vorbis_comment_init);
    NF_VORBIS_FUNCTION(vorbis_comment_clear);
    NF_VORBIS_FUNCTION(vorbis_analysis_init);
    NF_VORBIS_FUNCTION(vorbis_block_init);
    NF_VORBIS_FUNCTION(vorbis_block_clear);
    NF_VORBIS_FUNCTION(vorbis_dsp_clear);
    NF_VORBIS_FUNCTION(vorbis_analysis_headerout);
    NF_VORBIS_FUNCTION(vorbis_analysis_buffer);
    NF_VORBIS_FUNCTION(vorbis_analysis_wrote);
    NF_VORBIS_FUNCTION(vorbis_analysis_blockout);
    NF_VORBIS_FUNCTION(vorbis_analysis);
    NF_VORBIS_FUNCTION(vorbis_bitrate_addblock);
    NF_VORBIS_FUNCTION(vorbis_bitrate_flushpacket);
    NF_VORBIS_FUNCTION(ogg_stream_init);
    NF_VORBIS_FUNCTION(ogg_stream_clear);
    NF_VORBIS_FUNCTION(ogg_stream_packetin);
    NF_VORBIS_FUNCTION(ogg_stream_pageout);
    NF_VORBIS_FUNCTION(ogg_stream_flush);
#undef NF_VORBIS_FUNCTION

    ~VorbisApi() {
        if (library != nullptr) {
            dlclose(library);
        }
    }
};

// The library structures point at one another, dsp_ at info_ and block_ at dsp_, so an Encoder
// must not be copied or moved once built.
class Encoder {
public:
    // Each step builds on the ones before it: the encoder settings go into info_, the analysis
    // state starts from info_, and the block belongs to that state.
    Encoder(VorbisApi& api, const Engine::PcmData& pcm) : api_(api) {
        api_.vorbis_info_init(&info_);
        api_.vorbis_encode_init_vbr(&info_, pcm.channels, pcm.frequency, 0.5f);
        api_.vorbis_comment_init(&comment_);
        api_.vorbis_analysis_init(&dsp_, &info_);
        api_.vorbis_block_init(&dsp_, &block_);
        // The serial number tells apart streams that share a file. There is one here, so its value
        // does not matter.
        api_.ogg_stream_init(&stream_, 1);
    }
    // Releases in the reverse order of construction, with info_ last because the analysis state
    // refers to it.
    ~Encoder() {
        api_.ogg_stream_clear(&stream_);
        api_.vorbis_block_clear(&block_);
        api_.vorbis_dsp_clear(&dsp_);
        api_.vorbis_comment_clear(&comment_);
        api_.vorbis_info_clear(&info_);
    }

    // Runs once per Encoder, as it ends the stream. The samples must have the channel count and
    // frequency given to the constructor.
    std::string Encode(const Engine::PcmData& pcm) {
        ogg_packet headers[3];
        api_.vorbis_analysis_headerout(&dsp_, &comment_, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) {
            api_.ogg_stream_packetin(&stream_, &header);
        }
        // Flushing forces the three headers out even if their page is not full, so that audio
        // begins on a fresh page, as Vorbis in Ogg requires.
        while (api_.ogg_stream_flush(&stream_, &page_) != 0) {
            WritePage();
        }
        const std::size_t frames = pcm.samples.size() / static_cast<std::size_t>(pcm.channels);
        for (std::size_t start = 0; start < frames; start += 1024) {
            // The last block is whatever remains: 2500 frames go in as 1024, 1024 and 452.
            const std::size_t count = std::min<std::size_t>(1024, frames - start);
            float** planes = api_.vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
            for (std::size_t frame = 0; frame < count; ++frame) {
                for (int channel = 0; channel < pcm.channels; ++channel) {
                    // The input is interleaved while the encoder wants one array per channel: in
                    // stereo, frame 3 of the right channel is value 7. Dividing by 32768 maps the
                    // samples to the range from -1 to just under 1.
                    const std::size_t at = (start + frame) * static_cast<std::size_t>(pcm.channels) + channel;
                    planes[channel][frame] = pcm.samples[at] / 32768.0f;
                }
            }
            api_.vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
            Drain();
        }
        // Zero frames mark the end of the stream. The encoder then releases what it held back, and
        // the last page comes out though it is not full.
        api_.vorbis_analysis_wrote(&dsp_, 0);
        Drain();
        return bytes_;
    }

private:
    // One write may complete no block or several, so each level loops until it has nothing more to
    // give. Packets are taken from the bitrate manager, which is why vorbis_analysis gets no
    // packet of its own.
    void Drain() {
        while (api_.vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            api_.vorbis_analysis(&block_, nullptr);
            api_.vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (api_.vorbis_bitrate_flushpacket(&dsp_, &packet) != 0) {
                api_.ogg_stream_packetin(&stream_, &packet);
                while (api_.ogg_stream_pageout(&stream_, &page_) != 0) {
                    WritePage();
                }
            }
        }
    }

    // The page points into memory owned by the stream, so its bytes are copied before the next
    // call on that stream.
    void WritePage() {
        bytes_.append(reinterpret_cast<const char*>(page_.header),
                      static_cast<std::size_t>(page_.header_len));
        bytes_.append(reinterpret_cast<const char*>(page_.body), static_cast<std::size_t>(page_.body_len));
    }

    VorbisApi& api_;
    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    ogg_page page_{};
    std::string bytes_;
};

} // namespace

std::optional<std::string> EncodeOggVorbis(const Engine::PcmData& pcm) {
    // Declared before the encoder and so destroyed after it, which keeps the library open for the
    // encoder's clean-up calls.
    VorbisApi api;
    if (api.library == nullptr || !api.complete) {
        return std::nullopt;
    }
    Encoder encoder(api, pcm);
    return encoder.Encode(pcm);
}

} // namespace EngineTests
