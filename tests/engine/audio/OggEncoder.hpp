#pragma once
// Encodes PCM to Ogg Vorbis with libvorbisenc. The test program is not linked against the encoder, so
// it is loaded at run time; nothing comes back when it is not installed.

#include "engine/audio/PcmData.hpp"

#include <optional>
#include <string>

namespace EngineTests {

std::optional<std::string> EncodeOggVorbis(const Engine::PcmData& pcm);

} // namespace EngineTests
