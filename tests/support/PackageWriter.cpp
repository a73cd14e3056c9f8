/*
 * Builds tar archives in memory with libarchive and tiny PNG pictures with SDL and the engine's
 * encoder, returning both as byte strings.
 */
#include "support/PackageWriter.hpp"

#include "engine/render/PictureEncoder.hpp"

#include <SDL.h>
#include <archive.h>
#include <archive_entry.h>

#include <vector>

namespace TestSupport {

std::string WritePackage(const std::vector<PackageEntry>& entries) {
    // The whole archive, headers and padding included, has to fit in these 4 MiB.
    std::vector<char> buffer(1 << 22);
    std::size_t used = 0;
    archive* writer = archive_write_new();
    archive_write_set_format_pax_restricted(writer);
    archive_write_open_memory(writer, buffer.data(), buffer.size(), &used);
    for (const PackageEntry& item : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, item.path.c_str());
        archive_entry_set_perm(entry, 0644);
        if (item.link) {
            // For a link, the content is the target path stored in the header, so no data follows.
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_set_symlink(entry, item.content.c_str());
            archive_write_header(writer, entry);
        } else {
            archive_entry_set_filetype(entry, AE_IFREG);
            // A tar header precedes its data and holds the length, so the size must be set before
            // the header is written.
            archive_entry_set_size(entry, static_cast<la_int64_t>(item.content.size()));
            archive_write_header(writer, entry);
            archive_write_data(writer, item.content.data(), item.content.size());
        }
        archive_entry_free(entry);
    }
    // Closing writes out the end of the archive, so `used` is read only afterwards.
    archive_write_close(writer);
    archive_write_free(writer);
    return std::string(buffer.data(), used);
}

std::string TinyPng(unsigned char r, unsigned char g, unsigned char b) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r, g, b, 255));
    const Engine::Result<std::vector<std::uint8_t>> png = Engine::EncodePng(*surface);
    SDL_FreeSurface(surface);
    // A failed encoding gives an empty string.
    return png ? std::string(png->begin(), png->end()) : std::string();
}

} // namespace TestSupport
