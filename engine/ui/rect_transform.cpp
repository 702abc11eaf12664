#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = GetTransform()->Parent();
    if (parent == nullptr) return nullptr;
    if (parent == parentSeen_ && parentRect_ != nullptr &&
        Object::IsAlive(parentRect_, parentRectId_))
        return parentRect_;
    parentSeen_ = parent;
    parentRect_ = parent->GetGameObject()->GetComponent<RectTransform>();
    parentRectId_ = parentRect_ != nullptr ? parentRect_->GetInstanceID() : 0;
    return parentRect_;
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    const Rect area = parent != nullptr ? parent->GetRect() : Rect();
    const Vector2 weight = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return area.Min() + Vector2::Scale(area.Size(), weight);
}

Vector2 RectTransform::AnchoredPosition() const {
    const Vector3 local = GetTransform()->LocalPosition();
    return Vector2(local.x, local.y) - AnchorReference();
}

void RectTransform::AnchoredPosition(Vector2 value) {
    const Vector2 reference = AnchorReference();
    const Vector2 at = reference + value;
    const Vector3 local = GetTransform()->LocalPosition();
    GetTransform()->LocalPosition({at.x, at.y, local.z});
    Remember(reference);
}

void RectTransform::ApplyLayout() {
    const Vector2 reference = AnchorReference();
    if (hasReference_ && reference != reference_) {
        const Vector2 shift = reference - reference_;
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
    const Vector2 anchored = AnchoredPosition();
    anchorMin_ = value;
    AnchoredPosition(anchored);
}

void RectTransform::AnchorMax(Vector2 value) {
    const Vector2 anchored = AnchoredPosition();
    anchorMax_ = value;
    AnchoredPosition(anchored);
}

void RectTransform::Pivot(Vector2 value) {
    const Vector2 anchored = AnchoredPosition();
    pivot_ = value;
    AnchoredPosition(anchored);
}

Rect RectTransform::GetRect() const {
    const RectTransform* parent = ParentRect();
    const Vector2 parentSize = parent != nullptr ? parent->GetRect().Size() : Vector2::zero();
    const Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    return Rect(-Vector2::Scale(pivot_, size), size);
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::OffsetMin(Vector2 value) {
    const Vector2 offset = value - OffsetMin();
    sizeDelta_ -= offset;
    AnchoredPosition(AnchoredPosition() + Vector2::Scale(offset, Vector2::one() - pivot_));
}

void RectTransform::OffsetMax(Vector2 value) {
    const Vector2 offset = value - OffsetMax();
    sizeDelta_ += offset;
    AnchoredPosition(AnchoredPosition() + Vector2::Scale(offset, pivot_));
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = GetRect();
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
    sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    AnchoredPosition(anchored);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    Vector2 min = anchorMin_, max = anchorMax_;
    min[i] = anchor;
    max[i] = anchor;
    const Vector2 anchored = AnchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    AnchoredPosition(anchored);
    sizeDelta_[i] = size;
    Vector2 position = AnchoredPosition();
    position[i] = fromEnd ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
    AnchoredPosition(position);
}

void RectTransform::Stretch() {
    anchorMin_ = Vector2::zero();
    anchorMax_ = Vector2::one();
    sizeDelta_ = Vector2::zero();
    AnchoredPosition(Vector2::zero());
}

}  // namespace engine
