#pragma once

#include "engine/math/vector3.h"
#include "scene/guide_answer.h"

namespace engine {
class Transform;
}

class GameEventInfo;

// The answers guide targets share: the six guide operations read from a target's
// GuideAnswer (with the delay, camera and tip rules), the common unlock and level-up rows,
// the rows of the door, the cashier desk, the areas and the HR room, and the warnings for
// events a target does not handle.
class GuideTargetAnswers {
public:
    // Seconds the camera stays on a station's point.
    static constexpr float CameraSeconds = 1.f;
    static constexpr float StationHeight = 10.f;
    // The rubbish point and the shampoo provider.
    static constexpr float LowHeight = 8.f;
    static constexpr float PileHeight = 12.f;

    // The six operations on an answer. `self` is the target's own place, used for an event
    // it does not handle.
    static bool CanStartGuide(const GameEventInfo* gameEvent, const GuideAnswer& answer);
    static bool CanShowGuideWorldUI(const GameEventInfo* gameEvent, const GuideAnswer& answer);
    static bool CanShowGuideTip(const GameEventInfo* gameEvent, const GuideAnswer& answer);
    static engine::Vector3 GetGuideUIPosition(const GameEventInfo* gameEvent,
                                              const GuideAnswer& answer, bool isWalk,
                                              const engine::Transform* self);
    static float GetCameraMoveNode(const GameEventInfo* gameEvent, const GuideAnswer& answer,
                                   engine::Transform*& follow);
    static bool CanFinishGuide(const GameEventInfo* gameEvent, const GuideAnswer& answer);

    // Unlock event: starts at once, marker while nothing is paid in, over the unlock point;
    // done once unlocked.
    static void Unlock(GuideAnswer& answer, bool nothingPaidIn, bool unlocked,
                       engine::Transform* unlockPoint);
    // Level-up event: starts at once, no marker (its place is the level point); done above
    // level 0.
    static void LevelUp(GuideAnswer& answer, int level, engine::Transform* levelPoint);
    // A station's point for the camera, CameraSeconds long.
    static void CameraTo(GuideAnswer& answer, engine::Transform* point);

    // "UnlockCashierDesk": the common unlock with the camera on the unlock point.
    static void UnlockCashierDesk(GuideAnswer& answer, bool nothingPaidIn, bool unlocked,
                                  engine::Transform* unlockPoint);
    // "GoCashier": starts and shows while the desk waits for the till to be worked; the camera
    // goes to the till; done once a payment was completed.
    static void GoCashier(GuideAnswer& answer, bool deskWaitWork, bool completePay,
                          engine::Transform* till);
    // "HireCashier": marker while nothing is paid into the hire point; done once hired.
    static void HireCashier(GuideAnswer& answer, bool nothingPaidIntoHire, bool cashierHired,
                            engine::Transform* hirePoint);
    // "UnlockArea": the area may be unlocked once the world level allows it. An event started
    // in this run also waits for the level-up panel to have been closed since then.
    static void UnlockArea(GuideAnswer& answer, const GameEventInfo* gameEvent, bool mayUnlock,
                           bool isCloseUI, bool nothingPaidIn, bool unlocked,
                           engine::Transform* unlockPoint);
    // "UnlockHr": the common unlock (no camera).
    static void UnlockHr(GuideAnswer& answer, bool nothingPaidIn, bool unlocked,
                         engine::Transform* unlockPoint);
    // "StaffRecruitment": marker while no hire is being worked on; done at hire level 1.
    static void StaffRecruitment(GuideAnswer& answer, bool hireWorkInProgress, int hireLevel,
                                 engine::Transform* workSpot);

    // The event's start delay has not run out yet.
    static bool IsDelayRunning(const GameEventInfo* gameEvent);
    // With a tip timer: until it runs out; without one: while the marker is visible.
    static bool TipVisible(const GameEventInfo* gameEvent, bool markerVisible);
    // Logs "gameEventName:<name> <operation> is not deal" and answers false.
    static bool NotDealt(const GameEventInfo* gameEvent, const char* operation);
    // Logs "GetCameraMoveNode gameEventName:<name> is not deal".
    static void CameraNotDealt(const GameEventInfo* gameEvent);
    // The point height units above the transform (the origin without one).
    static engine::Vector3 Above(const engine::Transform* point, float height);
    // The event carries that name.
    static bool Is(const GameEventInfo* gameEvent, const char* name);
};
