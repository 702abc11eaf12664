#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
    if (scaleMode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screen.x <= 0 ||
        screen.y <= 0)
        return 1.0f;
    const float byWidth = screen.x / referenceResolution_.x;
    const float byHeight = screen.y / referenceResolution_.y;
    switch (matchMode_) {
        case ScreenMatchMode::Expand:
            return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
            return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    const float t = std::clamp(match_, 0.0f, 1.0f);
    return std::exp2(std::log2(byWidth) * (1.0f - t) + std::log2(byHeight) * t);
}

}  // namespace engine
