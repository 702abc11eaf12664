/*
 * Turns a graphic's rect into coloured triangles and tests screen points against that rect.
 * BuildMesh works out the final colour, lets the virtual PopulateMesh append vertices in local
 * space, then moves those vertices to world space. Subclasses change the shape by overriding
 * PopulateMesh and reusing AddQuad and MakeVertex.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const {
    if (m_Rect != nullptr && m_Rect->GetGameObject() == GetGameObject() &&
        Object::IsAlive(m_Rect, m_RectId))
        return m_Rect;
    // An object without a rect transform is given one here, so even a const query can add a
    // component.
    m_Rect = GetGameObject()->GetOrAddComponent<RectTransform>();
    m_RectId = m_Rect->GetInstanceID();
    return m_Rect;
}

Canvas* Graphic::GetCanvas() const { return GetGameObject()->GetComponentInParent<Canvas>(); }

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    return RectTransformUtility::RectangleContainsScreenPoint(*GetRectTransform(), screenPoint,
                                                              eventCamera);
}

UiVertex Graphic::MakeVertex(Vector2 position, Vector2 uv, Color color) {
    return UiVertex{
        {position.x, position.y, 0.0f}, {uv.x, uv.y}, {color.r, color.g, color.b, color.a}};
}

void Graphic::AddQuad(std::vector<UiVertex>& out, Vector2 min, Vector2 max, Vector2 uvMin,
                      Vector2 uvMax, Color color) {
    const UiVertex a = MakeVertex(min, uvMin, color);
    const UiVertex b = MakeVertex({max.x, min.y}, {uvMax.x, uvMin.y}, color);
    const UiVertex c = MakeVertex(max, uvMax, color);
    const UiVertex d = MakeVertex({min.x, max.y}, {uvMin.x, uvMax.y}, color);
    // Two triangles share the diagonal from min to max, both wound a, b, c and a, c, d,
    // counter-clockwise with y up.
    out.insert(out.end(), {a, b, c, a, c, d});
}

void Graphic::PopulateMesh(std::vector<UiVertex>& out, Color color) const {
    const Rect r = GetRectTransform()->GetRect();
    AddQuad(out, r.Min(), r.Max(), Vector2::zero(), Vector2::one(), color);
}

void Graphic::BuildMesh(std::vector<UiVertex>& out) const {
    Color color = m_Color * m_Tint;
    // Alphas multiply: a colour at 1, a tint at 0.5 and groups at 0.5 give 0.25. At zero nothing
    // is appended.
    color.a *= CanvasGroup::AlphaAt(GetTransform());
    if (color.a <= 0.0f) return;
    // The buffer may already hold vertices of other graphics in world space, so only those from
    // this index on are transformed.
    const std::size_t first = out.size();
    PopulateMesh(out, color);
    const Matrix4x4& toWorld = GetTransform()->LocalToWorldMatrix();
    for (std::size_t i = first; i < out.size(); ++i) {
        const Vector3 p =
            toWorld.MultiplyPoint3x4({out[i].position[0], out[i].position[1], out[i].position[2]});
        out[i].position[0] = p.x;
        out[i].position[1] = p.y;
        out[i].position[2] = p.z;
    }
}

}  // namespace engine
