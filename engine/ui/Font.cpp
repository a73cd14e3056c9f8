/*
 * Opens fonts with SDL_ttf from file bytes kept in memory, one face per pixel size. Files come in
 * through Load, called by the asset store's loader or by the search for a default font. Each Font
 * owns its bytes and the faces reading from them, so the bytes must outlive the faces.
 */
#include "engine/ui/Font.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/io/FileIO.hpp"
#include "engine/resources/AssetStore.hpp"

#include <SDL_ttf.h>

#include <initializer_list>
#include <string>

namespace Engine {
namespace {

// Load opens this size to test a file, and HasGlyph asks the same face, so it is normally open
// already.
constexpr int kProbeSize = 16;

// Where a default font is looked for: content files first, then the system's, in order.
struct Search {
    const char* what;
    std::initializer_list<const char*> content;
    std::initializer_list<const char*> system;
};

const Search kLatin{
    "default font", {"Fonts/DejaVuSans.ttf"}, {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}};
const Search kCjk{"CJK font",
                  {"Fonts/CJK.ttf", "Fonts/CJK.ttc"},
                  {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                   "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"}};

Result<void> StartFontLibrary() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        return Fail(std::string("cannot start the font library: ") + TTF_GetError());
    }
    return {};
}

// The asset is named after its file without folder or extension: Fonts/DejaVuSans.ttf becomes
// DejaVuSans.
Result<std::unique_ptr<Object>> LoadFont(const std::filesystem::path& file, const std::string& path) {
    Result<std::unique_ptr<Font>> font = Font::Load(file);
    if (!font) {
        return Fail(font.error());
    }
    (*font)->SetName(std::filesystem::path(path).stem().string());
    return std::unique_ptr<Object>(std::move(*font));
}

TTF_Font* OpenFace(const std::vector<std::uint8_t>& bytes, int pixelSize) {
    // The stream reads the bytes in place, without a copy, so they must stay put while the face is
    // open. The 1 passed below hands the stream to SDL_ttf to close.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return stream != nullptr ? TTF_OpenFontRW(stream, 1, pixelSize) : nullptr;
}

// The asset store owns these fonts; whenever a Ref yields null, Kept searches again.
Ref<Font> defaultFont;
Ref<Font> defaultCjkFont;

// The first font of the search that reads, kept by the current asset store; null (logged) when none does.
Font* Find(const Search& search) {
    AssetStore& store = AssetStore::Current();
    for (const char* path : search.content) {
        if (!store.Exists(path)) {
            continue;
        }
        Result<Object*> loaded = store.Load(path);
        if (!loaded) {
            Log::Error(loaded.error());
            return nullptr;
        }
        return dynamic_cast<Font*>(*loaded);
    }
    // Failures are gathered and logged only if every system path fails, so a missing first choice
    // makes no noise when a later one opens.
    std::string failures;
    for (const char* path : search.system) {
        Result<std::unique_ptr<Font>> system = Font::Load(path);
        if (!system) {
            failures += "; " + system.error();
            continue;
        }
        Log::Debug(std::string("the content has no ") + search.what + "; texts use " + path);
        (*system)->SetName(std::filesystem::path(path).stem().string());
        // The store takes ownership, which leaves callers with a plain pointer they must not
        // delete.
        return dynamic_cast<Font*>(store.Adopt(std::move(*system)));
    }
    Log::Error(std::string("no ") + search.what + ": the content has none" + failures);
    return nullptr;
}

Font* Kept(Ref<Font>& kept, const Search& search) {
    if (Font* known = kept.get()) {
        return known;
    }
    // Without a store nothing could own the font. Nothing is remembered, so a later call tries
    // again.
    if (!AssetStore::HasCurrent()) {
        return nullptr;
    }
    kept = Find(search);
    return kept.get();
}

} // namespace

Font::Font(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

Font::~Font() {
    // Closed here because members, the bytes among them, are destroyed only after this body. Sizes
    // that failed to open are stored as null.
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
    TTF_Font* probe = OpenFace(*bytes, kProbeSize);
    if (probe == nullptr) {
        return Fail("cannot read the font " + file.string() + ": " + TTF_GetError());
    }
    // Moving the bytes keeps their buffer, which the probe face reads from.
    auto font = std::make_unique<Font>(std::move(*bytes));
    // The probe becomes the cached face of its size, so the destructor closes it.
    font->faces_.emplace(kProbeSize, probe);
    return font;
}

Font* Font::Default() {
    return Kept(defaultFont, kLatin);
}

Font* Font::DefaultCjk() {
    return Kept(defaultCjkFont, kCjk);
}

TTF_Font* Font::AtSize(int pixelSize) {
    // A stored null is returned as well, so a size that failed is not tried again for each text.
    if (const auto found = faces_.find(pixelSize); found != faces_.end()) {
        return found->second;
    }
    // A Font may be built straight from bytes, without Load having started the library.
    if (!StartFontLibrary()) {
        return nullptr;
    }
    TTF_Font* face = OpenFace(bytes_, pixelSize);
    // One report per font, whichever size fails first.
    if (face == nullptr && !reportedFailure_) {
        reportedFailure_ = true;
        Log::Error("cannot open the font " + name() + " at " + std::to_string(pixelSize) +
                   " pixels: " + TTF_GetError());
    }
    faces_.emplace(pixelSize, face);
    return face;
}

// Which characters a font has does not depend on size, so one face answers for all. A font that
// cannot be opened has none.
bool Font::HasGlyph(char32_t character) {
    TTF_Font* probe = AtSize(kProbeSize);
    return probe != nullptr && TTF_GlyphIsProvided32(probe, character) != 0;
}

void RegisterFont() {
    Reflect<Font>("Font");
    AssetStore::RegisterLoader(".ttf", LoadFont);
    // A collection goes through the same loader, and SDL_ttf opens the first face in it.
    AssetStore::RegisterLoader(".ttc", LoadFont);
}

} // namespace Engine
