#pragma once

#include <functional>
#include <vector>

#include "characters/movement/i_point.h"

namespace WayFinding {

// A* over a graph of IPoints. The path is read afterwards by following Parent from the end
// point; an end point that cannot be reached keeps the parent it had.
class AStart {
public:
    // Step cost and heuristic at once; set before searching.
    static std::function<float(IPoint*, IPoint*)> GetDistanceFun;

    // The start point's G, H and Parent are used as the caller left them. Throws
    // std::invalid_argument on a missing point or an unset GetDistanceFun.
    static void StartAStar(IPoint* startPoint, IPoint* endPoint);
    static void SetPoint(IPoint* point, IPoint* parent, IPoint* end);
    // The point of the smallest F, the earliest one on ties; none for an empty list.
    static IPoint* GetMinFPoint(const std::vector<IPoint*>& list);

private:
    static void Expand(IPoint* current, IPoint* endPoint, std::vector<IPoint*>& open,
                       const std::vector<IPoint*>& closed);
};

}  // namespace WayFinding
