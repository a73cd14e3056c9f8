#include "tools/make/PngEncoder.hpp"

#include <png.h>

#include <csetjmp>
#include <cstdio>

namespace Brambleton::Nookfinder::Make {

namespace {

struct Output {
    std::vector<std::uint8_t>* bytes;
    char message[200];
};

void Append(png_structp writer, png_bytep data, png_size_t length) {
    auto* output = static_cast<Output*>(png_get_io_ptr(writer));
    output->bytes->insert(output->bytes->end(), data, data + length);
}

void NothingToFlush(png_structp) {}

[[noreturn]] void JumpOnError(png_structp writer, png_const_charp text) {
    auto* output = static_cast<Output*>(png_get_io_ptr(writer));
    std::snprintf(output->message, sizeof output->message, "%s", text);
    png_longjmp(writer, 1);
}

// Holds nothing with a destructor between setjmp and longjmp, as libpng's error recovery requires.
// Rows go unfiltered: the pictures are flat colours with soft edges, which compress as well without
// the filters and decode two to three times as fast (libpng's Paeth filter is its slowest step).
bool Compress(const Pixels& image, Output& output) {
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, &output, JumpOnError, nullptr);
    png_infop info = writer != nullptr ? png_create_info_struct(writer) : nullptr;
    if (info == nullptr) {
        std::snprintf(output.message, sizeof output.message, "out of memory");
        png_destroy_write_struct(&writer, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(writer))) {
        png_destroy_write_struct(&writer, &info);
        return false;
    }
    png_set_write_fn(writer, &output, Append, NothingToFlush);
    png_set_IHDR(writer, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height),
                 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(writer, 9);
    png_write_info(writer, info);
    for (int row = 0; row < image.height; ++row) {
        png_write_row(writer, image.rgba.data() + static_cast<std::size_t>(row) * image.width * 4);
    }
    png_write_end(writer, info);
    png_destroy_write_struct(&writer, &info);
    return true;
}

} // namespace

Engine::Result<std::vector<std::uint8_t>> EncodePng(const Canvas& canvas) {
    return EncodePng(Pixels{canvas.width(), canvas.height(), canvas.ToRgba8()});
}

Engine::Result<std::vector<std::uint8_t>> EncodePng(const Pixels& image) {
    std::vector<std::uint8_t> png;
    Output output{&png, {}};
    if (!Compress(image, output)) {
        return Engine::Fail(std::string("cannot encode PNG: ") + output.message);
    }
    return png;
}

} // namespace Brambleton::Nookfinder::Make
