/*
 * Runs the hiring room: standing on the work spot opens the hire panel, and the room keeps
 * employee entities in step with the hire level. ShowUnlockInfo fills in the missing employees and
 * then subscribes to the level, so later purchases arrive through OnValueChange_HireLevel.
 * StartWork and BreakOffWork bracket one visit and share isOpen, which limits the panel to one
 * opening. The employee list doubles as the count of those already shown, so ShowEmployee adds an
 * entry only when an entity really appeared.
 */
#include "scene/hr_room_entity_child.h"

#include <string>

#include "economy/grow_updata_with_good.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/ui/ui_component.h"
#include "scene/random_point_component.h"
#include "scene/spawn_data.h"
#include "scene/template_entity.h"
#include "scene/world_scene_hooks.h"
#include "world/game_event_info.h"

namespace {
using LoomkitRuntime::GameEntry;
}

void HRRoomEntityChild::OnShow(const std::any& userData) {
    // The state is reset and the components fetched before Base::OnShow, so anything the base runs
    // from there already finds an empty list and usable components.
    m_Employees.clear();
    m_Listening = false;
    m_ReadyWorkTime.Value(0.f);
    isOpen = false;
    m_Entities = GameEntry::GetComponent<LoomkitRuntime::EntityComponent>();
    m_UI = GameEntry::GetComponent<LoomkitRuntime::UIComponent>();
    Base::OnShow(userData);
    if (Bind() != nullptr && Bind()->TouchWork != nullptr) Bind()->TouchWork->SendTargetView(this);
}

void HRRoomEntityChild::Clear() {
    if (Bind() != nullptr && Bind()->TouchWork != nullptr)
        Bind()->TouchWork->SendTargetView(nullptr);
    m_ReadyWorkTime.SetValue(0.f);
    m_ReadyWorkTime.Clear();
    isOpen = false;
    m_Employees.clear();
    m_Listening = false;
    Base::Clear();
}

void HRRoomEntityChild::ShowUnlockInfo() {
    Base::ShowUnlockInfo();
    const int level = HireLevel();
    // Starting at the shown count makes repeated calls add only what is missing: with 1 shown and
    // level 3, points 1 and 2 are filled.
    for (int point = ShownEmployeeCount(); point < level; ++point) ShowEmployee(point);
    // The flag keeps it to one subscription per showing. It is set only once hire info exists, so
    // an earlier call without it does not block a later one.
    if (m_Listening || Data == nullptr || Data->Level_HireInfo() == nullptr) return;
    m_Listening = true;
    Register(Data->Level_HireInfo()->CurrentLevel(),
             [this](const int& value) { OnValueChange_HireLevel(value); });
}

void HRRoomEntityChild::SetUnlockWorkState() { WorkType().Value(WorkTypeValue::WaitWork); }

int HRRoomEntityChild::HireLevel() const {
    const GrowUpdataWithGood* level = Data != nullptr ? Data->Level_HireInfo() : nullptr;
    return level != nullptr ? static_cast<int>(level->GetGrowUpValue()) : 0;
}

// A level bought while shown brings one employee, at the point numbered by the new level
// (after a restart the employees of all levels stand at points 0 .. level - 1).
void HRRoomEntityChild::OnValueChange_HireLevel(int level) {
    if (ShownEmployeeCount() < HireLevel()) ShowEmployee(level);
}

void HRRoomEntityChild::ShowEmployee(int spawnIndex) {
    const HRRoomBind* bind = Bind();
    engine::Transform* spawn =
        bind != nullptr && bind->HireSpawn != nullptr ? bind->HireSpawn->Item(spawnIndex) : nullptr;
    if (spawn == nullptr) return;
    auto* data = SpawnData::Create<HireCharacterData>(
        TransformStruct(spawn->Position(), spawn->EulerAngles()));
    data->HireType = ConstClassValue::HireType::Employe;
    LoomkitRuntime::EntityLogic* employee =
        TemplateEntity::Show(m_Entities.Get(), HireLogicName, EmployeeEntityName,
                             WorldSceneHooks::HireTemplate, std::any(data));
    // With no entity to carry the data, it has to go back to the pool here.
    if (employee == nullptr) {
        Loomkit::ReferencePool::Release(data);
        return;
    }
    m_Employees.emplace_back(employee);
}

void HRRoomEntityChild::StartWork(float addSec) {
    // Called repeatedly during a visit: two calls of 0.5 add up to 1.0, but only the first opens
    // the panel.
    m_ReadyWorkTime.Value(m_ReadyWorkTime.Value() + addSec);
    WorkType().Value(WorkTypeValue::Working);
    if (isOpen) return;
    isOpen = true;
    OpenHirePanel();
}

void HRRoomEntityChild::BreakOffWork() {
    // The time worked is dropped, so the next visit counts from 0 and, with isOpen cleared, opens
    // the panel again.
    m_ReadyWorkTime.Value(0.f);
    isOpen = false;
    WorkType().Value(WorkTypeValue::WaitWork);
    CloseHirePanel();
}

TransformStruct HRRoomEntityChild::GetWorkStand() {
    const HRRoomBind* bind = Bind();
    if (bind == nullptr || bind->TouchWork == nullptr) return TransformStruct::Zero();
    return TransformStruct(*bind->TouchWork->GetTransform());
}

void HRRoomEntityChild::OpenHirePanel() {
    if (LoomkitRuntime::UIComponent* ui = m_UI.Get()) ui->OpenUIFormByName(HireFormName, {}, true);
}

void HRRoomEntityChild::CloseHirePanel() {
    if (LoomkitRuntime::UIComponent* ui = m_UI.Get()) ui->CloseUIFormByName(HireFormName);
}

void HRRoomEntityChild::AnswerGuide(GameEventInfo* gameEvent, GuideAnswer& answer) {
    // The null test matters because UnlockGameEventInfo may itself be null and would then match a
    // null event.
    if (gameEvent != nullptr && gameEvent == UnlockGameEventInfo) {
        GuideTargetAnswers::UnlockHr(answer, NothingPaidIn(), Unlocked(), UnlockPoint());
        return;
    }
    if (gameEvent != nullptr &&
        gameEvent == GetOtherGameEvent(ConstClassValue::GameEventName_StaffRecruitment)) {
        engine::Transform* spot = Bind() != nullptr && Bind()->TouchWork != nullptr
                                      ? Bind()->TouchWork->GetTransform()
                                      : Root();
        GuideTargetAnswers::StaffRecruitment(answer, isOpen, HireLevel(), spot);
    }
}
