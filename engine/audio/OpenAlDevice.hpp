#pragma once
// The OpenAL Soft side of the audio system: one device and context, a fixed set of sources made once, and
// one buffer per clip made on its first play. Either the default output device or a loopback device
// whose mix the caller renders itself (tests, captures).

#include "engine/audio/OpenAlLoopback.hpp"
#include "engine/core/Result.hpp"

#include <AL/alc.h>

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace Engine {

class AudioClip;

class OpenAlDevice {
public:
    enum class Kind { Speakers, Loopback };
    static constexpr int kLoopbackFrequency = 44100;

    static Result<std::unique_ptr<OpenAlDevice>> Open(Kind kind, int sourceCount);
    ~OpenAlDevice();
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    Kind kind() const { return kind_; }

    // Binds the clip to the source, at its start, without playing.
    void Attach(int source, const AudioClip& clip);
    void SetParameters(int source, float gain, float pitch, bool loop);
    void Play(int source);
    void Pause(int source);
    // Continues a paused source, or one attached while everything was paused; a finished one stays finished.
    void Resume(int source);
    // Stops and unbinds the clip.
    void Stop(int source);
    // Deletes the clip's buffer; every source playing it must be stopped first.
    void ForgetClip(const AudioClip& clip);

    // Mixes the next frames into interleaved stereo floats; loopback devices only.
    void Render(std::span<float> interleavedStereo);

private:
    OpenAlDevice(Kind kind, ALCdevice* device);
    unsigned BufferFor(const AudioClip& clip);

    Kind kind_;
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::vector<unsigned> sources_;
    std::unordered_map<std::uint64_t, unsigned> buffers_; // by clip instance id
    AlLoopback::RenderSamples render_ = nullptr;
};

} // namespace Engine
