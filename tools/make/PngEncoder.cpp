#include "tools/make/PngEncoder.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace Brambleton::Nookfinder::Make {

namespace {

// An SDL stream that appends everything written to it to a byte vector.
std::size_t WriteToVector(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1);
    const auto* begin = static_cast<const std::uint8_t*>(data);
    bytes->insert(bytes->end(), begin, begin + size * count);
    return count;
}

Sint64 VectorSize(SDL_RWops* stream) {
    return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1)->size());
}

Sint64 SeekUnsupported(SDL_RWops*, Sint64, int) {
    return -1;
}

std::size_t ReadNothing(SDL_RWops*, void*, std::size_t, std::size_t) {
    return 0;
}

int CloseVectorStream(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

} // namespace

Engine::Result<std::vector<std::uint8_t>> EncodePng(const Canvas& canvas) {
    return EncodePng(Pixels{canvas.width(), canvas.height(), canvas.ToRgba8()});
}

Engine::Result<std::vector<std::uint8_t>> EncodePng(const Pixels& image) {
    // SDL only reads the pixels, whatever its signature says.
    void* pixels = const_cast<std::uint8_t*>(image.rgba.data());
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width, image.height, 32, image.width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!surface)
        return Engine::Fail(std::string("cannot make a surface: ") + SDL_GetError());
    std::vector<std::uint8_t> png;
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream)
        return Engine::Fail(std::string("cannot make a stream: ") + SDL_GetError());
    stream->size = VectorSize;
    stream->seek = SeekUnsupported;
    stream->read = ReadNothing;
    stream->write = WriteToVector;
    stream->close = CloseVectorStream;
    stream->hidden.unknown.data1 = &png;
    if (IMG_SavePNG_RW(surface.get(), stream, 1) != 0)
        return Engine::Fail(std::string("cannot encode PNG: ") + IMG_GetError());
    return png;
}

} // namespace Brambleton::Nookfinder::Make
