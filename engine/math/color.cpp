/*
 * Blends colors and converts them to and from hexadecimal text. Parsing and printing scale between
 * 0..1 floats and 0..255 bytes, so a printed color reads back with at most rounding loss per
 * channel in that range.
 */
#include "engine/math/color.h"

#include "engine/math/mathf.h"

#include <cctype>
#include <cstdio>

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast matters: std::tolower is undefined for negative char values.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Clamping first keeps the result within two hex digits; 0.5 gives 127.5, which rounds to 128.
int Channel(float v) { return Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f); }

}  // namespace

Color Color::Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Color Color::LerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

bool Color::TryParseHtmlString(const std::string& text, Color& color) {
    std::size_t start = !text.empty() && text[0] == '#' ? 1 : 0;
    const std::size_t length = text.size() - start;
    if (length != 6 && length != 8) return false;
    // Alpha starts at 1, so six digits give an opaque color.
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < length / 2; ++i) {
        const int high = HexDigit(text[start + 2 * i]), low = HexDigit(text[start + 2 * i + 1]);
        if (high < 0 || low < 0) return false;
        // "80" gives 8 * 16 + 0 = 128, about 0.502.
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    // Written after every digit has passed, so a failed parse leaves the caller's color alone.
    color = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

std::string Color::ToHtmlStringRGBA() const {
    char text[16];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", Channel(r), Channel(g), Channel(b),
                  Channel(a));
    return text;
}

}  // namespace engine
