#include "characters/staff/states/put_out_sharmpoo_state.h"

#include "engine/core/transform.h"
#include "scene/i_can_work_module_interface.h"
#include "scene/random_point_component.h"
#include "scene/wash_hair_entity_child.h"
#include "world/mission_info.h"

namespace HireCharacter {

namespace {

constexpr float kShortestDirection = 1e-5f;

// From the staff member toward the station's bottle places, level (the model stays upright);
// zero when they are (almost) at the same spot.
engine::Vector3 TowardBottles(const engine::Transform& staff, WashHairEntityChild& station) {
    const WashHairBind* bind = station.Bind();
    const engine::Transform* places = bind != nullptr && bind->SharmpooParent != nullptr
                                          ? bind->SharmpooParent->GetTransform()
                                          : station.Root();
    if (places == nullptr) return engine::Vector3::zero();
    engine::Vector3 direction = places->Position() - staff.Position();
    direction.y = 0.f;
    return direction.Magnitude() < kShortestDirection ? engine::Vector3::zero()
                                                      : direction.Normalized();
}

}  // namespace

void PutOutSharmpooState::Clear() {
    m_Station = nullptr;
    SubscriberBase::Clear();
}

void PutOutSharmpooState::OnEnter(IFsm* machine) {
    SubscriberBase::OnEnter(machine);
    MissionInfo* mission = machine->Owner()->ReceivedMission();
    m_Station = mission != nullptr ? dynamic_cast<WashHairEntityChild*>(
                                         mission->GetMissionDataInfo<ICanWorkModuleInterface*>(""))
                                   : nullptr;
    TurnToward(m_Station != nullptr
                   ? TowardBottles(*machine->Owner()->CachedTransform(), *m_Station)
                   : engine::Vector3::zero());
}

void PutOutSharmpooState::OnUpdate(IFsm* machine, float elapseSeconds, float realElapseSeconds) {
    SubscriberBase::OnUpdate(machine, elapseSeconds, realElapseSeconds);
    if (MissionGone(machine) || !Ready() || m_Station == nullptr) return;
    // The first bottle ends the order; the rest of this frame's bottles still go while the
    // station holds fewer than two.
    HireCharacterEntity& staff = *machine->Owner();
    while (staff.CarriesSomething() && m_Station->CanAddSharmpoo()) staff.HandBottleTo(*m_Station);
}

void PutOutSharmpooState::OnLeave(IFsm* machine, bool isShutdown) {
    m_Station = nullptr;
    SubscriberBase::OnLeave(machine, isShutdown);
}

}  // namespace HireCharacter
