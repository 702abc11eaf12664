/*
 * Turns a screen size into a scale factor, either fixed or relative to the reference resolution.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
    if (m_ScaleMode == ScaleMode::ConstantPixelSize) return m_ScaleFactor;
    // Keeps zero and negative sizes away from the divisions and logarithms below.
    if (m_ReferenceResolution.x <= 0 || m_ReferenceResolution.y <= 0 || screen.x <= 0 ||
        screen.y <= 0)
        return 1.0f;
    const float byWidth = screen.x / m_ReferenceResolution.x;
    const float byHeight = screen.y / m_ReferenceResolution.y;
    switch (m_MatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
            return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    const float t = std::clamp(m_Match, 0.0f, 1.0f);
    // Blending logarithms lets opposite ratios cancel out: 2 by width and 0.5 by height at t 0.5
    // give 1, where a plain average gives 1.25.
    return std::exp2(std::log2(byWidth) * (1.0f - t) + std::log2(byHeight) * t);
}

}  // namespace engine
