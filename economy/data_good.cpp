/*
 * Finds the player's goods in the data node tree and changes their counts. Key and good type
 * together form a node name; GetGoodInfo looks it up, and the count, add and check methods all go
 * through it. Init has to run first, because it fetches the node manager, and without that each
 * lookup finds nothing.
 */
#include "economy/data_good.h"

#include "economy/good_info.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/base/loomkit_log.h"
#include "framework/core/data/i_data_node_manager.h"
#include "framework/core/utility/enum_text.h"

namespace {

// One setting for the whole program, read when a key's goods are created. Switching it on later
// affects only keys loaded after that.
bool s_HasOpenADTick = false;

}  // namespace

bool DataGood::HasOpenADTick() { return s_HasOpenADTick; }
void DataGood::HasOpenADTick(bool value) { s_HasOpenADTick = value; }

void DataGood::Init() {
    Loomkit::LoomkitLog::Info("Init DataGood");
    m_Nodes = Loomkit::LoomkitEntry::GetModule<Loomkit::IDataNodeManager>();
    m_CurrentKey.Value(GoodDefaultKey);
    m_PlayerItemTypes.clear();
    // Uses the same path as a later key switch, so the default key gets its goods in the same way.
    SetNewKeyGoodKey(GoodDefaultKey);
}

void DataGood::Load() { Loomkit::LoomkitLog::Info("Load DataGood"); }

void DataGood::SetNewKeyGoodKey(const std::string& key) {
    m_CurrentKey.Value(key);
    LoadGoodInfo(key, 0);
}

void DataGood::LoadGoodInfo(const std::string& key, double defaultCount) {
    // This good starts at 0 whatever default count the caller passes.
    if (s_HasOpenADTick) GoodInfo::Create(key, GoodType::NoAdTick, 0);
    for (GoodType type : m_PlayerItemTypes) GoodInfo::Create(key, type, defaultCount);
}

GoodInfo* DataGood::GetGoodInfo(GoodType type, const std::string& key) const {
    // Each lookup overwrites the shared buffer, even in const methods, so lookups on one object
    // must not run on several threads at once.
    GoodInfo::WriteKey(m_KeyBuffer, KeyOrCurrent(key), type);
    Loomkit::DataNode* node = m_Nodes != nullptr ? m_Nodes->GetNode(m_KeyBuffer) : nullptr;
    return node ? node->GetData<GoodInfo>() : nullptr;
}

double DataGood::GetCount(GoodType type, const std::string& key) const {
    const GoodInfo* info = GetGoodInfo(type, key);
    // A missing good reads as 0, so a zero does not tell whether the good exists.
    return info ? info->Count() : 0;
}

void DataGood::AddGoodCount(GoodType type, double count, const std::string& key,
                            const std::string& changeType) {
    // A missing good is passed over without a log entry, unlike in CheckEnoughCount.
    if (GoodInfo* info = GetGoodInfo(type, key)) info->AddCount(count, changeType);
}

void DataGood::AddGoodCount(const GoodStruct& good, const std::string& key,
                            const std::string& changeType) {
    AddGoodCount(good.Type, good.Count, key, changeType);
}

void DataGood::AddGold(double count, const std::string& key) {
    AddGoodCount(GoodType::Gold, count, key, "");
}

void DataGood::CostPrize(const GoodStruct& price, const std::string& key) {
    // A price of 50 is booked as an addition of -50. This method does not compare it with the
    // balance; CheckEnoughCount is a separate call.
    AddGoodCount(price.Type, -price.Count, key, "");
}

bool DataGood::CheckEnoughCount(GoodType type, double count, const std::string& key) const {
    const GoodInfo* info = GetGoodInfo(type, key);
    if (!info) {
        // Logs the key really searched, also when the caller passed an empty one.
        Loomkit::LoomkitLog::Error("key:{0} type:{1} is not find", KeyOrCurrent(key),
                                   Loomkit::EnumText::Name(type));
        return false;
    }
    return info->CheckEnoughCount(count);
}

bool DataGood::CheckEnoughCount(const GoodStruct& good, const std::string& key) const {
    return CheckEnoughCount(good.Type, good.Count, key);
}
