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
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    Color Tint() const { return m_Tint; }
    void Tint(Color tint) { m_Tint = tint; }
    bool RaycastTarget() const { return m_RaycastTarget; }
    void RaycastTarget(bool value) { m_RaycastTarget = value; }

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
    Color m_Color = Color::white();
    Color m_Tint = Color::white();
    bool m_RaycastTarget = true;
    // The object's rect transform as last found; checked for life before use.
    mutable RectTransform* m_Rect = nullptr;
    mutable int m_RectId = 0;
};

}  // namespace engine
