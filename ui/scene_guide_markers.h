#pragma once

#include <vector>

struct GuideTipMarker;

// Fills the guide tip's marker list from the guide markers shown in the world, in show order.
// Each entry reads its marker's event and target for as long as that showing lasts.
class SceneGuideMarkers {
public:
    static void Install();
    static void Collect(std::vector<GuideTipMarker>& markers);
};
