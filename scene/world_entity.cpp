/*
 * Turns a shown world template into a running world and answers the guide for events aimed at the
 * world itself. OnShow takes over the pooled WorldData, fetches the current world record and adds
 * queues, starting money, stations and customer creators as child entities. Guide events are
 * attached after that, because they look up those children by type or ID, and the player comes
 * last, since the start point depends on the door's unlock event. The guide methods at the end
 * first check that an event belongs to the world and then read the state of stations and
 * customers. OnHide and OnDestroy both return the data through one helper.
 */
#include "scene/world_entity.h"

#include <string>

#include "economy/grow_updata_with_good.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "framework/core/base/loomkit_exception.h"
#include "framework/core/data/data_node.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/core/utility/utility_text.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/saved/bindable_bool_save.h"
#include "framework/runtime/saved/bindable_int_save.h"
#include "scene/ad_reward_spawner.h"
#include "scene/create_customer_child.h"
#include "scene/create_customer_data.h"
#include "scene/current_world.h"
#include "scene/guide_marker_spawner.h"
#include "scene/guide_target_answers.h"
#include "scene/line_up_child.h"
#include "scene/line_up_data.h"
#include "scene/money_kuang_child.h"
#include "scene/money_kuang_data.h"
#include "scene/robot_entity_child.h"
#include "scene/spawn_data.h"
#include "scene/template_entity.h"
#include "scene/world_data.h"
#include "scene/world_scene_hooks.h"
#include "world/game_event_info.h"
#include "world/hr_room_info.h"
#include "world/world_info.h"

namespace {

using Names = ConstClassValue;

// Dereferences the event unchecked, so callers must have ruled out null first.
bool Is(const GameEventInfo* gameEvent, const char* name) {
    return gameEvent->GameEventName() == name;
}

}  // namespace

// From the moment Data is set this entity owns it. The throw happens before that, so a failed show
// leaves nothing here to release.
void WorldEntity::OnShow(const std::any& userData) {
    EntiyLogicBindBehaviour::OnShow(userData);
    // The pointer form of any_cast gives null instead of throwing when the any is empty or holds
    // another type, so both cases end in the exception below, as does a stored null pointer.
    WorldData* const* data = std::any_cast<WorldData*>(&userData);
    if (data == nullptr || *data == nullptr)
        throw Loomkit::LoomkitException("World entity needs a WorldData as user data.");
    Data = *data;
    // Puts the world at the origin without rotation, whatever transform the object had before.
    CachedTransform()->Position(engine::Vector3::zero());
    CachedTransform()->EulerAngles(engine::Vector3::zero());
    m_World = CurrentWorld::Record();
    m_Entities = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::EntityComponent>();
    // Without a world record or a bind nothing is built, but Data is already stored, so hiding the
    // entity still returns it to the pool.
    if (m_World == nullptr || Bind() == nullptr) return;
    // The steps depend on each other: InitGuide needs the pile from InitialCapital and the
    // stations from InitModule, and InitClientCharater needs the door child.
    RegisterHRLevels();
    InitLineUp();
    InitialCapital();
    InitModule();
    InitGuide();
    AdRewardSpawner::ShowAll(m_World);
    InitClientCharater();
}

// Drops the references of this showing; the children are not released by these assignments.
void WorldEntity::OnHide(bool isShutdown, const std::any& userData) {
    EntiyLogicBindBehaviour::OnHide(isShutdown, userData);
    ReleaseData();
    WashHairLineUp = nullptr;
    MaskLineUp = nullptr;
    // InitialCapital leaves this pointer alone when it returns early, so a value kept from an
    // earlier showing would be used by the gold guide event as if the pile still existed.
    InitMoneyChild = nullptr;
    ClientCharacterEntity.Reset();
    m_World = nullptr;
}

void WorldEntity::OnDestroy() {
    // A world still shown when the game ends: its views go back to the pool with its data.
    ReleaseChildViews();
    // Does nothing if OnHide has already run, because Data is null by then.
    ReleaseData();
    EntiyLogicBindBehaviour::OnDestroy();
}

// Clearing Data after the release makes a second call harmless. OnHide and OnDestroy may both come
// here, and the same object must not go into the pool twice.
void WorldEntity::ReleaseData() {
    if (Data == nullptr) return;
    Loomkit::ReferencePool::Release(Data);
    Data = nullptr;
}

void WorldEntity::RegisterHRLevels() {
    HRRoomInfo* room = m_World->HRRoomInfo();
    if (room == nullptr) return;
    // Work speed and income share one handler that ignores the new value, so raising either level
    // plays the same staff effect. A level that is null is skipped.
    for (GrowUpdataWithGood* level : {room->Level_WorkSpeed(), room->Level_IncomeInfo()}) {
        if (level != nullptr)
            Register(level->CurrentLevel(),
                     [this](const int& value) { OnValueChange_WorkSpeedLevel(value); });
    }
}

// Both queues hang on the world root and differ only in their type and in the points taken from
// the bind.
void WorldEntity::InitLineUp() {
    engine::Transform* root = CachedTransform();
    WashHairLineUp = AddChildEntity<LineUpChild>(
        root, LineUpData::Create(ConstClassValue::LineUpType::WashHair, Bind()->LineupHire));
    MaskLineUp = AddChildEntity<LineUpChild>(
        root, LineUpData::Create(ConstClassValue::LineUpType::Mask, Bind()->MaskLineupHire));
}

// Adds the pile only while the starting money has not been taken and the template has a place for
// it. Otherwise InitMoneyChild stays null and the gold guide event gets no marker.
void WorldEntity::InitialCapital() {
    if (m_World->IsGetInitialCapital().Value() || Bind()->InitMoney == nullptr) return;
    // The first argument is the worth of one item, the second the whole sum: if
    // InitialCapitalItems were 50, a capital of 1000 would be laid out in items worth 20 each.
    const double money = m_World->GetInitialCapital();
    // The pile marks the starting money as taken once it is empty.
    InitMoneyChild =
        AddChildEntity<MoneyKuangChild>(Bind()->InitMoney->GetTransform(),
                                        MoneyKuangData::Create(money / InitialCapitalItems, money));
}

// Finds a station's saved record by putting its ID into the node name format. Gives null when the
// world has no such node, and callers have to cope with that.
Loomkit::Variable* WorldEntity::RecordOf(const char* nodeFormat, int id) const {
    const Loomkit::DataNode* node =
        m_World->SelfDataNode()->GetChild(Loomkit::Utility::Text::Format(nodeFormat, id));
    return node != nullptr ? node->GetData() : nullptr;
}

// Adds a child for each bind of the type found in the template and pairs it with its record
// through the bind's ID. The record type is deduced from the child's Data member, so the two
// cannot drift apart.
template <class TChild, class TBind>
void WorldEntity::AddStations(const char* nodeFormat) {
    using TData = std::remove_pointer_t<decltype(TChild::Data)>;
    // Passing true includes inactive objects, so stations that are switched off in the template
    // also get their child.
    for (TBind* bind : GetGameObject()->GetComponentsInChildren<TBind>(true)) {
        AddChildEntity<TChild>(bind->GetTransform(),
                               std::any(dynamic_cast<TData*>(RecordOf(nodeFormat, bind->ID))));
    }
}

// Adds at most one child. A template without the bind simply gets none, which is why later
// GetEntityChild results are checked for null before use.
template <class TChild, class TBind>
void WorldEntity::AddSingle(const std::any& userData, bool includeInactive) {
    if (TBind* bind = GetGameObject()->GetComponentInChildren<TBind>(includeInactive))
        AddChildEntity<TChild>(bind->GetTransform(), userData);
}

// The user data travels as std::any, which keeps the argument's own type; a child has to cast to
// exactly that type, so changing what an accessor returns here affects the child too.
void WorldEntity::InitModule() {
    // The door is looked up among active objects only. If it is inactive no door child exists, and
    // ClientStartPoint then treats the world as already open.
    AddSingle<DoorEntityChild, DoorBind>(m_World->RoomInfo(), false);
    AddSingle<CashierDeskEntityChild, CashierDeskBind>(m_World->CashierDeskInfo());
    AddStations<WashHairEntityChild, WashHairBind>(Names::WashHairStr);
    AddSingle<SharmpooProvideChild, SharmpooProvideBind>({});
    AddSingle<TrashCanChild, TrashCanBind>({});
    AddSingle<RobotEntityChild, RobotEntityBind>(m_World);
    AddStations<CutHairEntityChild, CutHairBind>(Names::CutHairStr);
    AddSingle<VipCutHairEntityChild, VipCutHairBind>(m_World->VipRoomInfo());
    AddStations<MaskEntityChild, MaskBind>(Names::MaskStr);
    AddSingle<HRRoomEntityChild, HRRoomBind>(m_World->HRRoomInfo());
    AddStations<AreaEntityChild, AreaBind>(Names::AreaStr);
    AddSingle<QuarrelChild, QuarrelChildBind>({});
    engine::Transform* root = CachedTransform();
    // Washing, VIP and mask customers each have their own creator on the world root, so one kind
    // can be changed without touching the others.
    AddChildEntity<CreateCustomerChild>(
        root, CreateCustomerData::Create(ConstClassValue::CustomerType::WashHair, 2.f));
    AddChildEntity<CreateCustomerChild>(
        root, CreateCustomerData::Create(ConstClassValue::CustomerType::Vip, 30.f));
    AddChildEntity<CreateCustomerChild>(
        root, CreateCustomerData::Create(ConstClassValue::CustomerType::Mask, 5.f));
}

// Picks the start by the state of the door's unlock event. No door, or a door without such an
// event, counts as open; only an event that is not yet finished leads to ClientSpawnUnmanage.
engine::Transform* WorldEntity::ClientStartPoint() const {
    const DoorEntityChild* door = GetEntityChild<DoorEntityChild>();
    const GameEventInfo* unlockDoor = door != nullptr ? door->UnlockGameEventInfo : nullptr;
    const bool doorClosed =
        unlockDoor != nullptr && unlockDoor->Progress() != GameEventProgress::Finish;
    return doorClosed ? Bind()->ClientSpawnUnmanage : Bind()->ClientSpawnManage;
}

void WorldEntity::InitClientCharater() {
    engine::Transform* start = ClientStartPoint();
    // A template that leaves the chosen start point unset shows no player at all.
    if (start == nullptr) return;
    auto* spawn =
        SpawnData::Create<CharacterData>(TransformStruct(start->Position(), start->EulerAngles()));
    LoomkitRuntime::EntityLogic* player = TemplateEntity::Show(
        m_Entities.Get(), ClientCharacterLogicName, ConstClassValue::ClientCharacterStr,
        WorldSceneHooks::ClientCharacterTemplate, std::any(spawn));
    // If nothing was shown, nobody took over the spawn data, so it goes back to the pool here.
    // After a successful show it must not be released here, as it was handed over with the entity.
    if (player == nullptr) Loomkit::ReferencePool::Release(spawn);
    ClientCharacterEntity.Reset(player);
}

// Plays the level effect on the employees now shown and lets the camera follow the first of them.
// Without a camera hook the effects still play.
void WorldEntity::OnValueChange_WorkSpeedLevel(int /*level*/) {
    if (WorldSceneHooks::Staff == nullptr) return;
    std::vector<engine::Transform*> employees;
    WorldSceneHooks::Staff->ShownEmployees(employees);
    // Guards the front() call below, which is undefined on an empty vector.
    if (employees.empty()) return;
    if (WorldSceneHooks::Camera != nullptr)
        WorldSceneHooks::Camera->FollowFor(employees.front(), 2.f, 0.1f, true);
    for (engine::Transform* employee : employees)
        WorldSceneHooks::Staff->PlayLevelEffect(employee, 1.f);
}

// Guide events are attached in row order to the scene object that answers for them.
void WorldEntity::InitGuide() {
    for (GameEventInfo* gameEvent : m_World->AllGameEventList()) AttachGameEvent(gameEvent);
}

// Resolves the IDs in the event's list to stations, keeping their order. IDs without a station are
// dropped: a list of 1, 2, 9 with no station 9 gives two entries. An ID listed twice gives its
// station twice.
template <class TChild>
std::vector<TChild*> WorldEntity::ListedStations(const GameEventInfo* gameEvent) const {
    std::vector<TChild*> stations;
    for (int id : gameEvent->configInfo().UserDataList)
        if (TChild* station = GetStationByID<TChild>(id)) stations.push_back(station);
    return stations;
}

int WorldEntity::FirstListedID(const GameEventInfo* gameEvent) const {
    const auto& ids = gameEvent->configInfo().UserDataList;
    // An empty list falls back to ID 1, so callers always get an ID, though not necessarily one
    // that has a station.
    return ids.empty() ? 1 : ids.front();
}

// One event may unlock several stations at once, as it is added to each one listed.
template <class TChild>
void WorldEntity::AttachUnlock(GameEventInfo* gameEvent) {
    for (TChild* station : ListedStations<TChild>(gameEvent))
        station->AddUnlockGameEvent(gameEvent);
}

template <class TChild>
void WorldEntity::AttachLevelUp(GameEventInfo* gameEvent) {
    for (TChild* station : ListedStations<TChild>(gameEvent))
        station->AddLevelUpGameEvent(gameEvent);
}

// Callers pass false for showGuideEntity when the world itself shows the marker through
// AttachToWorld, and true when the station has to show it.
template <class TChild>
void WorldEntity::AttachOther(GameEventInfo* gameEvent, bool showGuideEntity) {
    for (TChild* station : ListedStations<TChild>(gameEvent))
        station->AddOtherGameEvent(gameEvent, showGuideEntity);
}

// Makes the world the guide target, so the guide methods below are asked about the event. Each
// event name sent here must also be in IsWorldGuideEvent, or those methods will report it as not
// dealt with.
void WorldEntity::AttachToWorld(GameEventInfo* gameEvent) {
    GuideMarkerSpawner::Show(gameEvent, this);
}

// Chooses the target by event name. A target that does not exist in this world is skipped
// silently; only a name that matches no branch is logged.
void WorldEntity::AttachGameEvent(GameEventInfo* gameEvent) {
    if (Is(gameEvent, Names::GameEventName_CollectGold)) {
        if (InitMoneyChild != nullptr) GuideMarkerSpawner::Show(gameEvent, InitMoneyChild);
    } else if (Is(gameEvent, Names::GameEventName_UnlockDoor)) {
        if (auto* door = GetEntityChild<DoorEntityChild>()) door->AddUnlockGameEvent(gameEvent);
    } else if (Is(gameEvent, Names::GameEventName_UnlockWaishHair)) {
        AttachUnlock<WashHairEntityChild>(gameEvent);
    } else if (Is(gameEvent, Names::GameEventName_UnlockCutHair)) {
        AttachUnlock<CutHairEntityChild>(gameEvent);
    } else if (Is(gameEvent, Names::GameEventName_UnlockCashierDesk)) {
        if (auto* desk = GetEntityChild<CashierDeskEntityChild>())
            desk->AddUnlockGameEvent(gameEvent);
    } else if (Is(gameEvent, Names::GameEventName_ShowFirstCustomer) ||
               Is(gameEvent, Names::GameEventName_ShowVipCustomer) ||
               Is(gameEvent, Names::GameEventName_HireManager)) {
        AttachToWorld(gameEvent);
    } else if (Is(gameEvent, Names::GameEventName_WashHairFirstCustomer) ||
               Is(gameEvent, Names::GameEventName_SetShampoo)) {
        // Uses the one station GetEntityChild returns and ignores the IDs in the event's list,
        // unlike the ListedStations helpers.
        if (auto* first = GetEntityChild<WashHairEntityChild>())
            first->AddOtherGameEvent(gameEvent, true);
    } else if (Is(gameEvent, Names::GameEventName_CutFirstCustomer) ||
               Is(gameEvent, Names::GameEventName_ClearHair)) {
        if (auto* first = GetEntityChild<CutHairEntityChild>())
            first->AddOtherGameEvent(gameEvent, true);
    } else if (Is(gameEvent, Names::GameEventName_GoCashier) ||
               Is(gameEvent, Names::GameEventName_HireCashier)) {
        if (auto* desk = GetEntityChild<CashierDeskEntityChild>())
            desk->AddOtherGameEvent(gameEvent, true);
    } else if (Is(gameEvent, Names::GameEventName_GoGetShampoo)) {
        if (auto* shelf = GetEntityChild<SharmpooProvideChild>())
            shelf->AddOtherGameEvent(gameEvent);
        // Shampoo is fetched at the shelf but concerns the washing stations as well, so each of
        // them gets the event too, with false for the guide entity.
        for (WashHairEntityChild* station : GetEntitiesChild<WashHairEntityChild>())
            station->AddOtherGameEvent(gameEvent, false);
    } else if (Is(gameEvent, Names::GameEventName_UnlockArea)) {
        AttachUnlock<AreaEntityChild>(gameEvent);
    } else if (Is(gameEvent, Names::GameEventName_UnlockHr)) {
        if (auto* room = GetEntityChild<HRRoomEntityChild>()) room->AddUnlockGameEvent(gameEvent);
    } else if (Is(gameEvent, Names::GameEventName_StaffRecruitment)) {
        if (auto* room = GetEntityChild<HRRoomEntityChild>())
            room->AddOtherGameEvent(gameEvent, true);
    } else if (Is(gameEvent, Names::GameEventName_UnlockClearRobot)) {
        if (auto* dock = GetEntityChild<RobotEntityChild>()) dock->AddOtherGameEvent(gameEvent);
    } else if (Is(gameEvent, Names::GameEventName_LevelUpWashHair)) {
        AttachLevelUp<WashHairEntityChild>(gameEvent);
    } else if (Is(gameEvent, Names::GameEventName_StopFighting)) {
        if (auto* quarrel = GetEntityChild<QuarrelChild>()) quarrel->AddGameEvent(gameEvent);
    } else if (Is(gameEvent, Names::GameEventName_LevelUpCutHair)) {
        AttachLevelUp<CutHairEntityChild>(gameEvent);
    } else if (Is(gameEvent, Names::GameEventName_LevelUpCutHair2) ||
               Is(gameEvent, Names::GameEventName_UnlockCutHair2)) {
        // The world answers for the marker, while the listed stations still receive the event with
        // their own guide entity turned off.
        AttachToWorld(gameEvent);
        AttachOther<CutHairEntityChild>(gameEvent, false);
    } else if (Is(gameEvent, Names::GameEventName_UnlockVipRoom)) {
        if (auto* vip = GetEntityChild<VipCutHairEntityChild>()) vip->AddUnlockGameEvent(gameEvent);
    } else if (Is(gameEvent, Names::GameEventName_ManagerCutTip)) {
        if (auto* vip = GetEntityChild<VipCutHairEntityChild>())
            vip->AddOtherGameEvent(gameEvent, true);
    } else if (Is(gameEvent, Names::GameEventName_UnlockMask)) {
        AttachUnlock<MaskEntityChild>(gameEvent);
    } else if (Is(gameEvent, Names::GameEventName_MaskTip)) {
        AttachOther<MaskEntityChild>(gameEvent, true);
    } else if (Is(gameEvent, Names::GameEventName_UpLevelWashierAndCashier)) {
        AttachOther<WashHairEntityChild>(gameEvent, false);
        if (auto* desk = GetEntityChild<CashierDeskEntityChild>())
            desk->AddOtherGameEvent(gameEvent, false);
        AttachToWorld(gameEvent);
    } else if (Is(gameEvent, Names::GameEventName_LevelCutAndHair)) {
        AttachOther<CutHairEntityChild>(gameEvent, false);
        AttachOther<WashHairEntityChild>(gameEvent, false);
        AttachToWorld(gameEvent);
    } else if (Is(gameEvent, Names::GameEventName_LevelUpMask)) {
        AttachLevelUp<MaskEntityChild>(gameEvent);
    } else {
        LoomkitRuntime::Log::Warning("GameEventName:" + gameEvent->GameEventName() +
                                     " is not deal");
    }
}

// Names the events the world answers for, matching those that AttachGameEvent sends to
// AttachToWorld; the two have to be changed together. Null gives false, which also keeps the guide
// methods from passing null to Is.
bool WorldEntity::IsWorldGuideEvent(const GameEventInfo* gameEvent) const {
    for (const char* name :
         {Names::GameEventName_ShowFirstCustomer, Names::GameEventName_ShowVipCustomer,
          Names::GameEventName_LevelUpCutHair2, Names::GameEventName_UnlockCutHair2,
          Names::GameEventName_UpLevelWashierAndCashier, Names::GameEventName_LevelCutAndHair,
          Names::GameEventName_HireManager})
        if (gameEvent != nullptr && Is(gameEvent, name)) return true;
    return false;
}

namespace {

// Null means either that no customer hook is set or that no such customer is there yet; callers
// treat both as "not yet".
engine::Transform* FirstCustomer(bool isVip) {
    return WorldSceneHooks::Customers != nullptr ? WorldSceneHooks::Customers->FirstCustomer(isVip)
                                                 : nullptr;
}

}  // namespace

// A running delay blocks every world event. After it, the two customer events also wait until
// their customer exists, and the others may start at once.
bool WorldEntity::CanStartGuide(GameEventInfo* gameEvent) {
    if (!IsWorldGuideEvent(gameEvent))
        return GuideTargetAnswers::NotDealt(gameEvent, "CanStartGuide");
    if (GuideTargetAnswers::IsDelayRunning(gameEvent)) return false;
    if (Is(gameEvent, Names::GameEventName_ShowFirstCustomer))
        return FirstCustomer(false) != nullptr;
    if (Is(gameEvent, Names::GameEventName_ShowVipCustomer)) return FirstCustomer(true) != nullptr;
    return true;
}

bool WorldEntity::CanShowGuideWorldUI(GameEventInfo* gameEvent) {
    if (!IsWorldGuideEvent(gameEvent))
        return GuideTargetAnswers::NotDealt(gameEvent, "CanShowGuideUI");
    // The world has no guide UI of its own, so its events never ask for one; GetGuideUIPosition
    // accordingly has only zero to return.
    return false;
}

bool WorldEntity::CanShowGuideTip(GameEventInfo* gameEvent) {
    if (!IsWorldGuideEvent(gameEvent))
        return GuideTargetAnswers::NotDealt(gameEvent, "CanShowGuideTip");
    // Set for a customer event once its customer exists, and without condition for
    // LevelCutAndHair. For the other events it stays false, and TipVisible decides with that.
    bool withoutTimer = false;
    if (Is(gameEvent, Names::GameEventName_ShowFirstCustomer))
        withoutTimer = FirstCustomer(false) != nullptr;
    else if (Is(gameEvent, Names::GameEventName_ShowVipCustomer))
        withoutTimer = FirstCustomer(true) != nullptr;
    else if (Is(gameEvent, Names::GameEventName_LevelCutAndHair))
        withoutTimer = true;
    return GuideTargetAnswers::TipVisible(gameEvent, withoutTimer);
}

engine::Vector3 WorldEntity::GetGuideUIPosition(GameEventInfo* gameEvent, bool /*isWalk*/) {
    // Called only for its report; the result is dropped because this method returns a position and
    // gives zero either way.
    if (!IsWorldGuideEvent(gameEvent))
        GuideTargetAnswers::NotDealt(gameEvent, "GetGuideUIPosition");
    return engine::Vector3::zero();
}

// Returns a number together with the transform to follow. The two agree on each path: 0 comes with
// a null follow, and anything above 0 with a valid one.
float WorldEntity::GetCameraMoveNode(GameEventInfo* gameEvent, engine::Transform*& follow) {
    // Cleared first so that a target left in the caller's variable does not survive the paths that
    // find none.
    follow = nullptr;
    if (!IsWorldGuideEvent(gameEvent)) {
        GuideTargetAnswers::CameraNotDealt(gameEvent);
        return 0.f;
    }
    if (Is(gameEvent, Names::GameEventName_ShowFirstCustomer) ||
        Is(gameEvent, Names::GameEventName_ShowVipCustomer)) {
        follow = FirstCustomer(Is(gameEvent, Names::GameEventName_ShowVipCustomer));
        return follow != nullptr ? 2.5f : 0.f;
    }
    if (Is(gameEvent, Names::GameEventName_LevelUpCutHair2) ||
        Is(gameEvent, Names::GameEventName_UnlockCutHair2)) {
        // With a list of 2, 3 the camera goes to cutting station 2 and the result is 1. With an
        // empty list station 1 is tried, and if it does not exist the result is 0.
        if (auto* station = GetStationByID<CutHairEntityChild>(FirstListedID(gameEvent)))
            follow = station->UnlockPoint();
    } else if (Is(gameEvent, Names::GameEventName_UpLevelWashierAndCashier)) {
        if (auto* station = GetStationByID<WashHairEntityChild>(FirstListedID(gameEvent)))
            follow = station->UnlockPoint();
    } else if (Is(gameEvent, Names::GameEventName_LevelCutAndHair)) {
        // Takes cutting station 2 regardless of the IDs in the event's list.
        if (auto* station = GetStationByID<CutHairEntityChild>(2)) follow = station->UnlockPoint();
    }
    return follow != nullptr ? 1.f : 0.f;
}

// Decides from the current state of the world on each call and stores nothing, so it can be asked
// repeatedly.
bool WorldEntity::CanFinishGuide(GameEventInfo* gameEvent) {
    if (!IsWorldGuideEvent(gameEvent))
        return GuideTargetAnswers::NotDealt(gameEvent, "CanFinishGuide");
    // Has no condition in the world, so it is finished as soon as it is asked about.
    if (Is(gameEvent, Names::GameEventName_HireManager)) return true;
    if (Is(gameEvent, Names::GameEventName_ShowFirstCustomer) ||
        Is(gameEvent, Names::GameEventName_ShowVipCustomer)) {
        const bool vip = Is(gameEvent, Names::GameEventName_ShowVipCustomer);
        // It is not enough that the customer has appeared, which is what starts the event; it must
        // also be seated.
        return WorldSceneHooks::Customers != nullptr &&
               WorldSceneHooks::Customers->FirstCustomerSeated(vip);
    }
    if (Is(gameEvent, Names::GameEventName_LevelUpCutHair2) ||
        Is(gameEvent, Names::GameEventName_UnlockCutHair2)) {
        // Both events share the loop below: one needs each listed station above level 0, the other
        // only needs it unlocked. With stations 2 and 3 at levels 1 and 0, LevelUpCutHair2 stays
        // open until station 3 rises too.
        const bool needLevel = Is(gameEvent, Names::GameEventName_LevelUpCutHair2);
        const std::vector<CutHairEntityChild*> stations =
            ListedStations<CutHairEntityChild>(gameEvent);
        for (const CutHairEntityChild* station : stations)
            if (station->Data == nullptr ||
                (needLevel ? station->Level() <= 0 : !station->Data->Unlocked()))
                return false;
        // If none of the listed stations exists the loop checks nothing, and a plain true would
        // finish the event at once.
        return !stations.empty();
    }
    // Only UpLevelWashierAndCashier and LevelCutAndHair get this far. A name newly added to
    // IsWorldGuideEvent needs its own branch above, or it falls into the final check.
    const int id = FirstListedID(gameEvent);
    if (Is(gameEvent, Names::GameEventName_UpLevelWashierAndCashier)) {
        const auto* wash = GetStationByID<WashHairEntityChild>(id);
        const auto* desk = GetEntityChild<CashierDeskEntityChild>();
        return wash != nullptr && desk != nullptr && wash->Level() > 0 && desk->Level() > 0;
    }
    // The same ID serves both kinds: a first listed ID of 2 requires cutting station 2 and washing
    // station 2 to be above level 0.
    const auto* cut = GetStationByID<CutHairEntityChild>(id);
    const auto* wash = GetStationByID<WashHairEntityChild>(id);
    return cut != nullptr && wash != nullptr && cut->Level() > 0 && wash->Level() > 0;
}
