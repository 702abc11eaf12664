/*
 * Holds one level row, filled field by field through a reader. The level number doubles as the row
 * id, so two rows for the same level would share one id.
 */
#pragma once

#include <vector>

#include "framework/core/table/i_data_row.h"

// A row of the salon level table.
class LevelConfigInfo final : public Loomkit::IDataRow {
public:
    int Level = 0;
    int upgradeExp = 0;
    int buildExp = 0;
    int RewardID = 0;
    std::vector<int> UnlockList;

    int Id() const override { return Level; }

    template <class TReader>
    void Read(TReader& reader) {
        reader.Field("Level", Level);
        reader.Field("upgradeExp", upgradeExp);
        reader.Field("buildExp", buildExp);
        reader.Field("RewardID", RewardID);
        reader.Field("UnlockList", UnlockList);
    }
};
