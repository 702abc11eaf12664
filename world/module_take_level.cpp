/*
 * Adds a purchasable level to a station by connecting a progress record to the value and cost
 * methods of the derived class.
 */
#include "world/module_take_level.h"

#include <climits>

#include "economy/grow_up_progress_good.h"
#include "world/const_class_value.h"

// Gives 0 before Init and after Clear.
int ModuleTakeLevel::Level() const { return m_LevelInfo != nullptr ? m_LevelInfo->Level() : 0; }

void ModuleTakeLevel::Init() {
    BaseModule::Init();
    m_LevelInfo = GrowUpProgressGood::Create(
        ConstClassValue::LevelStr, 0, INT_MAX, SelfDataNode(),
        [this](int level, const std::string& data) { return GetLevelValue(level, data); },
        [this](int level, GoodType type) { return GetLevelUpCost(level, type); }, GoodInfo());
}

void ModuleTakeLevel::Clear() {
    // The level record belongs to its own data node.
    m_LevelInfo = nullptr;
    m_LevelUpNeedAd = false;
    BaseModule::Clear();
}
