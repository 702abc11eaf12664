#pragma once

#include <string>

#include "world/base_module.h"

class GrowUpdataWithGood;
namespace LoomkitRuntime {
class BindableLongSave;
}

// The HR room and its three upgrades: staff hired, extra work speed and income bonus, each
// bought one level at a time from the world's money.
class HRRoomInfo final : public BaseModule {
public:
    static HRRoomInfo* Create(::GoodInfo* goodInfo, Loomkit::DataNode* parent);

    GrowUpdataWithGood* Level_HireInfo() const { return m_Level_HireInfo; }
    GrowUpdataWithGood* Level_WorkSpeed() const { return m_Level_WorkSpeed; }
    GrowUpdataWithGood* Level_IncomeInfo() const { return m_Level_IncomeInfo; }
    // The UTC tick after which each upgrade may be taken for a rewarded ad again (0: now).
    LoomkitRuntime::BindableLongSave* Hire_AdTimeInfo() const { return m_Hire_AdTimeInfo; }
    LoomkitRuntime::BindableLongSave* WorkSpeed_AdTimeInfo() const {
        return m_WorkSpeed_AdTimeInfo;
    }
    LoomkitRuntime::BindableLongSave* Income_AdTimeInfo() const { return m_Income_AdTimeInfo; }

    void InitOtherInfo() override;
    GoodStruct GetUnlockCost(GoodType type) override;

    // Number of employees hired.
    float GetHireInfoValue(int level, const std::string& data);
    // Extra work speed.
    float GetWorkSpeedValue(int level, const std::string& data);
    // Income bonus: stations pay level value × (bonus + 1).
    float GetIncomeInfoValue(int level, const std::string& data);
    GoodStruct GetHireInfoUpCost(int level, GoodType type);
    GoodStruct GetWorkSpeedUpCost(int level, GoodType type);
    GoodStruct GetIncomeInfoUpCost(int level, GoodType type);

    void Clear() override;

private:
    GrowUpdataWithGood* m_Level_HireInfo = nullptr;
    GrowUpdataWithGood* m_Level_WorkSpeed = nullptr;
    GrowUpdataWithGood* m_Level_IncomeInfo = nullptr;
    LoomkitRuntime::BindableLongSave* m_Hire_AdTimeInfo = nullptr;
    LoomkitRuntime::BindableLongSave* m_WorkSpeed_AdTimeInfo = nullptr;
    LoomkitRuntime::BindableLongSave* m_Income_AdTimeInfo = nullptr;
};
