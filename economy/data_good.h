#pragma once

#include <string>
#include <vector>

#include "economy/good_struct.h"
#include "economy/good_type.h"
#include "framework/core/data/bindable_property.h"
#include "framework/core/data/data.h"

class GoodInfo;
namespace Loomkit {
class IDataNodeManager;
}

// Goods that belong to the player as a whole, under the current good key. Goods created under
// another node (a world's gold) are held by their owners and not found here.
class DataGood final : public Loomkit::Data {
public:
    static constexpr const char* GoodDefaultKey = "0";

    // The entry's setting: when on, every key gets a NoAdTick good.
    static bool HasOpenADTick();
    static void HasOpenADTick(bool value);

    void Init() override;
    void Load() override;
    void Shutdown() override {}

    Loomkit::BindableProperty<std::string>& CurrentKey() { return m_CurrentKey; }

    void SetNewKeyGoodKey(const std::string& key);
    void LoadGoodInfo(const std::string& key, double defaultCount);

    // An empty key means the current key. None when the good does not exist.
    GoodInfo* GetGoodInfo(GoodType type, const std::string& key = "") const;
    double GetCount(GoodType type, const std::string& key = "") const;
    void AddGoodCount(GoodType type, double count, const std::string& key = "",
                      const std::string& changeType = "");
    void AddGoodCount(const GoodStruct& good, const std::string& key = "",
                      const std::string& changeType = "");
    void AddGold(double count, const std::string& key = "");
    void CostPrize(const GoodStruct& price, const std::string& key = "");
    // False, with an error log, when the good does not exist.
    bool CheckEnoughCount(GoodType type, double count, const std::string& key = "") const;
    bool CheckEnoughCount(const GoodStruct& good, const std::string& key = "") const;

private:
    const std::string& KeyOrCurrent(const std::string& key) const {
        return key.empty() ? m_CurrentKey.Value() : key;
    }

    Loomkit::BindableProperty<std::string> m_CurrentKey;
    std::vector<GoodType> m_PlayerItemTypes;
    Loomkit::IDataNodeManager* m_Nodes = nullptr;
    // The node name of the last lookup; kept so that reads do not allocate.
    mutable std::string m_KeyBuffer;
};
