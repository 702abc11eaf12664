#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/renderer.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;
class Texture;

// Something drawn on a canvas inside its rect transform. The colour is the graphic's own;
// the tint is set by the widget that drives it (a button's state colours, a toggle's mark).
class Graphic : public Behaviour {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    Color Tint() const { return tint_; }
    void Tint(Color tint) { tint_ = tint; }
    bool RaycastTarget() const { return raycastTarget_; }
    void RaycastTarget(bool value) { raycastTarget_ = value; }

    RectTransform* GetRectTransform() const;
    Canvas* GetCanvas() const;

    // Whether the screen point falls inside the rect, seen through the event camera.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

    // Appends triangles in world space, coloured by colour x tint x group alpha.
    void BuildMesh(std::vector<UiVertex>& out) const;
    virtual const Texture* MainTexture() const { return nullptr; }

protected:
    // Appends triangles in the rect's local space with `color`.
    virtual void PopulateMesh(std::vector<UiVertex>& out, Color color) const;
    static void AddQuad(std::vector<UiVertex>& out, Vector2 min, Vector2 max, Vector2 uvMin,
                        Vector2 uvMax, Color color);
    static UiVertex MakeVertex(Vector2 position, Vector2 uv, Color color);

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
    // The object's rect transform as last found; checked for life before use.
    mutable RectTransform* rect_ = nullptr;
    mutable int rectId_ = 0;
};

}  // namespace engine
