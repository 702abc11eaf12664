/*
 * Carries a clearing job from the hair's appearance to its removal. AddRublish puts the point in
 * WaitWork and posts a task, StartWork gathers seconds in Working, and FinishClear returns to
 * Leisure and tells the station. BreakOffWork instead goes back to WaitWork with a new task and
 * keeps the gathered time. The bar, the hair and the effect follow these changes.
 */
#include "scene/rubbish_work_child.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "scene/i_create_rubbish_interface.h"
#include "world/mission_type.h"

void RubbishWorkChild::OnShow(const std::any& userData) {
    EntityChildViewBindBehaviour::OnShow(userData);
    auto* const* station = std::any_cast<ICreateRubbishInterface*>(&userData);
    Data = station != nullptr ? *station : nullptr;
    m_ReadyWorkTime.Value(0.f);
    m_WorkType.Value(WorkTypeValue::Leisure);
    CompleteWork = false;
    RubbishWorkBind* bind = Bind();
    if (bind == nullptr) return;
    if (bind->TouchWork != nullptr) bind->TouchWork->SendTargetView(this);
    workBar.Attach(bind->WorkUI, bind->WorkProgress);
    workBar.Hide();
    SetHairShown(false);
    SetWorkingEffect(false);
}

void RubbishWorkChild::Clear() {
    // Undoes the registration made in OnShow, so the trigger isn't left pointing at a cleared
    // point.
    if (Bind() != nullptr && Bind()->TouchWork != nullptr)
        Bind()->TouchWork->SendTargetView(nullptr);
    workBar.Detach();
    mission.Reset();
    Data = nullptr;
    CompleteWork = false;
    m_ReadyWorkTime.SetValue(0.f);
    m_ReadyWorkTime.Clear();
    m_WorkType.SetValue(WorkTypeValue::Leisure);
    m_WorkType.Clear();
    EntityChildViewBindBehaviour::Clear();
}

// With no station the time is 0, so the first StartWork that adds a positive amount finishes at
// once.
float RubbishWorkChild::ClearTime() const {
    return Data != nullptr ? Data->GetClearRubbishTime() : 0.f;
}

void RubbishWorkChild::AddRublish() {
    m_WorkType.Value(WorkTypeValue::WaitWork);
    SetHairShown(true);
    workBar.Show();
    const float time = ClearTime();
    workBar.SetFill(time > 0.f ? m_ReadyWorkTime.Value() / time : 0.f);
    mission.Post(MissionType::PlayWork, this);
}

void RubbishWorkChild::ChangeReceiver(IReceiveTaskerInterface* receiver) {
    mission.ChangeReceiver(receiver);
}

void RubbishWorkChild::StartWork(float addSec) {
    const WorkTypeValue state = m_WorkType.Value();
    // Nothing to clear: a worker still standing there after the clearing adds nothing.
    if (state != WorkTypeValue::WaitWork && state != WorkTypeValue::Working) return;
    SetWorkingEffect(true);
    m_ReadyWorkTime.Value(m_ReadyWorkTime.Value() + addSec);
    m_WorkType.Value(WorkTypeValue::Working);
    const float time = ClearTime();
    workBar.SetFill(time > 0.f ? m_ReadyWorkTime.Value() / time : 1.f);
    workBar.ScaleTo(WorkBar::WorkingScale);
    // The comparison is strict: with a clearing time of 3 and steps of 1, the third step fills the
    // bar and the fourth finishes.
    if (time < m_ReadyWorkTime.Value()) FinishClear();
}

void RubbishWorkChild::FinishClear() {
    CompleteWork = true;
    m_WorkType.Value(WorkTypeValue::Leisure);
    SetHairShown(false);
    workBar.Hide();
    workBar.ScaleTo(1.f);
    m_ReadyWorkTime.Value(0.f);
    // Called only after the state is Leisure and the time is 0, so a station reading the point
    // here finds it ready for new hair.
    if (Data != nullptr) Data->ClearRubbishOver();
    mission.Complete();
    SetWorkingEffect(false);
}

// Calls outside Working do nothing, so a waiting task isn't failed and posted again. Gathered
// seconds stay: after 2 of 5, the next StartWork goes on from 2.
void RubbishWorkChild::BreakOffWork() {
    if (m_WorkType.Value() != WorkTypeValue::Working) return;
    m_WorkType.Value(WorkTypeValue::WaitWork);
    mission.Fail();
    SetWorkingEffect(false);
    workBar.ScaleTo(1.f);
    mission.Post(MissionType::PlayWork, this);
}

engine::Transform* RubbishWorkChild::WorkSpot() const {
    const RubbishWorkBind* bind = Bind();
    if (bind != nullptr && bind->WorkPos != nullptr) return bind->WorkPos;
    return Root();
}

TransformStruct RubbishWorkChild::GetWorkStand() {
    engine::Transform* spot = WorkSpot();
    return spot != nullptr ? TransformStruct(*spot) : TransformStruct::Zero();
}

bool RubbishWorkChild::GetMissionData(MissionInfo*, const std::type_info& type, const std::string&,
                                      void* answer) {
    // Tried in order until one call answers true; false means none of the three did.
    return Answer<TransformStruct>(type, answer, GetWorkStand()) ||
           Answer<ICanWorkModuleInterface*>(type, answer, this) ||
           Answer<int>(type, answer, WorkLevel());
}

void RubbishWorkChild::SetHairShown(bool shown) {
    if (Bind() != nullptr && Bind()->HairRubbish != nullptr) Bind()->HairRubbish->SetActive(shown);
}

void RubbishWorkChild::SetWorkingEffect(bool shown) {
    if (Bind() != nullptr && Bind()->WorkingEffect != nullptr)
        Bind()->WorkingEffect->SetActive(shown);
}
