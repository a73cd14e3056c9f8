/*
 * Turns a canvas into JPEG bytes. EncodeJpeg drops the alpha channel, refusing a pixel that is not
 * opaque, and hands the packed RGB to Compress, which drives libjpeg. A libjpeg error lands in
 * JumpOnError, which jumps back into Compress, so the failure comes out as a Result holding
 * libjpeg's message.
 */
#include "tools/make/JpegEncoder.hpp"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace Brambleton::Nookfinder::Make {

namespace {

struct ErrorJump {
    // Must stay the first member: JumpOnError gets a pointer to this part and casts it to the
    // whole struct.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JumpOnError(j_common_ptr info) {
    auto* error = reinterpret_cast<ErrorJump*>(info->err);
    // The text is built before the jump, while the library's error details are still at hand.
    error->manager.format_message(info, error->message);
    std::longjmp(error->jump, 1);
}

// Holds nothing with a destructor between setjmp and longjmp, as libjpeg's error recovery requires.
bool Compress(const unsigned char* rgb, int width, int height, int quality, unsigned char** out,
              unsigned long* size, char* message) {
    jpeg_compress_struct info;
    ErrorJump error;
    // Set before jpeg_create_compress, which can already report an error.
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = JumpOnError;
    if (setjmp(error.jump)) {
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", error.message);
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Relies on in_color_space, so the input format is set first; the sampling factors are changed
    // afterwards because this call resets them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    for (int component = 0; component < info.num_components; ++component) {
        info.comp_info[component].h_samp_factor = 1;
        info.comp_info[component].v_samp_factor = 1;
    }
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row =
            const_cast<unsigned char*>(rgb + static_cast<std::size_t>(info.next_scanline) * width * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

Engine::Result<std::vector<std::uint8_t>> EncodeJpeg(const Canvas& canvas, int quality) {
    const std::vector<std::uint8_t> rgba = canvas.ToRgba8();
    std::vector<std::uint8_t> rgb(rgba.size() / 4 * 3);
    for (std::size_t pixel = 0; pixel < rgba.size() / 4; ++pixel) {
        if (rgba[pixel * 4 + 3] != 255) {
            // In a canvas 100 wide, pixel 205 is reported as (5, 2).
            const std::size_t x = pixel % canvas.width();
            const std::size_t y = pixel / canvas.width();
            return Engine::Fail("a JPEG picture must be opaque, and the pixel at (" + std::to_string(x) +
                                ", " + std::to_string(y) + ") is not");
        }
        for (int channel = 0; channel < 3; ++channel) {
            rgb[pixel * 3 + channel] = rgba[pixel * 4 + channel];
        }
    }
    // Starting from null makes libjpeg allocate the buffer with malloc, so it is released with
    // free, after success and failure alike.
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    char message[JMSG_LENGTH_MAX] = {};
    const bool compressed =
        Compress(rgb.data(), canvas.width(), canvas.height(), quality, &bytes, &size, message);
    std::vector<std::uint8_t> jpeg;
    if (compressed) {
        jpeg.assign(bytes, bytes + size);
    }
    std::free(bytes);
    if (!compressed) {
        return Engine::Fail(std::string("cannot encode JPEG: ") + message);
    }
    return jpeg;
}

} // namespace Brambleton::Nookfinder::Make
