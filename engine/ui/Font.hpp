#pragma once
// A TrueType font asset (a .ttf file), opened at each pixel size texts ask for.

#include "engine/core/Object.hpp"
#include "engine/core/Result.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Engine {

class Font : public Object {
public:
    explicit Font(std::vector<std::uint8_t> bytes);
    ~Font() override;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    static Result<std::unique_ptr<Font>> Load(const std::filesystem::path& file);
    // The font of texts that name none: the content's Fonts/DejaVuSans.ttf, or else the system's DejaVu
    // Sans (said once in the log). Null when neither can be read.
    static Font* Default();

    // The CJK font of texts in Chinese, Japanese or Korean: the content's Fonts/CJK.ttf or .ttc, or else
    // the system's WenQuanYi Micro Hei or Noto Sans CJK (said once in the log). Null when none can be read.
    static Font* DefaultCjk();

    // The face at a pixel size, opened on first use; null (reported once) when it cannot be opened.
    TTF_Font* AtSize(int pixelSize);
    // The font draws this character itself (rather than its missing-glyph box).
    bool HasGlyph(char32_t character);

private:
    std::vector<std::uint8_t> bytes_;
    std::unordered_map<int, TTF_Font*> faces_;
    bool reportedFailure_ = false;
};

} // namespace Engine
