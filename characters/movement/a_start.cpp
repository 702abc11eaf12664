/*
 * Searches a point graph with A*, keeping G, H and Parent in the points themselves, so searches
 * that share points overwrite each other's results. StartAStar moves the cheapest open point to
 * the closed list, and Expand opens or improves its neighbours, until the end point is opened or
 * no open point is left. The lists are searched linearly, so large graphs get expensive.
 */
#include "characters/movement/a_start.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace WayFinding {

std::function<float(IPoint*, IPoint*)> AStart::GetDistanceFun;

namespace {
bool Contains(const std::vector<IPoint*>& list, const IPoint* point) {
    return std::find(list.begin(), list.end(), point) != list.end();
}
}  // namespace

void AStart::StartAStar(IPoint* startPoint, IPoint* endPoint) {
    if (!startPoint) throw std::invalid_argument("AStart.StartAStar: startPoint is none");
    if (!endPoint) throw std::invalid_argument("AStart.StartAStar: endPoint is none");
    if (!GetDistanceFun)
        throw std::invalid_argument("AStart.StartAStar: GetDistanceFun is not set");
    std::vector<IPoint*> open{startPoint};
    std::vector<IPoint*> closed;
    while (!open.empty()) {
        IPoint* current = GetMinFPoint(open);
        open.erase(std::find(open.begin(), open.end(), current));
        closed.push_back(current);
        Expand(current, endPoint, open, closed);
        // The end point already has its parent once it is open, so the path can be read back from
        // here.
        if (Contains(open, endPoint)) return;
    }
}

// Closed neighbours are skipped rather than removed, so the graph's links survive the search.
void AStart::Expand(IPoint* current, IPoint* endPoint, std::vector<IPoint*>& open,
                    const std::vector<IPoint*>& closed) {
    for (IPoint* n : current->GetSurroundPoint()) {
        if (Contains(closed, n)) continue;
        if (Contains(open, n)) {
            const float step = GetDistanceFun(n, current);
            // With current at G 4 and a step of 3, a neighbour at G 9 is re-parented and drops to
            // 7, while one already at 7 keeps its parent. H depends only on the point and the end,
            // so it stays.
            if (current->G() + step < n->G()) n->SetParent(current, step);
        } else {
            // The costs are set before the point joins the open list, because GetMinFPoint
            // compares them there.
            SetPoint(n, current, endPoint);
            open.push_back(n);
        }
        if (Contains(open, endPoint)) return;
    }
}

void AStart::SetPoint(IPoint* point, IPoint* parent, IPoint* end) {
    point->Parent(parent);
    point->H(GetDistanceFun(point, end));
    // Builds on the parent's G, which must be set already; a point without a parent starts at 0.
    point->G(parent ? parent->G() + GetDistanceFun(point, parent) : 0.0f);
}

IPoint* AStart::GetMinFPoint(const std::vector<IPoint*>& list) {
    // A list whose costs all overflow still yields its first point, so the search goes on.
    IPoint* best = list.empty() ? nullptr : list.front();
    float min = std::numeric_limits<float>::max();
    for (IPoint* p : list) {
        if (p->F() < min) {
            min = p->F();
            best = p;
        }
    }
    return best;
}

}  // namespace WayFinding
