/*
 * Holds what a path search needs for one graph point: its position, two cost values, the parent
 * link and the neighbours, reached through IPoint.
 */
#pragma once

#include <vector>

#include "characters/movement/i_point.h"
#include "framework/core/pool/i_reference.h"

namespace WayFinding {

// A pooled point of a point graph; the caller links the neighbours through SurroundPoints.
class PointInfo final : public IPoint, public Loomkit::IReference {
public:
    static PointInfo* Create(engine::Vector3 position);

    float G() const override { return m_G; }
    void G(float g) override { m_G = g; }
    float H() const override { return m_H; }
    void H(float h) override { m_H = h; }
    IPoint* Parent() const override { return m_Parent; }
    void Parent(IPoint* parent) override { m_Parent = parent; }
    engine::Vector3 PointVec() const override { return m_Position; }
    const std::vector<IPoint*>& GetSurroundPoint() const override { return SurroundPoints; }

    void Clear() override;

    // Plain links without ownership. Clear empties this point's own list only, so other points may
    // still list it.
    std::vector<IPoint*> SurroundPoints;

private:
    engine::Vector3 m_Position;
    float m_G = 0;
    float m_H = 0;
    IPoint* m_Parent = nullptr;
};

}  // namespace WayFinding
