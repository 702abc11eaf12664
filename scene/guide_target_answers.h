#pragma once

#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

class GameEventInfo;

// The answers every guide target shares: the delay rule, the tip rule, marker heights and
// the warnings for events a target does not handle.
class GuideTargetAnswers {
public:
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
};
