#pragma once

#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// The UI layout of an object: a rectangle placed in its parent's rectangle by anchors
// (0..1 of the parent), a pivot (0..1 of itself), the pivot's offset from the anchors and
// the size beyond the anchors' span. The object's transform local position is the pivot's
// place in the parent, so moving the transform moves the rect and the other way round;
// when the parent's rect changes, ApplyLayout moves the pivot to keep its anchored position.
class RectTransform final : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 AnchorMin() const { return m_AnchorMin; }
    void AnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return m_AnchorMax; }
    void AnchorMax(Vector2 value);
    Vector2 Pivot() const { return m_Pivot; }
    void Pivot(Vector2 value);
    Vector2 AnchoredPosition() const;
    void AnchoredPosition(Vector2 value);
    Vector3 AnchoredPosition3D() const;
    void AnchoredPosition3D(Vector3 value);
    Vector2 SizeDelta() const { return m_SizeDelta; }
    void SizeDelta(Vector2 value) {
        if (value == m_SizeDelta) return;
        m_SizeDelta = value;
        Changed();
    }
    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 OffsetMin() const;
    void OffsetMin(Vector2 value);
    Vector2 OffsetMax() const;
    void OffsetMax(Vector2 value);

    // The rectangle in the object's own space (the pivot at the origin).
    Rect GetRect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Anchors and offsets for filling the parent completely.
    void Stretch();

    // The parent's rect transform, or null at a root.
    RectTransform* ParentRect() const;
    // Point in the parent's space the anchors (weighted by the pivot) refer to.
    Vector2 AnchorReference() const;
    // Keeps the anchored position when the parent's rect changed size since the last
    // call (run top-down over a canvas before it is drawn or hit).
    void ApplyLayout();

    // Changes whenever a rect transform is made or any rect's size, anchors or pivot change:
    // until then (and while no parent changes) a laid-out canvas stays as it is.
    static std::uint64_t LayoutVersion() { return s_LayoutVersion; }

private:
    // Made or copied, a rect is new to the layout.
    struct NewRect {
        NewRect() { Changed(); }
        NewRect(const NewRect&) { Changed(); }
        NewRect& operator=(const NewRect&) = default;
    };
    static void Changed() { ++s_LayoutVersion; }

    void Remember(Vector2 reference) {
        m_Reference = reference;
        m_HasReference = true;
    }

    Vector2 m_Reference;
    bool m_HasReference = false;
    // The parent's rect transform as last found (layout asks for it constantly); checked
    // against the current parent and the object's life before use.
    mutable const Transform* m_ParentSeen = nullptr;
    mutable RectTransform* m_ParentRect = nullptr;
    mutable int m_ParentRectId = 0;
    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_SizeDelta{100.0f, 100.0f};
    NewRect m_New;
    static inline std::uint64_t s_LayoutVersion = 0;
};

}  // namespace engine
