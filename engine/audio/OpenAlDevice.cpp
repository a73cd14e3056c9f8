/*
 * Plays clips through OpenAL, on the default speakers or on a loopback device whose mix is
 * rendered on request. Open builds the device, context and a fixed set of sources in that order,
 * and the destructor takes them down in reverse. Callers address sources by index: Attach binds a
 * clip's buffer, after which Play, Pause, Resume and Stop drive it. Buffers are uploaded on first
 * use and shared by clip instance ID until ForgetClip or the destructor deletes them.
 */
#include "engine/audio/OpenAlDevice.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Log.hpp"

#include <AL/al.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace Engine {
namespace {

// Reading the error also clears it on the device, so one failure can be described once.
std::string AlcError(ALCdevice* device) {
    const ALCenum code = alcGetError(device);
    const ALCchar* text = alcGetString(device, code);
    return text != nullptr ? std::string(text) : "error " + std::to_string(code);
}

Result<ALCdevice*> OpenLoopback(AlLoopback::RenderSamples& render) {
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) {
        return Fail("this OpenAL has no loopback devices (ALC_SOFT_loopback)");
    }
    // Extension functions are not exported for linking, so they are looked up at run time. The
    // render function goes back to the caller, as Render needs it for as long as the device is
    // open.
    const auto open =
        reinterpret_cast<AlLoopback::OpenDevice>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    const auto supported = reinterpret_cast<AlLoopback::IsRenderFormatSupported>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    render = reinterpret_cast<AlLoopback::RenderSamples>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (open == nullptr || supported == nullptr || render == nullptr) {
        return Fail("the OpenAL loopback functions are missing");
    }
    ALCdevice* device = open(nullptr);
    if (device == nullptr) {
        return Fail("cannot open a loopback device");
    }
    if (supported(device, OpenAlDevice::kLoopbackFrequency, AlLoopback::kStereo, AlLoopback::kFloat) !=
        ALC_TRUE) {
        // Nothing owns the device yet, so this early return has to close it.
        alcCloseDevice(device);
        return Fail("the loopback device cannot render stereo floats");
    }
    return device;
}

// The sound libraries under OpenAL print a screen of lines of their own while they look for a sound card
// that is not there; the caller says it in one line instead, so their stderr goes nowhere meanwhile.
ALCdevice* OpenSpeakersQuietly() {
    // Text already buffered must reach the real stderr before the descriptor is swapped.
    std::fflush(stderr);
    const int kept = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // The swap needs both descriptors. If either is missing, the device is still opened, only with
    // the libraries' output visible.
    if (kept >= 0 && nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
    }
    ALCdevice* device = alcOpenDevice(nullptr);
    if (kept >= 0 && nowhere >= 0) {
        // Flushing before the restore sends what the libraries left in the buffer to /dev/null
        // too.
        std::fflush(stderr);
        dup2(kept, STDERR_FILENO);
    }
    for (const int descriptor : {kept, nowhere}) {
        if (descriptor >= 0) {
            close(descriptor);
        }
    }
    return device;
}

} // namespace

OpenAlDevice::OpenAlDevice(Kind kind, ALCdevice* device) : kind_(kind), device_(device) {}

Result<std::unique_ptr<OpenAlDevice>> OpenAlDevice::Open(Kind kind, int sourceCount) {
    AlLoopback::RenderSamples render = nullptr;
    ALCdevice* device = nullptr;
    if (kind == Kind::Loopback) {
        Result<ALCdevice*> loopback = OpenLoopback(render);
        if (!loopback) {
            return Fail(loopback.error());
        }
        device = *loopback;
    } else {
        device = OpenSpeakersQuietly();
        if (device == nullptr) {
            return Fail("cannot open the default sound output");
        }
    }
    // From here the object owns the device, so each later failure return cleans up through the
    // destructor, which copes with a missing context and no sources.
    std::unique_ptr<OpenAlDevice> opened(new OpenAlDevice(kind, device));
    opened->render_ = render;
    // Attributes are key and value pairs ended by a 0. The loopback list must also fix the sample
    // format and rate, since there is no hardware to take them from; both lists ask for enough
    // mono sources for the whole pool.
    const ALCint loopbackAttributes[] = {AlLoopback::kFormatChannels,
                                         AlLoopback::kStereo,
                                         AlLoopback::kFormatType,
                                         AlLoopback::kFloat,
                                         ALC_FREQUENCY,
                                         kLoopbackFrequency,
                                         ALC_MONO_SOURCES,
                                         sourceCount,
                                         0};
    const ALCint speakerAttributes[] = {ALC_MONO_SOURCES, sourceCount, 0};
    opened->context_ =
        alcCreateContext(device, kind == Kind::Loopback ? loopbackAttributes : speakerAttributes);
    if (opened->context_ == nullptr || alcMakeContextCurrent(opened->context_) != ALC_TRUE) {
        return Fail("cannot start OpenAL: " + AlcError(device));
    }
    opened->sources_.resize(static_cast<std::size_t>(sourceCount));
    alGenSources(sourceCount, opened->sources_.data());
    if (alGetError() != AL_NO_ERROR) {
        // The ids were not generated, so the list is emptied to keep the destructor from stopping
        // and deleting them.
        opened->sources_.clear();
        return Fail("cannot make " + std::to_string(sourceCount) + " OpenAL sources");
    }
    // Sounds are not placed in space: every source sits on the listener, unattenuated.
    for (const ALuint source : opened->sources_) {
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    }
    return opened;
}

// The order matters: OpenAL refuses to delete a buffer that a source still uses, so sources go
// first. The context must stop being current before it is destroyed, and a device closes only once
// its contexts and buffers are gone.
OpenAlDevice::~OpenAlDevice() {
    if (!sources_.empty()) {
        // One at a time: the browser's OpenAL fails on alSourceStopv (it stops the ids, not the sources).
        for (const unsigned source : sources_) {
            alSourceStop(source);
        }
        alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
    }
    for (const auto& [clip, buffer] : buffers_) {
        alDeleteBuffers(1, &buffer);
    }
    alcMakeContextCurrent(nullptr);
    if (context_ != nullptr) {
        alcDestroyContext(context_);
    }
    alcCloseDevice(device_);
}

// Uploads a clip once and returns the same buffer for later calls. A failed upload is stored as
// buffer 0, which OpenAL treats as no sound, so the error is logged once and not at each play.
unsigned OpenAlDevice::BufferFor(const AudioClip& clip) {
    if (const auto found = buffers_.find(clip.GetInstanceID()); found != buffers_.end()) {
        return found->second;
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const std::span<const std::int16_t> data = clip.data();
    alBufferData(buffer, clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data.data(),
                 static_cast<ALsizei>(data.size_bytes()), clip.frequency());
    if (alGetError() != AL_NO_ERROR) {
        Log::Error("cannot hand the sound " + clip.name() + " to OpenAL; it plays silently");
        alDeleteBuffers(1, &buffer);
        buffer = 0;
    }
    buffers_.emplace(clip.GetInstanceID(), buffer);
    return buffer;
}

void OpenAlDevice::Attach(int source, const AudioClip& clip) {
    const ALuint id = sources_[static_cast<std::size_t>(source)];
    // A source's buffer cannot be changed while it plays or is paused; rewinding puts it in the
    // initial state first.
    alSourceRewind(id);
    alSourcei(id, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
}

void OpenAlDevice::SetParameters(int source, float gain, float pitch, bool loop) {
    const ALuint id = sources_[static_cast<std::size_t>(source)];
    alSourcef(id, AL_GAIN, gain);
    alSourcef(id, AL_PITCH, pitch);
    alSourcei(id, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlDevice::Play(int source) {
    alSourcePlay(sources_[static_cast<std::size_t>(source)]);
}

void OpenAlDevice::Pause(int source) {
    alSourcePause(sources_[static_cast<std::size_t>(source)]);
}

// Playing a stopped source would start it over, so one that has reached its end is left alone. A
// paused source continues from its position, and one not yet started begins.
void OpenAlDevice::Resume(int source) {
    const ALuint id = sources_[static_cast<std::size_t>(source)];
    ALint state = AL_STOPPED;
    alGetSourcei(id, AL_SOURCE_STATE, &state);
    if (state == AL_PAUSED || state == AL_INITIAL) {
        alSourcePlay(id);
    }
}

void OpenAlDevice::Stop(int source) {
    const ALuint id = sources_[static_cast<std::size_t>(source)];
    alSourceStop(id);
    // Detaching the buffer lets ForgetClip delete it later.
    alSourcei(id, AL_BUFFER, 0);
}

// Sources playing the clip must have been stopped first, because OpenAL will not delete a buffer
// still attached to one. A clip that was never attached has no entry and needs nothing.
void OpenAlDevice::ForgetClip(const AudioClip& clip) {
    const auto found = buffers_.find(clip.GetInstanceID());
    if (found == buffers_.end()) {
        return;
    }
    alDeleteBuffers(1, &found->second);
    buffers_.erase(found);
}

void OpenAlDevice::Render(std::span<float> interleavedStereo) {
    if (render_ != nullptr) {
        // OpenAL counts frames, not floats: a span of 1024 floats asks for 512 stereo frames. On
        // speakers render_ is null and the span stays untouched.
        render_(device_, interleavedStereo.data(), static_cast<ALCsizei>(interleavedStereo.size() / 2));
    }
}

} // namespace Engine
