/*
 * Hands out pooled points with just their position filled in, and resets every field so that a
 * reused point carries nothing over.
 */
#include "characters/movement/point_info.h"

#include "framework/core/pool/reference_pool.h"

namespace WayFinding {

PointInfo* PointInfo::Create(engine::Vector3 position) {
    PointInfo* point = Loomkit::ReferencePool::Acquire<PointInfo>();
    point->m_Position = position;
    return point;
}

void PointInfo::Clear() {
    SurroundPoints.clear();
    m_Position = engine::Vector3::zero();
    m_G = 0;
    m_H = 0;
    m_Parent = nullptr;
}

}  // namespace WayFinding
