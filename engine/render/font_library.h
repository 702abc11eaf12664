#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A glyph drawn in white: one alpha byte per pixel, top row first. The cell is the
// glyph's advance wide and the font's height tall, with the baseline at the ascent.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
};

// The game's two faces through SDL2_ttf: a round sans for Latin text and a CJK face for
// Chinese, each found by path with a search of the system's font folders as fallback.
// Works without a window, so headless runs measure text the same way.
class FontLibrary {
public:
    static FontLibrary& Instance();
    ~FontLibrary();

    // False (logged once) when no Latin face could be opened: texts then measure as empty.
    bool Available();
    float Advance(char32_t code, int size, bool bold);
    int LineHeight(int size, bool bold);
    int Ascent(int size, bool bold);
    bool Rasterize(char32_t code, int size, bool bold, GlyphBitmap& out);
    // Whether one of the faces has a glyph of its own for the code (else it draws as a box).
    bool Provides(char32_t code, bool bold);

    // An extra folder searched first (the game's assets/Fonts).
    void AddSearchFolder(const std::string& folder);
    static std::string FindFont(const std::vector<std::string>& fileNames,
                                const std::vector<std::string>& folders);

private:
    FontLibrary();
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace engine
