#pragma once

#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

class GameEventInfo;

// A scene object that answers for guide events attached to it: when guidance may begin,
// what is visible, where the marker floats, where the camera goes and when the event is done.
class IGuideSetInterface {
public:
    virtual ~IGuideSetInterface() = default;

    // Guidance may begin (marker, camera, tip clock).
    virtual bool CanStartGuide(GameEventInfo* gameEvent) = 0;
    // The world marker is visible now.
    virtual bool CanShowGuideWorldUI(GameEventInfo* gameEvent) = 0;
    // The tip text is visible now.
    virtual bool CanShowGuideTip(GameEventInfo* gameEvent) = 0;
    // Where the marker floats (isWalk false) or where the tip arrow points (isWalk true).
    virtual engine::Vector3 GetGuideUIPosition(GameEventInfo* gameEvent, bool isWalk) = 0;
    // What the camera follows when guidance begins (nullptr: no move), and for how many seconds.
    virtual float GetCameraMoveNode(GameEventInfo* gameEvent, engine::Transform*& follow) = 0;
    // The player has done what the event asks.
    virtual bool CanFinishGuide(GameEventInfo* gameEvent) = 0;
};
