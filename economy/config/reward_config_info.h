#pragma once

#include <string>
#include <vector>

#include "economy/config/reward_type.h"
#include "framework/core/table/i_data_row.h"

// A row of the reward table: reward kinds paired by position with their counts.
class RewardConfigInfo final : public Loomkit::IDataRow {
public:
    int ID = 0;
    std::vector<RewardType> RewardTypeList;
    std::vector<double> CountList;
    std::string Img;
    std::string Remark;

    int Id() const override { return ID; }

    template <class TReader>
    void Read(TReader& reader) {
        reader.Field("ID", ID);
        reader.Field("RewardTypeList", RewardTypeList);
        reader.Field("CountList", CountList);
        reader.Field("Img", Img);
        reader.Field("Remark", Remark);
    }
};
