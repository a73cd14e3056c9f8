#pragma once
// The names of OpenAL Soft's loopback extension (ALC_SOFT_loopback), written out as the extension
// defines them: not every OpenAL ships the header that declares them (the browser's does not), and the
// functions are looked up at run time anyway.

#include <AL/alc.h>

namespace Engine::AlLoopback {

inline constexpr ALCint kFormatChannels = 0x1990; // ALC_FORMAT_CHANNELS_SOFT
inline constexpr ALCint kFormatType = 0x1991;     // ALC_FORMAT_TYPE_SOFT
inline constexpr ALCint kStereo = 0x1501;         // ALC_STEREO_SOFT
inline constexpr ALCint kFloat = 0x1406;          // ALC_FLOAT_SOFT

using OpenDevice = ALCdevice* (*)(const ALCchar* deviceName);
using IsRenderFormatSupported = ALCboolean (*)(ALCdevice* device, ALCsizei frequency, ALCenum channels,
                                               ALCenum type);
using RenderSamples = void (*)(ALCdevice* device, ALCvoid* buffer, ALCsizei samples);

} // namespace Engine::AlLoopback
