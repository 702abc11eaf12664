/*
 * Places and sizes a rect relative to its parent's rect from anchors, pivot and size delta. The
 * anchored position is not stored: it is the transform's local position minus AnchorReference, so
 * reading it and writing it both go through that point. GetRect and AnchorReference climb the
 * parents recursively, and ApplyLayout moves the rect when its reference point has shifted.
 * Setters that change the anchors or the pivot read the anchored position first and write it back
 * afterwards.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = GetTransform()->Parent();
    if (parent == nullptr) return nullptr;
    // The cached rect holds only while the parent is the same and the rect is alive. A parent
    // without a rect is looked up again on each call.
    if (parent == m_ParentSeen && m_ParentRect != nullptr &&
        Object::IsAlive(m_ParentRect, m_ParentRectId))
        return m_ParentRect;
    m_ParentSeen = parent;
    m_ParentRect = parent->GetGameObject()->GetComponent<RectTransform>();
    m_ParentRectId = m_ParentRect != nullptr ? m_ParentRect->GetInstanceID() : 0;
    return m_ParentRect;
}

// The point in the parent's space that the anchored position is measured from: the pivot's place
// between the two anchors. For a parent spanning -200 to 200 with anchors 0 and 0.5 and pivot 0.5,
// the weight is 0.25 and the point is -100.
Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    const Rect area = parent != nullptr ? parent->GetRect() : Rect();
    const Vector2 weight = m_AnchorMin + Vector2::Scale(m_AnchorMax - m_AnchorMin, m_Pivot);
    return area.Min() + Vector2::Scale(area.Size(), weight);
}

Vector2 RectTransform::AnchoredPosition() const {
    const Vector3 local = GetTransform()->LocalPosition();
    return Vector2(local.x, local.y) - AnchorReference();
}

void RectTransform::AnchoredPosition(Vector2 value) {
    const Vector2 reference = AnchorReference();
    const Vector2 at = reference + value;
    // Depth is not part of the layout, so z is carried over.
    const Vector3 local = GetTransform()->LocalPosition();
    GetTransform()->LocalPosition({at.x, at.y, local.z});
    Remember(reference);
}

void RectTransform::ApplyLayout() {
    const Vector2 reference = AnchorReference();
    // With no earlier reference there is nothing to compare, so the local position stands.
    // Otherwise the rect follows its anchor: if the parent's right edge goes from 200 to 300, a
    // rect anchored there moves by 100 and keeps its anchored position.
    if (m_HasReference && reference != m_Reference) {
        const Vector2 shift = reference - m_Reference;
        const Vector3 local = GetTransform()->LocalPosition();
        GetTransform()->LocalPosition({local.x + shift.x, local.y + shift.y, local.z});
    }
    Remember(reference);
}

Vector3 RectTransform::AnchoredPosition3D() const {
    const Vector2 a = AnchoredPosition();
    return {a.x, a.y, GetTransform()->LocalPosition().z};
}

void RectTransform::AnchoredPosition3D(Vector3 value) {
    const Vector2 reference = AnchorReference();
    const Vector2 at = reference + Vector2(value.x, value.y);
    GetTransform()->LocalPosition({at.x, at.y, value.z});
    Remember(reference);
}

// Changing anchors or pivot keeps the anchored position and size delta, as the phone
// engine does, so the rect may move.
void RectTransform::AnchorMin(Vector2 value) {
    // Must be read before the anchor changes, since the getter measures from the reference the
    // anchors define.
    const Vector2 anchored = AnchoredPosition();
    m_AnchorMin = value;
    Changed();
    AnchoredPosition(anchored);
}

void RectTransform::AnchorMax(Vector2 value) {
    const Vector2 anchored = AnchoredPosition();
    m_AnchorMax = value;
    Changed();
    AnchoredPosition(anchored);
}

void RectTransform::Pivot(Vector2 value) {
    const Vector2 anchored = AnchoredPosition();
    m_Pivot = value;
    Changed();
    AnchoredPosition(anchored);
}

Rect RectTransform::GetRect() const {
    const RectTransform* parent = ParentRect();
    const Vector2 parentSize = parent != nullptr ? parent->GetRect().Size() : Vector2::zero();
    // The anchors claim a share of the parent and the size delta is added: a parent 400 wide with
    // anchors 0.25 and 0.75 and a delta of 20 gives 220. Without a parent rect the delta alone is
    // the size.
    const Vector2 size = Vector2::Scale(parentSize, m_AnchorMax - m_AnchorMin) + m_SizeDelta;
    // The origin is the pivot, so a width of 220 with pivot 0.5 runs from -110 to 110.
    return Rect(-Vector2::Scale(m_Pivot, size), size);
}

// Distance from the lower-left anchor point to the rect's lower-left corner.
Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Vector2::Scale(m_SizeDelta, m_Pivot);
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(m_SizeDelta, Vector2::one() - m_Pivot);
}

void RectTransform::OffsetMin(Vector2 value) {
    // Moves the lower-left corner and leaves the upper-right in place. With pivot 0.5, position 0
    // and delta 100 the offsets are -50 and 50. Setting -30 gives offset 20, delta 80 and position
    // 10, so the upper offset is still 50.
    const Vector2 offset = value - OffsetMin();
    m_SizeDelta -= offset;
    Changed();
    AnchoredPosition(AnchoredPosition() + Vector2::Scale(offset, Vector2::one() - m_Pivot));
}

void RectTransform::OffsetMax(Vector2 value) {
    // The mirror case: growth goes to the upper-right corner, so the position shifts by the
    // pivot's share.
    const Vector2 offset = value - OffsetMax();
    m_SizeDelta += offset;
    Changed();
    AnchoredPosition(AnchoredPosition() + Vector2::Scale(offset, m_Pivot));
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = GetRect();
    // Corners run clockwise from the lower left, with y up.
    return {Vector3(r.XMin(), r.YMin(), 0), Vector3(r.XMin(), r.YMax(), 0),
            Vector3(r.XMax(), r.YMax(), 0), Vector3(r.XMax(), r.YMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& c : corners) c = GetTransform()->TransformPoint(c);
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const RectTransform* parent = ParentRect();
    const float parentSize = parent != nullptr ? parent->GetRect().Size()[i] : 0.0f;
    const Vector2 anchored = AnchoredPosition();
    // Takes off what the anchors already contribute: a size of 300 in a stretched axis of a 400
    // parent needs a delta of -100. The position is kept, so the rect grows around its pivot.
    m_SizeDelta[i] = size - parentSize * (m_AnchorMax[i] - m_AnchorMin[i]);
    Changed();
    AnchoredPosition(anchored);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    Vector2 min = m_AnchorMin, max = m_AnchorMax;
    // Both anchors move to the same edge on this axis, so the parent's size drops out and the size
    // delta is the size itself.
    min[i] = anchor;
    max[i] = anchor;
    const Vector2 anchored = AnchoredPosition();
    m_AnchorMin = min;
    m_AnchorMax = max;
    AnchoredPosition(anchored);
    m_SizeDelta[i] = size;
    Changed();
    Vector2 position = AnchoredPosition();
    // The position is that of the pivot, not the edge. From the right with inset 10, size 100 and
    // pivot 0.5 it is -60, which puts the rect's right edge at -10.
    position[i] = fromEnd ? -inset - size * (1.0f - m_Pivot[i]) : inset + size * m_Pivot[i];
    AnchoredPosition(position);
}

// With full anchors, no delta and no offset the rect covers the parent's exactly, whatever the
// pivot.
void RectTransform::Stretch() {
    m_AnchorMin = Vector2::zero();
    m_AnchorMax = Vector2::one();
    m_SizeDelta = Vector2::zero();
    Changed();
    AnchoredPosition(Vector2::zero());
}

}  // namespace engine
