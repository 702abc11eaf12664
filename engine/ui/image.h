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

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    int FillOriginValue() const { return fillOrigin_; }
    void FillOriginValue(int origin) { fillOrigin_ = origin; }
    float FillAmount() const { return fillAmount_; }
    void FillAmount(float amount);
    bool FillClockwise() const { return fillClockwise_; }
    void FillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    bool PreserveAspect() const { return preserveAspect_; }
    void PreserveAspect(bool value) { preserveAspect_ = value; }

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

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
