#include "engine/ui/Font.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/io/FileIO.hpp"
#include "engine/resources/AssetStore.hpp"

#include <SDL_ttf.h>

#include <string>

namespace Engine {
namespace {

const auto registration = Reflect<Font>("Font");

constexpr const char* kContentDefault = "Fonts/DejaVuSans.ttf";
constexpr const char* kSystemDefault = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

Result<void> StartFontLibrary() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        return Fail(std::string("cannot start the font library: ") + TTF_GetError());
    }
    return {};
}

Result<std::unique_ptr<Object>> LoadFont(const std::filesystem::path& file, const std::string& path) {
    Result<std::unique_ptr<Font>> font = Font::Load(file);
    if (!font) {
        return Fail(font.error());
    }
    (*font)->SetName(std::filesystem::path(path).stem().string());
    return std::unique_ptr<Object>(std::move(*font));
}

TTF_Font* OpenFace(const std::vector<std::uint8_t>& bytes, int pixelSize) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return stream != nullptr ? TTF_OpenFontRW(stream, 1, pixelSize) : nullptr;
}

const bool ttfLoader = AssetStore::RegisterLoader(".ttf", LoadFont);

Ref<Font> defaultFont;

} // namespace

Font::Font(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

Font::~Font() {
    for (const auto& [size, face] : faces_) {
        if (face != nullptr) {
            TTF_CloseFont(face);
        }
    }
}

Result<std::unique_ptr<Font>> Font::Load(const std::filesystem::path& file) {
    if (Result<void> started = StartFontLibrary(); !started) {
        return Fail(started.error());
    }
    Result<std::vector<std::uint8_t>> bytes = ReadAllBytes(file);
    if (!bytes) {
        return Fail(bytes.error());
    }
    // Open one size now, so that a broken file is reported where it is loaded.
    constexpr int kProbeSize = 16;
    TTF_Font* probe = OpenFace(*bytes, kProbeSize);
    if (probe == nullptr) {
        return Fail("cannot read the font " + file.string() + ": " + TTF_GetError());
    }
    // Moving the bytes keeps their buffer, which the probe face reads from.
    auto font = std::make_unique<Font>(std::move(*bytes));
    font->faces_.emplace(kProbeSize, probe);
    return font;
}

Font* Font::Default() {
    if (Font* known = defaultFont.get()) {
        return known;
    }
    if (!AssetStore::HasCurrent()) {
        return nullptr;
    }
    AssetStore& store = AssetStore::Current();
    if (store.Exists(kContentDefault)) {
        Result<Object*> loaded = store.Load(kContentDefault);
        if (!loaded) {
            Log::Error(loaded.error());
            return nullptr;
        }
        defaultFont = dynamic_cast<Font*>(*loaded);
        return defaultFont.get();
    }
    Result<std::unique_ptr<Font>> system = Load(kSystemDefault);
    if (!system) {
        Log::Error(std::string("no default font: the content has no ") + kContentDefault + " and " +
                   system.error());
        return nullptr;
    }
    Log::Debug(std::string("the content has no ") + kContentDefault + "; texts use " + kSystemDefault);
    (*system)->SetName("DejaVuSans");
    defaultFont = dynamic_cast<Font*>(store.Adopt(std::move(*system)));
    return defaultFont.get();
}

TTF_Font* Font::AtSize(int pixelSize) {
    if (const auto found = faces_.find(pixelSize); found != faces_.end()) {
        return found->second;
    }
    if (!StartFontLibrary()) {
        return nullptr;
    }
    TTF_Font* face = OpenFace(bytes_, pixelSize);
    if (face == nullptr && !reportedFailure_) {
        reportedFailure_ = true;
        Log::Error("cannot open the font " + name() + " at " + std::to_string(pixelSize) +
                   " pixels: " + TTF_GetError());
    }
    faces_.emplace(pixelSize, face);
    return face;
}

} // namespace Engine
