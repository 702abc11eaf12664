/*
 * Adds hair clearing and a guide answer to the common work station. OnShow asks RubbishStation for
 * a rubbish point, and when a customer leaves, LeaveHair decides whether hair comes first or the
 * base's leave state applies at once. ClearRubbishOver then makes the chair free again.
 */
#include "scene/vip_cut_hair_entity_child.h"

#include "scene/rubbish_station.h"

void VipCutHairEntityChild::OnShow(const std::any& userData) {
    WorkModuleChild::OnShow(userData);
    rubbishWorkChild = RubbishStation::AddRubbishPoint(*this);
}

void VipCutHairEntityChild::Clear() {
    rubbishWorkChild = nullptr;
    WorkModuleChild::Clear();
}

float VipCutHairEntityChild::GetClearRubbishTime() {
    return Data != nullptr ? Data->GetClearRubbishTime() : 0.f;
}

void VipCutHairEntityChild::ClearRubbishOver() { WorkType().Value(WorkTypeValue::Leisure); }

void VipCutHairEntityChild::SetCustomerLeaveState() {
    if (!RubbishStation::LeaveHair(rubbishWorkChild, WorkType()))
        WorkModuleChild::SetCustomerLeaveState();
}

void VipCutHairEntityChild::AnswerGuide(GameEventInfo* gameEvent, GuideAnswer& answer) {
    WorkModuleChild::AnswerGuide(gameEvent, answer);
    if (GuideTargetAnswers::Is(gameEvent, ConstClassValue::GameEventName_ManagerCutTip)) {
        AnswerFirstService(answer, CompleteWork);
        // Set after AnswerFirstService so that this value stands, whatever the helper put there.
        answer.Start = true;
    }
}
