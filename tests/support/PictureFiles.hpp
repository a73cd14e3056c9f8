#pragma once
// Picture files for tests, written and read through the engine's own encoder and decoder.

#include <SDL.h>

#include <filesystem>
#include <string>

namespace TestSupport {

// Writes RGBA pixels (SDL_PIXELFORMAT_RGBA32) as a PNG file; false (with the reason logged) when it cannot.
bool WritePng(const SDL_Surface& rgba, const std::filesystem::path& file);
// The RGBA pixels of a PNG or JPEG file under the content's limits; null when it cannot be read.
SDL_Surface* ReadPicture(const std::filesystem::path& file);

} // namespace TestSupport
