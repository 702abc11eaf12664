#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector2.h"

namespace engine {

// Sets its canvas's scale factor from the screen size: constant, or scaled against a
// reference resolution by width/height match, expand (the whole reference stays visible)
// or shrink.
class CanvasScaler final : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode UiScaleMode() const { return scaleMode_; }
    void UiScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void ReferenceResolution(Vector2 value) { referenceResolution_ = value; }
    ScreenMatchMode MatchMode() const { return matchMode_; }
    void MatchMode(ScreenMatchMode mode) { matchMode_ = mode; }
    float MatchWidthOrHeight() const { return match_; }
    void MatchWidthOrHeight(float value) { match_ = value; }
    float ScaleFactor() const { return scaleFactor_; }
    void ScaleFactor(float value) { scaleFactor_ = value; }

    float ScaleFactorFor(Vector2 screenSize) const;

private:
    ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution_{800.0f, 600.0f};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0.0f;
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
