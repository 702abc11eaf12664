#pragma once

#include "framework/core/table/i_data_row.h"

// A row of the sign-in table: the reward of one day.
class SignInConfigInfo final : public Loomkit::IDataRow {
public:
    int ID = 0;
    int SigninDay = 0;
    int RewardID = 0;

    int Id() const override { return ID; }

    template <class TReader>
    void Read(TReader& reader) {
        reader.Field("ID", ID);
        reader.Field("SigninDay", SigninDay);
        reader.Field("RewardID", RewardID);
    }
};
