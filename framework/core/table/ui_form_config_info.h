#pragma once

#include <string>

#include "framework/core/table/i_data_row.h"

namespace Loomkit {

// A row of the form table: a form template by form class name.
class UIFormConfigInfo final : public IDataRow {
public:
    int ID = 0;
    std::string FormName;
    std::string TemplatePath;  // object template asset path

    int Id() const override { return ID; }

    template <class TReader>
    void Read(TReader& reader) {
        reader.Field("ID", ID);
        reader.Field("FormName", FormName);
        reader.Asset("TemplatePath", TemplatePath);
    }
};

}  // namespace Loomkit
