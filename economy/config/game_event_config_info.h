/*
 * Holds one guide event as plain members filled from a table. Read passes each field name with its
 * member to the reader, which can be any type that offers a matching Field call.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/core/table/i_data_row.h"

// A row of the guide event chain.
class GameEventConfigInfo final : public Loomkit::IDataRow {
public:
    int ID = 0;
    std::string GameEventName;
    int UnlockGameEventID = 0;
    float ShowGuideTime = 0;
    float DelayGuideTime = 0;
    std::vector<int> UserDataList;
    std::string Explain;

    int Id() const override { return ID; }

    template <class TReader>
    void Read(TReader& reader) {
        // The texts belong to the data format; renaming a member leaves them as they are, while
        // changing a text changes which field is asked for.
        reader.Field("ID", ID);
        reader.Field("GameEventName", GameEventName);
        reader.Field("UnlockGameEventID", UnlockGameEventID);
        reader.Field("ShowGuideTime", ShowGuideTime);
        reader.Field("DelayGuideTime", DelayGuideTime);
        reader.Field("UserDataList", UserDataList);
        reader.Field("Explain", Explain);
    }
};
