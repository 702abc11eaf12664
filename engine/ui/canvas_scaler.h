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

    ScaleMode UiScaleMode() const { return m_ScaleMode; }
    void UiScaleMode(ScaleMode mode) { m_ScaleMode = mode; }
    Vector2 ReferenceResolution() const { return m_ReferenceResolution; }
    void ReferenceResolution(Vector2 value) { m_ReferenceResolution = value; }
    ScreenMatchMode MatchMode() const { return m_MatchMode; }
    void MatchMode(ScreenMatchMode mode) { m_MatchMode = mode; }
    float MatchWidthOrHeight() const { return m_Match; }
    void MatchWidthOrHeight(float value) { m_Match = value; }
    float ScaleFactor() const { return m_ScaleFactor; }
    void ScaleFactor(float value) { m_ScaleFactor = value; }

    float ScaleFactorFor(Vector2 screenSize) const;

private:
    ScaleMode m_ScaleMode = ScaleMode::ConstantPixelSize;
    Vector2 m_ReferenceResolution{800.0f, 600.0f};
    ScreenMatchMode m_MatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_Match = 0.0f;
    float m_ScaleFactor = 1.0f;
};

}  // namespace engine
