#include "engine/ui/TextPage.hpp"

#include "engine/render/Texture.hpp"

#include <SDL.h>

#include <algorithm>

namespace Engine {
namespace {

// The pages in use; each takes itself out when its last region goes. Never destroyed, so that a text
// outliving the others at exit still finds it.
std::vector<TextPage*>& Pages() {
    static auto* pages = new std::vector<TextPage*>();
    return *pages;
}

// Text pictures are white on transparent white, tinted when drawn; borders and new pages match them.
void Clear(SDL_Surface* pixels, const SDL_Rect* area) {
    SDL_FillRect(pixels, area, SDL_MapRGBA(pixels->format, 255, 255, 255, 0));
}

// The tallest picture a page takes: taller ones would leave most of their shelf's width unused.
constexpr int kTallest = TextPage::kSide / 4;

} // namespace

TextPage::Region::Region() = default;

TextPage::Region::Region(Region&& other) noexcept
    : page_(std::move(other.page_)), own_(std::move(other.own_)), area_(std::exchange(other.area_, {})) {}

TextPage::Region& TextPage::Region::operator=(Region&& other) noexcept {
    if (this != &other) {
        Release();
        page_ = std::move(other.page_);
        own_ = std::move(other.own_);
        area_ = std::exchange(other.area_, {});
    }
    return *this;
}

TextPage::Region::~Region() {
    Release();
}

void TextPage::Region::Release() {
    if (page_ != nullptr) {
        page_->Free({area_.x - kBorder, area_.y - kBorder, area_.w + 2 * kBorder, area_.h + 2 * kBorder});
    }
    page_.reset();
    own_.reset();
    area_ = {};
}

const Texture* TextPage::Region::texture() const {
    return page_ != nullptr ? page_->texture_.get() : own_.get();
}

Rect TextPage::Region::uv() const {
    const Texture* holder = texture();
    if (holder == nullptr) {
        return {};
    }
    const auto width = static_cast<float>(holder->width());
    const auto height = static_cast<float>(holder->height());
    return {static_cast<float>(area_.x) / width, 1.0f - static_cast<float>(area_.y + area_.h) / height,
            static_cast<float>(area_.w) / width, static_cast<float>(area_.h) / height};
}

TextPage::Region TextPage::Place(SDL_Surface* picture) {
    Region region;
    const int width = picture->w + 2 * kBorder;
    const int height = picture->h + 2 * kBorder;
    if (width > kSide || height > kTallest) {
        region.area_ = {0, 0, picture->w, picture->h};
        region.own_ = std::make_unique<Texture>(picture);
        return region;
    }
    SDL_Rect cell{};
    for (TextPage* page : Pages()) {
        if (page->Reserve(width, height, cell)) {
            region.page_ = page->shared_from_this();
            break;
        }
    }
    if (region.page_ == nullptr) {
        SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
        Clear(pixels, nullptr);
        auto texture = std::make_unique<Texture>(pixels);
        texture->SetName("text page");
        region.page_ = std::make_shared<TextPage>(std::move(texture));
        region.page_->Reserve(width, height, cell);
    }
    region.page_->Write(picture, cell);
    SDL_FreeSurface(picture);
    region.area_ = {cell.x + kBorder, cell.y + kBorder, cell.w - 2 * kBorder, cell.h - 2 * kBorder};
    return region;
}

int TextPage::PageCount() {
    return static_cast<int>(Pages().size());
}

TextPage::TextPage(std::unique_ptr<Texture> texture) : texture_(std::move(texture)) {
    Pages().push_back(this);
}

TextPage::~TextPage() {
    std::erase(Pages(), this);
}

bool TextPage::Reserve(int width, int height, SDL_Rect& cell) {
    // The shortest shelf tall enough with a gap wide enough, so that short texts do not fill tall shelves.
    Shelf* chosen = nullptr;
    int left = 0;
    for (Shelf& shelf : shelves_) {
        if (shelf.height < height || (chosen != nullptr && shelf.height >= chosen->height)) {
            continue;
        }
        int from = 0;
        for (const Shelf::Span& span : shelf.used) {
            if (span.left - from >= width) {
                break;
            }
            from = span.left + span.width;
        }
        if (from + width <= kSide) {
            chosen = &shelf;
            left = from;
        }
    }
    const int bottom = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    const bool roomBelow = bottom + height <= kSide;
    // A shelf much taller than the picture is taken only when no new one fits below.
    if (roomBelow && (chosen == nullptr || chosen->height > height + height / 2)) {
        shelves_.push_back({bottom, height, {}});
        chosen = &shelves_.back();
        left = 0;
    }
    if (chosen == nullptr) {
        return false;
    }
    const auto at = std::find_if(chosen->used.begin(), chosen->used.end(),
                                 [&](const Shelf::Span& span) { return span.left > left; });
    chosen->used.insert(at, {left, width});
    cell = {left, chosen->top, width, height};
    return true;
}

void TextPage::Free(const SDL_Rect& cell) {
    for (Shelf& shelf : shelves_) {
        if (shelf.top == cell.y) {
            std::erase_if(shelf.used, [&](const Shelf::Span& span) { return span.left == cell.x; });
        }
    }
    // Empty shelves at the bottom give their rows back, for pictures of any height.
    while (!shelves_.empty() && shelves_.back().used.empty()) {
        shelves_.pop_back();
    }
}

void TextPage::Write(SDL_Surface* picture, const SDL_Rect& cell) {
    SDL_Surface* pixels = texture_->surface();
    Clear(pixels, &cell);
    SDL_Rect at{cell.x + kBorder, cell.y + kBorder, picture->w, picture->h};
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(picture, nullptr, pixels, &at);
    texture_->MarkChanged();
}

} // namespace Engine
