/*
 * Serves a salon without a walking worker. The constructor searches the tree of child views once
 * and sorts what it finds into places and money piles; each Work call then goes over those two
 * lists and decides by a place's current state whether to work it or bring it a bottle. The lists
 * hold plain pointers and are not refreshed, so views added later are missed and the collected
 * ones have to outlive the calls to Work.
 */
#include "support/stand_in_worker.h"

#include <any>
#include "framework/runtime/entity/entity_child_view.h"

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/entity/entity_component.h"
#include "scene/hr_room_entity_child.h"
#include "scene/i_can_work_module_interface.h"
#include "scene/i_sharmpoo_interfaces.h"
#include "scene/money_kuang_child.h"
#include "scene/spawn_data.h"
#include "scene/world_scene_hooks.h"

namespace testsupport {

StandInWorker::StandInWorker(const LoomkitRuntime::ChildViewOwner& owner)
    : m_Hands(engine::GameObject::Create("StandInWorker")->GetTransform()) {
    Collect(owner);
}

void StandInWorker::Collect(const LoomkitRuntime::ChildViewOwner& owner) {
    for (LoomkitRuntime::EntityChildView* view : owner.ChildViews()) {
        // The HR room's spot only opens the hire panel: nothing to work there.
        auto* place = dynamic_cast<ICanWorkModuleInterface*>(view);
        // A view can land in both lists, since the place and pile checks are independent.
        if (place != nullptr && dynamic_cast<HRRoomEntityChild*>(view) == nullptr)
            m_Places.push_back(place);
        if (auto* pile = dynamic_cast<MoneyKuangChild*>(view)) m_Piles.push_back(pile);
        // A child view owns children of its own, so the recursion reaches places at any depth.
        Collect(*view);
    }
}

void StandInWorker::Skip(const ICanWorkModuleInterface* place) { std::erase(m_Places, place); }

void StandInWorker::Work(float seconds) {
    using ModuleWorkType = ConstClassValue::ModuleWorkType;
    for (ICanWorkModuleInterface* place : m_Places) {
        const ModuleWorkType state = place->WorkType().Value();
        // Working counts too: a place already begun gets this frame's seconds on every call, not
        // just the first.
        if (state == ModuleWorkType::WaitWork || state == ModuleWorkType::Working)
            place->StartWork(seconds);
        else if (auto* station = dynamic_cast<IAddSharmpooInterface*>(place);
                 station != nullptr && state == ModuleWorkType::CanNotWork &&
                 station->CanAddSharmpoo())
            BringSharmpoo(*station);
    }
    for (MoneyKuangChild* pile : m_Piles)
        if (pile->Count() > 0) pile->RefreshProgress(1.f, this);
}

engine::Vector3 StandInWorker::GetPickToPos(Space space) const {
    return space == Space::Self ? engine::Vector3::zero() : m_Hands->Position();
}

engine::Transform* StandInWorker::GetPickTransform() const { return m_Hands; }

void StandInWorker::BringSharmpoo(IAddSharmpooInterface& station) {
    auto* entities = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::EntityComponent>();
    // With no entity component or no template name nothing is brought, and the station is tried
    // again on the next Work call while it still lacks a bottle.
    if (entities == nullptr || WorldSceneHooks::SharmpooTemplate.empty()) return;
    auto* spawn = SpawnData::Create<SpawnData>(TransformStruct::Zero());
    LoomkitRuntime::EntityLogic* bottle = entities->ShowEntityOfType(
        ISharmpooItemInterface::LogicTypeName, ISharmpooItemInterface::EntityAssetName, nullptr,
        engine::Resources::LoadTemplate(WorldSceneHooks::SharmpooTemplate), std::any(spawn));
    if (bottle == nullptr) {
        // The spawn data came from the reference pool; when no entity was shown it has to be given
        // back here.
        Loomkit::ReferencePool::Release(spawn);
        return;
    }
    station.AddSharmpoo(bottle);
}

}  // namespace testsupport
