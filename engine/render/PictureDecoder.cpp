/*
 * Decodes PNG or JPEG bytes into an RGBA surface, or returns an error that says why not.
 * DecodePicture checks the byte count, picks the decoder by the leading bytes, and each decoder
 * reads the header, gets its surface from MakePixels, which applies the side and pixel limits, and
 * only then decodes into it. Both the surface and the decoder context sit in owning pointers, so
 * an early return frees them. The result also tells whether the picture is opaque, so that a
 * caller need not scan it.
 */
#include "engine/render/PictureDecoder.hpp"

#include "engine/io/FileIO.hpp"

#include <SDL.h>
#include <spng.h>
#include <turbojpeg.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace Engine {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::array<std::uint8_t, 3> kJpegSignature{0xff, 0xd8, 0xff};
// What a PNG may hold besides its pixels (texts, colour profiles), decompressed, all chunks together.
constexpr std::size_t kPngChunkCache = 1u << 20;

// The length is compared first, since std::equal would otherwise read past the end of a file
// shorter than the signature.
template <std::size_t N>
bool StartsWith(std::span<const std::uint8_t> bytes, const std::array<std::uint8_t, N>& signature) {
    return bytes.size() >= N && std::equal(signature.begin(), signature.end(), bytes.begin());
}

Error Refuse(const std::string& name, const std::string& reason) {
    return Fail("cannot read the picture " + name + ": " + reason);
}

std::string Size(std::uint64_t width, std::uint64_t height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// Checked before anything of the size of the picture is made.
Result<SurfacePtr> MakePixels(std::uint64_t width, std::uint64_t height, const std::string& name,
                              const PictureLimits& limits) {
    if (width == 0 || height == 0) {
        return Refuse(name, "it has no pixels (" + Size(width, height) + ")");
    }
    // Both sides come from 32-bit or int values, so their 64-bit product cannot overflow. The area
    // limit bites on its own: under Downloaded, 4096 x 1024 passes, while 4096 x 2048 has sides
    // within the limit but twice the pixels allowed.
    if (width > limits.maxSide || height > limits.maxSide || width * height > limits.maxPixels) {
        return Refuse(name, "it is " + Size(width, height) + " pixels, more than the " +
                                std::to_string(limits.maxSide) + " a side and " +
                                std::to_string(limits.maxPixels) + " in all allowed here");
    }
    SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 32,
                                                     SDL_PIXELFORMAT_RGBA32));
    if (pixels == nullptr) {
        return Refuse(name, std::string("no memory for its pixels: ") + SDL_GetError());
    }
    return pixels;
}

// Running out of the memory buffer is reported by libspng as an end of file, which gets a plainer
// message here.
std::string PngReason(int code) {
    return code == SPNG_IO_EOF ? std::string("the file ends too early") : spng_strerror(code);
}

Result<DecodedPicture> DecodePng(std::span<const std::uint8_t> bytes, const std::string& name,
                                 const PictureLimits& limits) {
    std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> context(spng_ctx_new(0), spng_ctx_free);
    if (context == nullptr) {
        return Refuse(name, "no memory for the PNG decoder");
    }
    spng_ctx* png = context.get();
    // Set before any chunk is read, because the limits apply to chunks as they are parsed.
    spng_set_chunk_limits(png, limits.maxBytes, kPngChunkCache);
    spng_set_png_buffer(png, bytes.data(), bytes.size());
    // Reading the header makes nothing of the picture's size: the limits are checked first.
    spng_ihdr header{};
    if (const int code = spng_get_ihdr(png, &header); code != SPNG_OK) {
        return Refuse(name, PngReason(code));
    }
    Result<SurfacePtr> pixels = MakePixels(header.width, header.height, name, limits);
    if (!pixels) {
        return Fail(pixels.error());
    }
    // The decoder writes its rows back to back, which fits the surface because a pitch of 32-bit
    // pixels is exactly four times the width: 100 x 50 gives 400 * 50 = 20000 bytes.
    const std::size_t size =
        static_cast<std::size_t>((*pixels)->pitch) * static_cast<std::size_t>((*pixels)->h);
    // SPNG_DECODE_TRNS turns a tRNS chunk into alpha; without it, pixels the file marks as
    // transparent would come out opaque.
    if (const int code = spng_decode_image(png, (*pixels)->pixels, size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
        code != SPNG_OK) {
        return Refuse(name, PngReason(code));
    }
    // The chunks after the pixels, up to the end marker: a file cut anywhere is refused.
    if (const int code = spng_decode_chunks(png); code != SPNG_OK) {
        return Refuse(name, PngReason(code));
    }
    // Grey and truecolour files without a tRNS chunk cannot hold transparency, so the scan of
    // their pixels is skipped. Palette files and those with an alpha channel are scanned, as they
    // may still be opaque throughout.
    spng_trns transparency{};
    const bool noAlpha =
        (header.color_type == SPNG_COLOR_TYPE_GRAYSCALE || header.color_type == SPNG_COLOR_TYPE_TRUECOLOR) &&
        spng_get_trns(png, &transparency) == SPNG_ECHUNKAVAIL;
    // Worked out before the return moves the surface away, as the scan reads it.
    const bool opaque = noAlpha || AllOpaque(**pixels);
    return DecodedPicture{std::move(*pixels), opaque};
}

Result<DecodedPicture> DecodeJpeg(std::span<const std::uint8_t> bytes, const std::string& name,
                                  const PictureLimits& limits) {
    std::unique_ptr<void, decltype(&tjDestroy)> context(tjInitDecompress(), tjDestroy);
    if (context == nullptr) {
        return Refuse(name, "no memory for the JPEG decoder");
    }
    tjhandle jpeg = context.get();
    const auto size = static_cast<unsigned long>(bytes.size());
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourSpace = 0;
    if (tjDecompressHeader3(jpeg, bytes.data(), size, &width, &height, &subsampling, &colourSpace) != 0) {
        // The message belongs to the decoder handle; it is copied into the error before the
        // context is destroyed on return.
        return Refuse(name, tjGetErrorStr2(jpeg));
    }
    // A negative size would turn into a huge number when made unsigned; raised to 0, it is refused
    // as having no pixels.
    Result<SurfacePtr> pixels = MakePixels(static_cast<std::uint64_t>(std::max(width, 0)),
                                           static_cast<std::uint64_t>(std::max(height, 0)), name, limits);
    if (!pixels) {
        return Fail(pixels.error());
    }
    // A warning (a cut file, corrupt data) ends the decoding; a progressive file gets a bounded number of
    // scans, so a crafted one cannot keep the decoder busy.
    const int flags = TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS | TJFLAG_ACCURATEDCT;
    // The surface's own pitch is passed, so rows land where SDL expects them. TJPF_RGBA fills the
    // alpha byte with 255, which is why the result is opaque without a scan.
    if (tjDecompress2(jpeg, bytes.data(), size, static_cast<unsigned char*>((*pixels)->pixels), width,
                      (*pixels)->pitch, height, TJPF_RGBA, flags) != 0) {
        return Refuse(name, tjGetErrorStr2(jpeg));
    }
    return DecodedPicture{std::move(*pixels), true};
}

} // namespace

const PictureLimits& PictureLimits::Content() {
    // 64 MiB of file, 8192 pixels a side and 33554432 pixels in all, which is at most 128 MiB once
    // decoded at four bytes a pixel.
    static const PictureLimits limits{64u << 20, 8192, 8192u * 4096u};
    return limits;
}

const PictureLimits& PictureLimits::Downloaded() {
    // 16 MiB of file and 4194304 pixels, so at most 16 MiB decoded.
    static const PictureLimits limits{16u << 20, 4096, 2048u * 2048u};
    return limits;
}

bool AllOpaque(const SDL_Surface& pixels) {
    for (int row = 0; row < pixels.h; ++row) {
        // Rows are stepped by pitch, not by width. RGBA32 names the order of bytes in memory, so
        // alpha is the fourth byte on any machine.
        const auto* bytes = static_cast<const std::uint8_t*>(pixels.pixels) + row * pixels.pitch;
        for (int column = 0; column < pixels.w; ++column) {
            if (bytes[column * 4 + 3] != 255) {
                return false;
            }
        }
    }
    return true;
}

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Result<DecodedPicture> DecodePicture(std::span<const std::uint8_t> bytes, const std::string& name,
                                     const PictureLimits& limits) {
    // Comes before the signature check, so an oversized input is refused whatever its format.
    // Empty input passes here and ends at the last message, matching no signature.
    if (bytes.size() > limits.maxBytes) {
        return Refuse(name, "its " + std::to_string(bytes.size()) + " bytes are more than the " +
                                std::to_string(limits.maxBytes) + " allowed here");
    }
    if (StartsWith(bytes, kPngSignature)) {
        return DecodePng(bytes, name, limits);
    }
    if (StartsWith(bytes, kJpegSignature)) {
        return DecodeJpeg(bytes, name, limits);
    }
    return Refuse(name, "it is neither a PNG nor a JPEG file");
}

Result<DecodedPicture> DecodePictureFile(const std::filesystem::path& file, const PictureLimits& limits) {
    // The byte limit goes to the read as well, and a failed read keeps its own error.
    Result<std::vector<std::uint8_t>> bytes = ReadAllBytes(file, limits.maxBytes);
    if (!bytes) {
        return Fail(bytes.error());
    }
    return DecodePicture(*bytes, file.string(), limits);
}

} // namespace Engine
