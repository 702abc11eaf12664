#pragma once

#include <any>
#include <vector>

#include "framework/runtime/entity/entity_child_view.h"
#include "world/transform_struct.h"

class ICanLineInterface;
class LineUpData;

// A queue of customers over a list of places; index 0 is the front. An entry may be empty
// (a hole) while a member behind it cannot move up yet.
class LineUpChild final : public LoomkitRuntime::EntityChildView {
public:
    // Places behind the last point continue in a straight line this far apart.
    static constexpr float PlaceSpacing = 5.0f;

    LineUpData* Data = nullptr;
    std::vector<ICanLineInterface*> lineUpList;

    // User data: the LineUpData, which the queue returns to the pool when cleared.
    void OnShow(const std::any& userData) override;
    void Clear() override;

    void AddLineup(ICanLineInterface* member) { lineUpList.push_back(member); }
    int GetLineupIndex(const ICanLineInterface* member) const;
    int LineUpCount() const { return static_cast<int>(lineUpList.size()); }
    ICanLineInterface* GetFirstLine() const {
        return lineUpList.empty() ? nullptr : lineUpList.front();
    }
    // The place of queue index `index`: standing, or on its seat when isSit and it has one.
    TransformStruct GetLinePos(int index, bool isSit) const;
    // Takes the member out; those behind it move up one place each as long as they can go.
    // Where one cannot, its slot in front becomes a hole and the rest keep their places until
    // RefreshLine. Fires LineupHasChangeEvent, also when the member was not in the queue.
    void LeaveLine(const ICanLineInterface* member);
    // Closes every hole, keeping the order; fires LineupHasChangeEvent.
    void RefreshLine();

private:
    void FireChange();
};
