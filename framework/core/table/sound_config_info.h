#pragma once

#include <string>

#include "framework/core/table/i_data_row.h"

namespace Loomkit {

// A row of the sound table: a sound clip by name.
class SoundConfigInfo final : public IDataRow {
public:
    int ID = 0;
    std::string SoundName;
    std::string SoundAsset;  // sound clip asset path
    std::string Remark;

    int Id() const override { return ID; }

    template <class TReader>
    void Read(TReader& reader) {
        reader.Field("ID", ID);
        reader.Field("SoundName", SoundName);
        reader.Asset("SoundAsset", SoundAsset);
        reader.Field("Remark", Remark);
    }
};

}  // namespace Loomkit
