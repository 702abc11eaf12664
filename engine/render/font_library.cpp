/*
 * Finds font files, opens them once per face and size, and serves glyph metrics and bitmaps from
 * them. The first Open runs Initialize, which resolves the four face paths a single time, so
 * search folders must be added before any query. Glyph queries go through For, which picks the
 * Latin or the CJK font for a code, while line metrics ask Open for the Latin face directly.
 * Opened fonts and measured advances are kept until the library is destroyed.
 */
#include "engine/render/font_library.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <tuple>

#include "engine/core/logger.h"

namespace engine {

namespace {

const std::vector<std::string> kLatinFiles = {"DejaVuSans.ttf"};
const std::vector<std::string> kLatinBoldFiles = {"DejaVuSans-Bold.ttf"};
const std::vector<std::string> kCjkFiles = {"NotoSansCJK-Regular.ttc", "NotoSansCJKsc-Regular.otf",
                                            "NotoSansSC-Regular.otf", "wqy-microhei.ttc"};
const std::vector<std::string> kCjkBoldFiles = {"NotoSansCJK-Bold.ttc"};
const std::vector<std::string> kKnownFolders = {"/usr/share/fonts/truetype/dejavu",
                                                "/usr/share/fonts/opentype/noto"};
const std::vector<std::string> kSystemFolders = {"/usr/share/fonts", "/usr/local/share/fonts"};

// Noto Sans CJK collection: face 2 is the Simplified Chinese one.
constexpr long kCjkFaceIndex = 2;

// The values index Impl::paths, and each bold face is its regular face plus one, which Open relies
// on when it clears the low bit.
enum class Face { Latin, LatinBold, Cjk, CjkBold };

}  // namespace

struct FontLibrary::Impl {
    bool initialized = false;
    bool reported = false;
    std::vector<std::string> extraFolders;
    std::string paths[4];
    // The face in the key is the one asked for, not the one whose file was used. A failed open is
    // stored as null, so it is tried and logged once per key.
    std::map<std::pair<int, int>, TTF_Font*> fonts;  // (face, size)
    std::map<std::tuple<char32_t, int, bool>, float> advances;

    void Initialize() {
        if (initialized) return;
        // Set before the attempt, so a failed start is not repeated: the paths stay empty and Open
        // returns null from then on.
        initialized = true;
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            Logger::Error(std::string("fonts: SDL_ttf failed to start: ") + TTF_GetError());
            return;
        }
        // Folder order is search priority: added folders first, then the exact known ones, then
        // the broad system roots.
        std::vector<std::string> folders = extraFolders;
        folders.insert(folders.end(), kKnownFolders.begin(), kKnownFolders.end());
        folders.insert(folders.end(), kSystemFolders.begin(), kSystemFolders.end());
        paths[0] = FindFont(kLatinFiles, folders);
        paths[1] = FindFont(kLatinBoldFiles, folders);
        paths[2] = FindFont(kCjkFiles, folders);
        paths[3] = FindFont(kCjkBoldFiles, folders);
        if (paths[0].empty())
            Logger::Error(
                "fonts: no Latin font found (DejaVuSans.ttf, package fonts-dejavu-core); texts "
                "stay empty");
        if (paths[2].empty())
            Logger::Warning(
                "fonts: no CJK font found (NotoSansCJK-Regular.ttc, package fonts-noto-cjk); "
                "Chinese shows as boxes");
    }

    TTF_Font* Open(Face face, int size) {
        Initialize();
        int index = static_cast<int>(face);
        // Clearing the low bit turns LatinBold 1 into 0 and CjkBold 3 into 2; a regular face keeps
        // its index and ends at the null return below.
        if (paths[index].empty()) index &= ~1;  // bold missing: regular face, styled bold
        if (paths[index].empty()) return nullptr;
        // Keyed by face rather than index, because the bold style is set on the TTF_Font itself:
        // sharing one object with the regular face would turn regular text bold too.
        const auto key = std::make_pair(static_cast<int>(face), size);
        const auto found = fonts.find(key);
        if (found != fonts.end()) return found->second;
        const bool collection = index >= 2 && paths[index].ends_with(".ttc");
        TTF_Font* font =
            TTF_OpenFontIndex(paths[index].c_str(), size, collection ? kCjkFaceIndex : 0);
        if (font == nullptr) {
            Logger::Error("fonts: cannot open '" + paths[index] + "': " + TTF_GetError());
        } else if (index != static_cast<int>(face)) {
            TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        }
        fonts[key] = font;
        return font;
    }

    // Codes below 0x2E80 stay with the Latin font even if it lacks the glyph; a higher one such as
    // U+4E2D stays only if the font provides it, and otherwise goes to the CJK font. When neither
    // has the glyph the Latin font is returned, or null if there is none.
    TTF_Font* For(char32_t code, int size, bool bold) {
        TTF_Font* latin = Open(bold ? Face::LatinBold : Face::Latin, size);
        if (latin != nullptr &&
            (code < 0x2E80 || TTF_GlyphIsProvided32(latin, static_cast<Uint32>(code))))
            return latin;
        TTF_Font* cjk = Open(bold ? Face::CjkBold : Face::Cjk, size);
        if (cjk != nullptr && TTF_GlyphIsProvided32(cjk, static_cast<Uint32>(code))) return cjk;
        return latin;
    }
};

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() : m_Impl(std::make_unique<Impl>()) {}

// Fonts are closed before TTF_Quit, since SDL_ttf must still be running when TTF_CloseFont is
// called.
FontLibrary::~FontLibrary() {
    for (auto& [key, font] : m_Impl->fonts)
        if (font != nullptr) TTF_CloseFont(font);
    if (m_Impl->initialized && TTF_WasInit() != 0) TTF_Quit();
}

void FontLibrary::AddSearchFolder(const std::string& folder) {
    m_Impl->extraFolders.push_back(folder);
}

// The first pass tries each name directly in every folder before the next name, so there the order
// of names outweighs that of folders. The second pass walks the folders recursively and takes the
// first file matching any name, so there the folder order decides. The result is empty when both
// passes find nothing.
std::string FontLibrary::FindFont(const std::vector<std::string>& fileNames,
                                  const std::vector<std::string>& folders) {
    namespace fs = std::filesystem;
    for (const std::string& name : fileNames)
        for (const std::string& folder : folders) {
            std::error_code error;
            const fs::path direct = fs::path(folder) / name;
            if (fs::is_regular_file(direct, error)) return direct.string();
        }
    for (const std::string& folder : folders) {
        std::error_code error;
        // The error_code overloads report a missing or unreadable folder through error instead of
        // throwing, so the search simply goes on to the next one.
        if (!fs::is_directory(folder, error)) continue;
        for (auto it = fs::recursive_directory_iterator(
                 folder, fs::directory_options::skip_permission_denied, error);
             it != fs::recursive_directory_iterator(); it.increment(error)) {
            if (error) break;
            for (const std::string& name : fileNames)
                if (it->path().filename() == name) return it->path().string();
        }
    }
    return {};
}

bool FontLibrary::Available() { return m_Impl->Open(Face::Latin, 16) != nullptr; }

float FontLibrary::Advance(char32_t code, int size, bool bold) {
    const auto key = std::make_tuple(code, size, bold);
    const auto found = m_Impl->advances.find(key);
    if (found != m_Impl->advances.end()) return found->second;
    // Stays 0 when there is no font or the metrics call fails, and that 0 is cached as well, so
    // such a code takes no width.
    float advance = 0;
    if (TTF_Font* font = m_Impl->For(code, size, bold)) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, adv = 0;
        if (TTF_GlyphMetrics32(font, static_cast<Uint32>(code), &minX, &maxX, &minY, &maxY, &adv) ==
            0)
            advance = static_cast<float>(adv);
    }
    m_Impl->advances[key] = advance;
    return advance;
}

int FontLibrary::LineHeight(int size, bool bold) {
    // The Latin face sets the line metrics even for CJK text, so mixed text keeps one line height
    // and one baseline.
    TTF_Font* font = m_Impl->Open(bold ? Face::LatinBold : Face::Latin, size);
    return font != nullptr ? TTF_FontLineSkip(font) : size;
}

int FontLibrary::Ascent(int size, bool bold) {
    TTF_Font* font = m_Impl->Open(bold ? Face::LatinBold : Face::Latin, size);
    return font != nullptr ? TTF_FontAscent(font) : size;
}

bool FontLibrary::Provides(char32_t code, bool bold) {
    TTF_Font* font = m_Impl->For(code, 16, bold);
    // Asked again because For can fall back to a Latin font that lacks the glyph.
    return font != nullptr && TTF_GlyphIsProvided32(font, static_cast<Uint32>(code)) != 0;
}

// Every failure returns before out is written, so the caller's bitmap is unchanged on false.
bool FontLibrary::Rasterize(char32_t code, int size, bool bold, GlyphBitmap& out) {
    TTF_Font* font = m_Impl->For(code, size, bold);
    if (font == nullptr) return false;
    SDL_Surface* surface =
        TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(code), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) return false;
    // ARGB8888 puts alpha in the top byte of each 32-bit pixel, which is what the shift by 24
    // reads below.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (argb == nullptr) return false;
    // A CJK glyph comes from a face with other metrics: shift it onto the Latin baseline.
    const int shift = Ascent(size, bold) - TTF_FontAscent(font);
    out.width = argb->w;
    // The cell is a line high unless the shifted glyph reaches further: line height 19, argb->h 20
    // and shift 2 give 22.
    out.height = LineHeight(size, bold) > argb->h + shift ? LineHeight(size, bold)
                                                          : argb->h + std::max(shift, 0);
    out.alpha.assign(static_cast<std::size_t>(out.width * out.height), 0);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const int target = y + shift;
        if (target < 0 || target >= out.height) continue;
        // Rows are stepped in bytes by pitch, because SDL may pad a row beyond its w pixels.
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            out.alpha[static_cast<std::size_t>(target * out.width + x)] =
                static_cast<std::uint8_t>(row[x] >> 24);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return true;
}

}  // namespace engine
