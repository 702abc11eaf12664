/*
 * Turns a GuideAnswer into the results of the six guide operations, and fills such answers for
 * common events. A target first fills an answer with one of the row methods such as Unlock or
 * GoCashier, then passes it to the operation being asked. The class holds no state: timers and the
 * camera permission are read from the event at the time of the call. An answer whose Handled is
 * still false leads to a warning and a neutral result.
 */
#include "scene/guide_target_answers.h"

#include <string>

#include "economy/time_keep_data.h"
#include "engine/core/transform.h"
#include "framework/runtime/components/log.h"
#include "world/game_event_info.h"

namespace {

// A null event gives an empty name, so the warnings can be logged without one.
std::string NameOf(const GameEventInfo* gameEvent) {
    return gameEvent != nullptr ? gameEvent->GameEventName() : std::string();
}

}  // namespace

bool GuideTargetAnswers::CanStartGuide(const GameEventInfo* gameEvent, const GuideAnswer& answer) {
    if (!answer.Handled) return NotDealt(gameEvent, "CanStartGuide");
    // The delay wins over Start: while it runs, even an answer with Start true is held back.
    if (answer.WaitsForDelay && IsDelayRunning(gameEvent)) return false;
    return answer.Start;
}

bool GuideTargetAnswers::CanShowGuideWorldUI(const GameEventInfo* gameEvent,
                                             const GuideAnswer& answer) {
    // The warning says CanShowGuideUI, which is the text to search the log for.
    if (!answer.Handled) return NotDealt(gameEvent, "CanShowGuideUI");
    return answer.Marker;
}

bool GuideTargetAnswers::CanShowGuideTip(const GameEventInfo* gameEvent,
                                         const GuideAnswer& answer) {
    if (!answer.Handled) return NotDealt(gameEvent, "CanShowGuideTip");
    // With TipFollowsTimer the tip can show while the marker is hidden, as long as the timer runs.
    return answer.TipFollowsTimer ? TipVisible(gameEvent, answer.Marker) : answer.Marker;
}

engine::Vector3 GuideTargetAnswers::GetGuideUIPosition(const GameEventInfo* gameEvent,
                                                       const GuideAnswer& answer, bool isWalk,
                                                       const engine::Transform* self) {
    if (!answer.Handled) {
        NotDealt(gameEvent, "GetGuideUIPosition");
        return Above(self, 0.f);
    }
    // An answer without a Point falls back to the target's own place. For a point at (3, 0, 5) and
    // Height 10 the marker sits at (3, 10, 5), while isWalk gives (3, 0, 5).
    return Above(answer.Point != nullptr ? answer.Point : self, isWalk ? 0.f : answer.Height);
}

float GuideTargetAnswers::GetCameraMoveNode(const GameEventInfo* gameEvent,
                                            const GuideAnswer& answer, engine::Transform*& follow) {
    // Cleared first, so the early returns leave the caller with null and not a stale transform.
    follow = nullptr;
    if (!answer.Handled) {
        CameraNotDealt(gameEvent);
        return 0.f;
    }
    const bool startedThisRun = gameEvent != nullptr && gameEvent->CanMoveCamera();
    // A resumed event moves the camera only if the answer sets CameraOnResume; a null follow with
    // 0 seconds tells the caller there is no move.
    if (answer.CameraFollow == nullptr || (!startedThisRun && !answer.CameraOnResume)) return 0.f;
    follow = answer.CameraFollow;
    return answer.CameraSeconds;
}

bool GuideTargetAnswers::CanFinishGuide(const GameEventInfo* gameEvent, const GuideAnswer& answer) {
    if (!answer.Handled) return NotDealt(gameEvent, "CanFinishGuide");
    return answer.Finish;
}

// Camera and delay fields are left as they are, so a fresh answer has no camera move and waits for
// the delay. Rows that differ call this first and then overwrite fields.
void GuideTargetAnswers::Unlock(GuideAnswer& answer, bool nothingPaidIn, bool unlocked,
                                engine::Transform* unlockPoint) {
    answer.Handled = true;
    answer.Start = true;
    answer.Marker = nothingPaidIn;
    answer.Point = unlockPoint;
    answer.Height = StationHeight;
    answer.Finish = unlocked;
}

void GuideTargetAnswers::LevelUp(GuideAnswer& answer, int level, engine::Transform* levelPoint) {
    answer.Handled = true;
    answer.Start = true;
    // With the marker off, the tip shows only if the event has a tip timer that is still running.
    answer.Marker = false;
    answer.Point = levelPoint;
    answer.Height = StationHeight;
    // Level 0 keeps the event open; level 1 already finishes it.
    answer.Finish = level > 0;
}

void GuideTargetAnswers::CameraTo(GuideAnswer& answer, engine::Transform* point) {
    answer.CameraFollow = point;
    // Without a point the seconds are 0 too, so the pair stays consistent.
    answer.CameraSeconds = point != nullptr ? CameraSeconds : 0.f;
}

void GuideTargetAnswers::UnlockCashierDesk(GuideAnswer& answer, bool nothingPaidIn, bool unlocked,
                                           engine::Transform* unlockPoint) {
    Unlock(answer, nothingPaidIn, unlocked, unlockPoint);
    CameraTo(answer, unlockPoint);
}

void GuideTargetAnswers::GoCashier(GuideAnswer& answer, bool deskWaitWork, bool completePay,
                                   engine::Transform* till) {
    answer.Handled = true;
    // Start and Marker share one condition: once the desk no longer waits, guidance stops even if
    // no payment has finished the event yet.
    answer.Start = deskWaitWork;
    answer.Marker = deskWaitWork;
    answer.Point = till;
    answer.Height = StationHeight;
    CameraTo(answer, till);
    answer.Finish = completePay;
}

void GuideTargetAnswers::HireCashier(GuideAnswer& answer, bool nothingPaidIntoHire,
                                     bool cashierHired, engine::Transform* hirePoint) {
    answer.Handled = true;
    answer.Start = true;
    answer.Marker = nothingPaidIntoHire;
    answer.Point = hirePoint;
    answer.Height = StationHeight;
    answer.Finish = cashierHired;
}

void GuideTargetAnswers::UnlockArea(GuideAnswer& answer, const GameEventInfo* gameEvent,
                                    bool mayUnlock, bool isCloseUI, bool nothingPaidIn,
                                    bool unlocked, engine::Transform* unlockPoint) {
    // Has to come before the lines below, because Unlock sets Start to true and would undo the
    // rule for areas.
    Unlock(answer, nothingPaidIn && mayUnlock, unlocked, unlockPoint);
    const bool startedThisRun = gameEvent != nullptr && gameEvent->CanMoveCamera();
    // With mayUnlock true, a resumed event starts whatever isCloseUI says, while one started in
    // this run needs isCloseUI as well. With mayUnlock false neither starts.
    answer.Start = mayUnlock && (!startedThisRun || isCloseUI);
    answer.WaitsForDelay = false;
    CameraTo(answer, unlockPoint);
}

void GuideTargetAnswers::UnlockHr(GuideAnswer& answer, bool nothingPaidIn, bool unlocked,
                                  engine::Transform* unlockPoint) {
    Unlock(answer, nothingPaidIn, unlocked, unlockPoint);
    // Guidance starts even while the event's start delay is running.
    answer.WaitsForDelay = false;
}

void GuideTargetAnswers::StaffRecruitment(GuideAnswer& answer, bool hireWorkInProgress,
                                          int hireLevel, engine::Transform* workSpot) {
    answer.Handled = true;
    answer.Start = true;
    // The marker goes away while a hire is worked on, but Start stays true, so guidance itself is
    // not interrupted.
    answer.Marker = !hireWorkInProgress;
    answer.Point = workSpot;
    answer.Height = StationHeight;
    answer.Finish = hireLevel > 0;
    answer.WaitsForDelay = false;
}

bool GuideTargetAnswers::IsDelayRunning(const GameEventInfo* gameEvent) {
    TimeKeepData* delay = gameEvent != nullptr ? gameEvent->delayStartTimeKeepData() : nullptr;
    // A null event or one without a delay timer counts as not running; the delay ends when
    // progress reaches 1.
    return delay != nullptr && delay->Progress() < 1.f;
}

bool GuideTargetAnswers::TipVisible(const GameEventInfo* gameEvent, bool markerVisible) {
    TimeKeepData* tip = gameEvent != nullptr ? gameEvent->TipTimeKeepData() : nullptr;
    // Once a timer exists it alone decides: after it runs out the tip is hidden even if the marker
    // is visible.
    return tip != nullptr ? tip->Progress() < 1.f : markerVisible;
}

bool GuideTargetAnswers::NotDealt(const GameEventInfo* gameEvent, const char* operation) {
    LoomkitRuntime::Log::Warning("gameEventName:" + NameOf(gameEvent) + " " + operation +
                                 " is not deal");
    // The false lets a yes-or-no operation log and answer in one return statement.
    return false;
}

void GuideTargetAnswers::CameraNotDealt(const GameEventInfo* gameEvent) {
    LoomkitRuntime::Log::Warning("GetCameraMoveNode gameEventName:" + NameOf(gameEvent) +
                                 " is not deal");
}

engine::Vector3 GuideTargetAnswers::Above(const engine::Transform* point, float height) {
    const engine::Vector3 base = point != nullptr ? point->Position() : engine::Vector3::zero();
    return base + engine::Vector3(0.f, height, 0.f);
}

bool GuideTargetAnswers::Is(const GameEventInfo* gameEvent, const char* name) {
    // Compares the text, not the pointers; name must not be null.
    return gameEvent != nullptr && gameEvent->GameEventName() == name;
}
