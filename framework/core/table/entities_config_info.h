#pragma once

#include <string>

#include "framework/core/table/i_data_row.h"

namespace Loomkit {

// A row of the entity table: an entity template by name.
class EntitiesConfigInfo final : public IDataRow {
public:
    int ID = 0;
    std::string Name;
    std::string Template;  // object template asset path
    std::string Remark;

    int Id() const override { return ID; }

    template <class TReader>
    void Read(TReader& reader) {
        reader.Field("ID", ID);
        reader.Field("Name", Name);
        reader.Asset("Template", Template);
        reader.Field("Remark", Remark);
    }
};

}  // namespace Loomkit
