/*
 * Passes pictures between SDL surfaces and files, logging the reason for a failure and returning
 * only false or null.
 */
#include "support/PictureFiles.hpp"

#include "engine/core/Log.hpp"
#include "engine/io/FileIO.hpp"
#include "engine/render/PictureDecoder.hpp"
#include "engine/render/PictureEncoder.hpp"

namespace TestSupport {

bool WritePng(const SDL_Surface& rgba, const std::filesystem::path& file) {
    Engine::Result<std::vector<std::uint8_t>> png = Engine::EncodePng(rgba);
    // An encoding error is carried into the same result as a write error, so one check below
    // handles both.
    Engine::Result<void> written =
        png ? Engine::WriteAllBytesAtomic(file, *png) : Engine::Result<void>(Engine::Fail(png.error()));
    if (!written) {
        Engine::Log::Error(written.error());
    }
    return static_cast<bool>(written);
}

SDL_Surface* ReadPicture(const std::filesystem::path& file) {
    Engine::Result<Engine::DecodedPicture> picture =
        Engine::DecodePictureFile(file, Engine::PictureLimits::Content());
    if (!picture) {
        Engine::Log::Error(picture.error());
        return nullptr;
    }
    // Ownership passes to the caller, who has to free the surface.
    return picture->pixels.release();
}

} // namespace TestSupport
