#pragma once

class GameEventInfo;
class IGuideSetInterface;

// Shows the guide marker entity ("GuideUIEntity") of an event that is not yet finished, over
// the target that answers for it. Nothing is shown while no marker logic is registered.
class GuideMarkerSpawner {
public:
    static constexpr const char* LogicTypeName = "GuideUIEntity";

    static void Show(GameEventInfo* gameEvent, IGuideSetInterface* target);
};
