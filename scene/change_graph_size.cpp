/*
 * Turns the object's box collider into a nav penalty region, setting penalty and corners before
 * each apply.
 */
#include "scene/change_graph_size.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/nav/nav_penalty_region.h"
#include "engine/physics/box_collider.h"

void ChangeGraphSize::Awake() {
    m_Region = GetGameObject()->GetOrAddComponent<engine::NavPenaltyRegion>();
}

void ChangeGraphSize::Start() { Apply(); }

void ChangeGraphSize::Apply() {
    // Callers may get here before Awake has run.
    if (m_Region == nullptr) Awake();
    SetFootprint();
    m_Region->Apply();
}

void ChangeGraphSize::SetFootprint() {
    const auto* box = GetComponent<engine::BoxCollider>();
    const engine::Vector3 size = box != nullptr ? box->Size() : engine::Vector3::zero();
    const float x = size.x * 0.5f;
    const float z = size.z * 0.5f;
    m_Region->Penalty(Penalty);
    // Each side gets a margin of 1: a box of 4 by 2 has corners at x 3 and -3, z 2 and -2. With no
    // collider a 2 by 2 square remains.
    m_Region->Points(std::vector<engine::Vector3>{{x + 1.f, 0.f, z + 1.f},
                                                  {x + 1.f, 0.f, -1.f - z},
                                                  {-1.f - x, 0.f, -1.f - z},
                                                  {-1.f - x, 0.f, z + 1.f}});
}
