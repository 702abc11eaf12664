/*
 * A small value type for colors with named constants, blending, hex text and arithmetic per
 * channel. The operators treat alpha like the other channels and do not clamp, so intermediate
 * results may leave 0..1; ToHtmlStringRGBA clamps when it prints. The conversion to Vector4 is
 * implicit, so a Color can be passed where a Vector4 is expected.
 */
#pragma once

#include "engine/math/vector4.h"

#include <string>

namespace engine {

// Linear RGBA, each channel nominally 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Opaque by default: Color() is black, not the transparent clear().
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // Not pure (1, 1, 0): the channels are 255, 235 and 4 out of 255, printed as FFEB04FF.
    static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Limits t to 0..1, whereas LerpUnclamped extrapolates beyond both ends.
    static Color Lerp(Color a, Color b, float t);
    static Color LerpUnclamped(Color a, Color b, float t);
    // Parses "#RRGGBB" or "#RRGGBBAA" (the leading '#' optional); false on anything else.
    static bool TryParseHtmlString(const std::string& text, Color& color);
    std::string ToHtmlStringRGBA() const;

    operator Vector4() const { return {r, g, b, a}; }  // NOLINT

    // Alpha is added too: the sum of two opaque colors has alpha 2.
    friend constexpr Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(Color x, Color y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    // Scales alpha along with the rest; to darken a color but keep its opacity, restore a
    // afterwards.
    friend constexpr Color operator*(Color x, float d) {
        return {x.r * d, x.g * d, x.b * d, x.a * d};
    }
    // Inherits whatever notion of equality Vector4 defines.
    friend bool operator==(Color x, Color y) { return Vector4(x) == Vector4(y); }
    friend bool operator!=(Color x, Color y) { return !(x == y); }
};

}  // namespace engine
