#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

// A sprite (or a plain colour without one) in the rect: stretched, nine-sliced by the
// sprite's border, or filled part-way horizontally, vertically or around the centre.
class Image final : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: Left 0, Right 1. Vertical: Bottom 0, Top 1. Radial360: Bottom 0, Right 1, Top 2,
    // Left 3.
    enum FillOrigin {
        Left = 0,
        Right = 1,
        Bottom = 0,
        Top = 1,
        RadialBottom = 0,
        RadialRight = 1,
        RadialTop = 2,
        RadialLeft = 3
    };

    const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }
    Type GetType() const { return m_Type; }
    void SetType(Type type) { m_Type = type; }
    FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method) { m_FillMethod = method; }
    int FillOriginValue() const { return m_FillOrigin; }
    void FillOriginValue(int origin) { m_FillOrigin = origin; }
    float FillAmount() const { return m_FillAmount; }
    void FillAmount(float amount);
    bool FillClockwise() const { return m_FillClockwise; }
    void FillClockwise(bool clockwise) { m_FillClockwise = clockwise; }
    bool PreserveAspect() const { return m_PreserveAspect; }
    void PreserveAspect(bool value) { m_PreserveAspect = value; }

    // Sizes the rect to the sprite's pixels.
    void SetNativeSize();
    const Texture* MainTexture() const override;

protected:
    void PopulateMesh(std::vector<UiVertex>& out, Color color) const override;

private:
    Rect DrawRect() const;
    void AddSimple(std::vector<UiVertex>& out, Color color) const;
    void AddSliced(std::vector<UiVertex>& out, Color color) const;
    void AddLinearFill(std::vector<UiVertex>& out, Color color) const;
    void AddRadialFill(std::vector<UiVertex>& out, Color color) const;
    // Texture coordinates of the sprite's rect: min and max.
    Vector2 UvMin() const;
    Vector2 UvMax() const;

    std::shared_ptr<Sprite> m_Sprite;
    Type m_Type = Type::Simple;
    FillMethod m_FillMethod = FillMethod::Radial360;
    int m_FillOrigin = 0;
    float m_FillAmount = 1.0f;
    bool m_FillClockwise = true;
    bool m_PreserveAspect = false;
};

}  // namespace engine
