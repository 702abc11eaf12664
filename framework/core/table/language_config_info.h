#pragma once

#include <string>

#include "framework/core/table/i_data_row.h"

namespace Loomkit {

// A row of the text table: one key in both languages.
class LanguageConfigInfo final : public IDataRow {
public:
    int ID = 0;
    std::string Key;
    std::string ChineseSimplified;
    std::string English;

    int Id() const override { return ID; }

    template <class TReader>
    void Read(TReader& reader) {
        reader.Field("ID", ID);
        reader.Field("Key", Key);
        reader.Field("ChineseSimplified", ChineseSimplified);
        reader.Field("English", English);
    }
};

}  // namespace Loomkit
