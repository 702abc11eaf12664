/*
 * Sets up and clears the part that purchasable records share, chiefly the unlock record.
 */
#include "world/base_module.h"

#include "economy/unlock_data_progress_good.h"
#include "world/const_class_value.h"

// Without an unlock record, as before Init or after Clear, the answer is false.
bool BaseModule::Unlocked() const { return m_UnlockInfo != nullptr && m_UnlockInfo->Unlocked(); }

void BaseModule::Init() {
    // GetUnlockCost is virtual, so the price comes from the subclass each time the function is
    // called.
    UnlockDataProgressGood::CostFunction unlockCost = [this](GoodType type) {
        return GetUnlockCost(type);
    };
    InitConfigInfo();
    m_UnlockInfo = UnlockDataProgressGood::Create(ConstClassValue::UnlockStr, false, SelfDataNode(),
                                                  std::move(unlockCost), m_GoodInfo);
    InitOtherInfo();
}

void BaseModule::Clear() {
    // The unlock record belongs to its own data node.
    m_UnlockInfo = nullptr;
    m_GoodInfo = nullptr;
    m_UnlockNeedAd = false;
    Loomkit::DataNodeVariable::Clear();
}
