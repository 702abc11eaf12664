#pragma once

#include <string>

#include "economy/good_struct.h"
#include "economy/good_type.h"
#include "framework/core/data/data_node_variable.h"

class GoodInfo;
class UnlockDataProgressGood;

// The saved half of anything in the salon that can be bought: its unlock record, paid in
// instalments from the world's money.
class BaseModule : public Loomkit::DataNodeVariable {
public:
    // Files a T on node `key` under parent, gives it the world's money, then runs Init.
    template <class T>
    static T* Create(const std::string& key, ::GoodInfo* goodInfo, Loomkit::DataNode* parent) {
        T* record = Loomkit::DataNodeVariable::Create<T>(key, parent);
        record->m_GoodInfo = goodInfo;
        record->Init();
        return record;
    }

    UnlockDataProgressGood* UnlockInfo() const { return m_UnlockInfo; }
    ::GoodInfo* GoodInfo() const { return m_GoodInfo; }
    bool Unlocked() const;
    // The unlock point asks for a rewarded ad instead of money.
    bool UnlockNeedAd() const { return m_UnlockNeedAd; }
    void UnlockNeedAd(bool value) { m_UnlockNeedAd = value; }

    std::string ToDataString() const override { return saveKey; }
    virtual void InitConfigInfo() {}
    // Creates the unlock record; InitOtherInfo runs at its end, before any level record of
    // a subclass exists.
    virtual void Init();
    virtual void InitOtherInfo() {}
    virtual GoodStruct GetUnlockCost(GoodType type) = 0;

    void Clear() override;

private:
    UnlockDataProgressGood* m_UnlockInfo = nullptr;
    ::GoodInfo* m_GoodInfo = nullptr;
    bool m_UnlockNeedAd = false;
};
