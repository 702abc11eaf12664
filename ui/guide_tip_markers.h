#pragma once

#include <functional>
#include <vector>

class GameEventInfo;
class IGuideSetInterface;

// One guide marker as the guide tip sees it. Read gives the marker's current guide event and
// the target answering for it, and false once the marker carries no data (hidden or recycled).
struct GuideTipMarker {
    std::function<bool(GameEventInfo*& gameEvent, IGuideSetInterface*& target)> Read;
};

// Lists the guide markers shown in the world; filled at start-up by the layer that shows
// them. Empty: no markers.
struct GuideTipMarkers {
    static inline std::function<void(std::vector<GuideTipMarker>& markers)> Collect;
};
