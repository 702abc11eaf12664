#pragma once

#include <string>
#include <string_view>

#include "economy/good_type.h"
#include "framework/core/data/data_node_variable.h"
#include "framework/runtime/saved/bindable_double_save.h"

namespace Loomkit {
class DataNode;
class IEventManager;
}

// A saved amount of one good. Node name and saved key are both "Good_<owner key>_<kind>".
// Counts are never clamped: spenders check first.
class GoodInfo final : public Loomkit::DataNodeVariable {
public:
    static std::string KeyOf(const std::string& goodKey, GoodType type);
    // Writes KeyOf into `out` (emptied first), reusing its storage.
    static void WriteKey(std::string& out, std::string_view goodKey, GoodType type);

    static GoodInfo* Create(const std::string& key, GoodType type, double defaultCount);
    static GoodInfo* Create(const std::string& key, GoodType type, double defaultCount,
                            Loomkit::DataNode* parentNode);

    GoodType GetGoodType() const { return m_GoodType; }
    const std::string& GoodKey() const { return m_GoodKey; }
    double Count() const { return m_CountInfo->Value(); }
    // The count as displays show it: rounded down to a whole number, in large-number text.
    std::string CountText() const;
    LoomkitRuntime::BindableDoubleSave& CountInfo() { return *m_CountInfo; }

    // Negative to spend. Announces the change (queued).
    void AddCount(double count, const std::string& changeType = "");
    // Announces the new total with the change type "Set".
    void SetCount(double count);
    bool CheckEnoughCount(double count) const { return count <= Count(); }
    void CostPrize(double count, const std::string& changeType = "") {
        AddCount(-count, changeType);
    }

    std::string ToDataString() const override;
    void Clear() override;

private:
    void FireChange(double count, const std::string& changeType);

    GoodType m_GoodType = GoodType::None;
    std::string m_GoodKey;
    LoomkitRuntime::BindableDoubleSave* m_CountInfo = nullptr;
    Loomkit::IEventManager* m_Events = nullptr;
};
