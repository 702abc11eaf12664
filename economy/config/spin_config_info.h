/*
 * Holds one wheel segment, filled field by field through a reader. RewardEnum is passed as an
 * enum, so the reader must be able to produce a GoodType.
 */
#pragma once

#include "economy/good_type.h"
#include "framework/core/table/i_data_row.h"

// A row of the spin table: one wheel segment.
class SpinConfigInfo final : public Loomkit::IDataRow {
public:
    int ID = 0;
    GoodType RewardEnum = GoodType::None;
    double RewardValue = 0;
    float Angle = 0;

    int Id() const override { return ID; }

    template <class TReader>
    void Read(TReader& reader) {
        reader.Field("ID", ID);
        reader.Field("RewardEnum", RewardEnum);
        reader.Field("RewardValue", RewardValue);
        reader.Field("Angle", Angle);
    }
};
