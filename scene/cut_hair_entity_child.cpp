/*
 * Adds hair clearing and guide rules to the common work station. A finished cut fires a work
 * event, and other cutting stations listen to it to open their unlock point; when the customer
 * leaves, the rubbish point decides whether the station waits for clearing or follows the base
 * behaviour. rubbishWorkChild is set on show and dropped on clear, and canUnlock carries the
 * result of the event to the unlock and guide checks.
 */
#include "scene/cut_hair_entity_child.h"

#include "scene/rubbish_station.h"
#include "scene/work_finish_event_arg.h"

namespace {

using Names = ConstClassValue;

bool WaitsForFinishedCut(int id) { return id == 2 || id == 3; }
bool OpensWithSecondRow(int id) { return id == 6 || id == 7; }
// The unlock marker shows over the first three stations, the camera visits the first five.
constexpr int kLastMarkedID = 3;
constexpr int kLastCameraID = 5;

}  // namespace

void CutHairEntityChild::OnShow(const std::any& userData) {
    WorkModuleChild::OnShow(userData);
    rubbishWorkChild = RubbishStation::AddRubbishPoint(*this);
    Subscribe(WorkFinishEventArg::EventId(),
              Loomkit::GameEventHandler::Bind<&CutHairEntityChild::OnWorkFinishEvent>(this));
    // Stations 2 and 3 start closed at every show and wait for a cut finished from then on.
    canUnlock = !WaitsForFinishedCut(ID());
}

void CutHairEntityChild::Clear() {
    rubbishWorkChild = nullptr;
    canUnlock = true;
    WorkModuleChild::Clear();
}

float CutHairEntityChild::GetClearRubbishTime() {
    return Data != nullptr ? Data->GetClearRubbishTime() : 0.f;
}

void CutHairEntityChild::ClearRubbishOver() { WorkType().Value(WorkTypeValue::Leisure); }

void CutHairEntityChild::SetCustomerLeaveState() {
    // A false result means no hair was left, so the base class has to move the station on.
    if (!RubbishStation::LeaveHair(rubbishWorkChild, WorkType()))
        WorkModuleChild::SetCustomerLeaveState();
}

void CutHairEntityChild::WorkFinish() {
    WorkModuleChild::WorkFinish();
    WorkFinishEventArg::Fire(this, WorkFinishEventArg::Station::CutHair);
}

bool CutHairEntityChild::ShowCanUnlock() {
    // Stations 6 and 7 depend on the second unlock event, not on their own; the rest, apart from 2
    // and 3, follow the base rule.
    if (OpensWithSecondRow(ID()))
        return IsStart(GetOtherGameEvent(Names::GameEventName_UnlockCutHair2));
    if (WaitsForFinishedCut(ID()))
        return UnlockGameEventInfo != nullptr && canUnlock && HasStarted(UnlockGameEventInfo);
    return WorkModuleChild::ShowCanUnlock();
}

bool CutHairEntityChild::CanShowLevelUI() {
    bool canShow = false;
    // GatedLevelUI returns whether it decided the matter and puts the answer in canShow; otherwise
    // the base class decides.
    if (GatedLevelUI({Names::GameEventName_LevelCutAndHair, Names::GameEventName_LevelUpCutHair2},
                     canShow))
        return canShow;
    return WorkModuleChild::CanShowLevelUI();
}

void CutHairEntityChild::OnWorkFinishEvent(void*, WorkFinishEventArg& e) {
    // A cut at any cutting station counts, but only once this station's own unlock event has
    // started; earlier cuts leave it closed.
    if (e.Sender() == WorkFinishEventArg::Station::CutHair && HasStarted(UnlockGameEventInfo))
        canUnlock = true;
}

void CutHairEntityChild::AnswerGuide(GameEventInfo* gameEvent, GuideAnswer& answer) {
    // The base class answers first, since the code below adjusts its result, such as the marker.
    WorkModuleChild::AnswerGuide(gameEvent, answer);
    // Several stations can share the event name, so the row itself is compared as well. Station 4
    // then gets the camera (4 <= 5) but no marker (4 > 3), and station 6 gets neither.
    if (GuideTargetAnswers::Is(gameEvent, Names::GameEventName_UnlockCutHair) &&
        gameEvent == UnlockGameEventInfo) {
        answer.Start = !WaitsForFinishedCut(ID()) || canUnlock;
        answer.Marker = answer.Marker && ID() <= kLastMarkedID;
        if (ID() <= kLastCameraID) GuideTargetAnswers::CameraTo(answer, UnlockPoint());
    } else if (GuideTargetAnswers::Is(gameEvent, Names::GameEventName_CutFirstCustomer)) {
        AnswerFirstService(answer, CompleteWork);
    } else if (GuideTargetAnswers::Is(gameEvent, Names::GameEventName_ClearHair)) {
        AnswerClearHair(answer);
    }
}

void CutHairEntityChild::AnswerClearHair(GuideAnswer& answer) const {
    // Set before the null check, so the event counts as handled even without a rubbish point.
    answer.Handled = true;
    if (rubbishWorkChild == nullptr) return;
    answer.Start = rubbishWorkChild->mission.HasMission();
    // The marker needs both: no preparation time left and clearing work waiting.
    answer.Marker = rubbishWorkChild->ReadyWorkTime().Value() <= 0.f &&
                    rubbishWorkChild->WorkType().Value() == WorkTypeValue::WaitWork;
    answer.Point = rubbishWorkChild->WorkSpot();
    answer.Height = GuideTargetAnswers::LowHeight;
    answer.Finish = rubbishWorkChild->CompleteWork;
}
