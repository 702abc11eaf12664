/*
 * Runs one spawner: OnShow takes over the pooled settings and looks up or awaits the opening
 * event, and OnUpdate then compares the live count with the maximum, runs the interval timer and
 * sends a customer through CustomerEntrance. guideIsFinish is the gate between the two halves,
 * because GetCustomMaxCount stays 0 until it is set. The timer and Data belong to the spawner and
 * go back to the pool in Clear.
 */
#include "scene/create_customer_child.h"

#include <string>

#include "economy/time_keep_data.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/entity/i_entity_group.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/core/utility/utility_text.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/components/log.h"
#include "framework/runtime/entity/entity.h"
#include "framework/runtime/entity/entity_component.h"
#include "scene/create_customer_data.h"
#include "scene/customer_entrance.h"
#include "scene/i_custom_kind_interface.h"
#include "scene/line_up_child.h"
#include "scene/world_entity.h"
#include "scene/world_scene_hooks.h"
#include "world/game_event_finish_event_arg.h"
#include "world/game_event_info.h"
#include "world/world_info.h"

using CustomerType = ConstClassValue::CustomerType;

void CreateCustomerChild::OnShow(const std::any& userData) {
    EntityChildViewBindBehaviour::OnShow(userData);
    // The pointer form of any_cast gives nullptr for user data of another type; Data is then null,
    // the maximum is 0 and OnUpdate returns before it reads Data.
    const auto* data = std::any_cast<CreateCustomerData*>(&userData);
    Data = data != nullptr ? *data : nullptr;
    guideIsFinish = false;
    m_ReportedMissingLogic = false;
    m_World = Root() != nullptr ? Root()->GetGameObject()->GetComponent<WorldEntity>() : nullptr;
    m_Entities = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::EntityComponent>();
    // Must come after Data and m_World are set: the event name depends on the kind in Data, and
    // the row is searched in the world's record.
    WatchOpeningEvent();
}

void CreateCustomerChild::Clear() {
    if (timeKeepData != nullptr) Loomkit::ReferencePool::Release(timeKeepData);
    timeKeepData = nullptr;
    if (Data != nullptr) Loomkit::ReferencePool::Release(Data);
    Data = nullptr;
    guideIsFinish = false;
    m_World = nullptr;
    m_Entities.Reset();
    m_CustomerGroup.Reset();
    EntityChildViewBindBehaviour::Clear();
}

void CreateCustomerChild::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    EntityChildViewBindBehaviour::OnUpdate(elapseSeconds, realElapseSeconds);
    const int maxCount = GetCustomMaxCount();
    // A positive maximum also proves that Data is not null, which the lines below rely on. No
    // timer is created while the kind is full: if a spawn takes the last place, the next interval
    // begins only when a place is free again.
    if (maxCount <= 0 || GetCustomCount() >= maxCount) return;
    // A timer that ran out while the salon was full spawns the moment a place frees up.
    if (timeKeepData == nullptr) timeKeepData = TimeKeepData::Create(Data->CreateInterTime, true);
    if (timeKeepData->Progress() < 1.f) return;
    // The timer is given up before the spawn and whatever its outcome, so a failed attempt is
    // repeated after a full interval and not on the next frame.
    Loomkit::ReferencePool::Release(timeKeepData);
    timeKeepData = nullptr;
    SpawnCustomer(Data->CustomerType);
}

const char* CreateCustomerChild::OpeningGameEventName() const {
    // Without Data the kind counts as WashHair, which takes the default branch.
    switch (Data != nullptr ? Data->CustomerType : CustomerType::WashHair) {
        case CustomerType::Vip:
            return ConstClassValue::GameEventName_ShowVipCustomer;
        case CustomerType::Mask:
            return ConstClassValue::GameEventName_UnlockMask;
        default:
            return ConstClassValue::GameEventName_ShowFirstCustomer;
    }
}

int CreateCustomerChild::GetCustomMaxCount() const {
    if (!guideIsFinish || Data == nullptr) return 0;
    switch (Data->CustomerType) {
        case CustomerType::WashHair:
            return 8;
        case CustomerType::Vip:
            return 1;
        case CustomerType::Mask:
            return 5;
    }
    return 0;
}

int CreateCustomerChild::GetCustomCount() const {
    if (Data == nullptr) return 0;
    // Only washing customers are measured by their queue, so one who has left the queue makes room
    // for the next even while still in the salon.
    if (Data->CustomerType != CustomerType::WashHair)
        return CountShownCustomers(Data->CustomerType);
    const LineUpChild* queue = m_World != nullptr ? m_World->WashHairLineUp : nullptr;
    if (queue == nullptr) return 0;
    int standing = 0;
    // Null entries in the queue list are not customers and must not use up the maximum.
    for (const ICanLineInterface* member : queue->lineUpList)
        if (member != nullptr) ++standing;
    return standing;
}

Loomkit::IEntityGroup* CreateCustomerChild::CustomerGroup() const {
    // Found once: the group is made with the others while the game loads.
    if (m_CustomerGroup.Get() == nullptr && m_Entities.Get() != nullptr)
        m_CustomerGroup = m_Entities->Manager().GetEntityGroup(CustomLogicName);
    return m_CustomerGroup.Get();
}

int CreateCustomerChild::CountShownCustomers(CustomerType type) const {
    const Loomkit::IEntityGroup* group = CustomerGroup();
    if (group == nullptr) return 0;
    int count = 0;
    for (Loomkit::IEntity* entity : group->GetAllEntities()) {
        // The cast sorts out entities whose logic is missing or is no customer. Leaving customers
        // are skipped too, so a new VIP can come in while the last one is walking out.
        const auto* customer = dynamic_cast<const ICustomKindInterface*>(
            static_cast<LoomkitRuntime::Entity*>(entity)->Logic());
        if (customer != nullptr && customer->GetCustomType() == type && !customer->IsLeaving())
            ++count;
    }
    return count;
}

void CreateCustomerChild::GM_AddVipCustom() {
    // Neither guideIsFinish nor the interval timer is consulted here, and the timer is left as it
    // was.
    if (CountShownCustomers(CustomerType::Vip) > 0) {
        LoomkitRuntime::Log::Warning("已经有vip顾客");
        return;
    }
    SpawnCustomer(CustomerType::Vip);
}

void CreateCustomerChild::SpawnCustomer(CustomerType type) {
    const std::vector<std::string>* templates = CustomerEntrance::TemplatesOf(type);
    // A kind without a list is logged on every attempt, unlike the setup errors below, which
    // m_ReportedMissingLogic limits to one message per show.
    if (templates == nullptr) {
        LoomkitRuntime::Log::Error(Loomkit::Utility::Text::Format(
            "Data.CustomerType:{0} is not create customer", static_cast<int>(type)));
        return;
    }
    if (!engine::TypeRegistry::IsRegistered(CustomLogicName) || templates->empty()) {
        if (!m_ReportedMissingLogic)
            LoomkitRuntime::Log::Error(
                "No customer can be spawned: " +
                (templates->empty()
                     ? std::string("the customer template list is empty")
                     : "no entity logic is registered as '" + CustomLogicName + "'"));
        m_ReportedMissingLogic = true;
        return;
    }
    // Without a bind the point is null, and Show then sends nobody.
    CustomerEntrance::Show(type, Bind() != nullptr ? Bind()->CustomSpawn : nullptr);
}

void CreateCustomerChild::WatchOpeningEvent() {
    const WorldInfo* record = m_World != nullptr ? m_World->World() : nullptr;
    // With no record or no matching row guideIsFinish stays false, so this spawner sends no
    // customers on its own during this show.
    if (record == nullptr) return;
    // The opening event is the first row of its name; a finish counts only when it is that row
    // of this world (a finish delivered after a world change belongs to another world).
    const GameEventInfo* opening = record->FindGameEvent(OpeningGameEventName());
    if (opening == nullptr) return;
    // The event may have finished before this show, so its stored progress is checked first; the
    // subscription covers only a finish still to come.
    if (opening->Progress() == GameEventProgress::Finish) {
        guideIsFinish = true;
        return;
    }
    // The handler keeps the two ids by value, so it does not depend on the record or the row still
    // existing when it runs.
    const int worldId = record->WorldID();
    const int gameEventId = opening->GameEventID();
    Subscribe(GameEventFinishEventArg::EventId(),
              Loomkit::GameEventHandler::Bind(
                  this, [this, worldId, gameEventId](void*, Loomkit::GameEventArgs& e) {
                      if (static_cast<GameEventFinishEventArg&>(e).Is(worldId, gameEventId))
                          guideIsFinish = true;
                  }));
}
