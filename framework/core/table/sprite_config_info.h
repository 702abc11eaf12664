#pragma once

#include <string>

#include "framework/core/table/i_data_row.h"

namespace Loomkit {

// A row of the sprite table: a sprite by image name.
class SpriteConfigInfo final : public IDataRow {
public:
    int ID = 0;
    std::string ImageName;
    std::string ImageSprite;  // sprite asset path
    std::string Explain;

    int Id() const override { return ID; }

    template <class TReader>
    void Read(TReader& reader) {
        reader.Field("ID", ID);
        reader.Field("ImageName", ImageName);
        reader.Asset("ImageSprite", ImageSprite);
        reader.Field("Explain", Explain);
    }
};

}  // namespace Loomkit
