#pragma once

#include <string>

#include "world/base_module.h"

class GrowUpProgressGood;

// A station that also has a level, bought one level at a time in instalments.
class ModuleTakeLevel : public BaseModule {
public:
    GrowUpProgressGood* LevelInfo() const { return m_LevelInfo; }
    int Level() const;
    // The level point asks for a rewarded ad instead of money.
    bool LevelUpNeedAd() const { return m_LevelUpNeedAd; }
    void LevelUpNeedAd(bool value) { m_LevelUpNeedAd = value; }

    void Init() override;
    virtual float GetLevelValue(int level, const std::string& data) = 0;
    virtual GoodStruct GetLevelUpCost(int level, GoodType type) = 0;

    void Clear() override;

private:
    GrowUpProgressGood* m_LevelInfo = nullptr;
    bool m_LevelUpNeedAd = false;
};
