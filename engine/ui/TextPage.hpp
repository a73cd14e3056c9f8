#pragma once
// Pictures of small texts share a few large textures ("pages"), so that a GPU draws the labels of a
// screen from one texture in one call instead of one call each. A page is packed in shelves: rows of
// regions, each region inside a transparent border so that a filtered edge never picks up a neighbour.
// A region is given back when its text is drawn again or goes, a second page opens only when the first
// has no room, and a page with nothing left on it is let go. A picture too large to share a page keeps a
// texture of its own. A page keeps its pixels (it cannot be read again from anywhere), so a target that
// lost its GPU copies uploads it again; its revision goes up whenever a region is written.

#include "engine/math/Rect.hpp"

#include <SDL_rect.h>

#include <memory>
#include <vector>

struct SDL_Surface;

namespace Engine {

class Texture;

class TextPage : public std::enable_shared_from_this<TextPage> {
public:
    // Side of a page in pixels: a power of two, so that texture coordinates of whole pixels are exact.
    static constexpr int kSide = 512;
    // Transparent pixels kept around each region.
    static constexpr int kBorder = 2;

    // Where one text's picture is kept; gives its region back when it goes.
    class Region {
    public:
        Region();
        Region(Region&& other) noexcept;
        Region& operator=(Region&& other) noexcept;
        ~Region();

        // The texture holding the picture; null for no picture.
        const Texture* texture() const;
        // The picture in texture(), in pixels, rows from the top.
        const SDL_Rect& area() const { return area_; }
        // The same in texture coordinates, 0..1 from the texture's lower left.
        Rect uv() const;

    private:
        friend class TextPage;
        void Release();

        std::shared_ptr<TextPage> page_;
        std::unique_ptr<Texture> own_;
        SDL_Rect area_{};
    };

    // Keeps a picture (RGBA, rows from the top) on a page with room for it, opening one if none has,
    // or in a texture of its own when it is too large to share. Takes ownership of the surface.
    static Region Place(SDL_Surface* picture);
    // Pages in use, for tests and measurements.
    static int PageCount();

    explicit TextPage(std::unique_ptr<Texture> texture);
    ~TextPage();
    TextPage(const TextPage&) = delete;
    TextPage& operator=(const TextPage&) = delete;

private:
    // Regions side by side in one row of the page; `used` holds their columns, in order, borders included.
    struct Shelf {
        int top;
        int height;
        struct Span {
            int left;
            int width;
        };
        std::vector<Span> used;
    };

    // A cell of this many pixels, borders included, on this page; false when there is no room.
    bool Reserve(int width, int height, SDL_Rect& cell);
    void Free(const SDL_Rect& cell);
    // Copies the picture into the cell, clearing its border, and has targets upload the page again.
    void Write(SDL_Surface* picture, const SDL_Rect& cell);

    std::unique_ptr<Texture> texture_;
    std::vector<Shelf> shelves_;
};

} // namespace Engine
