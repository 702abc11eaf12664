/*
 * Builds the record of a numbered area and prices it by that number.
 */
#include "world/area_info.h"

#include "framework/core/utility/utility_text.h"
#include "world/const_class_value.h"
#include "world/station_economy.h"

AreaInfo* AreaInfo::Create(int id, ::GoodInfo* goodInfo, Loomkit::DataNode* parent,
                           ::LevelInfo* levelInfo) {
    auto* area = BaseModule::Create<AreaInfo>(
        Loomkit::Utility::Text::Format(ConstClassValue::AreaStr, id), goodInfo, parent);
    // BaseModule::Create has already run Init by now. The unlock cost was passed to it as a
    // function, so it reads the id only when called.
    area->m_ID = id;
    area->m_StartUnlcokLevel = StationEconomy::AreaStartUnlockLevel;
    area->m_LevelInfo = levelInfo;
    return area;
}

GoodStruct AreaInfo::GetUnlockCost(GoodType type) {
    // The amount depends on the id alone; the type is passed through.
    return {type, StationEconomy::ById(StationEconomy::AreaUnlock, m_ID)};
}

void AreaInfo::Clear() {
    m_ID = 0;
    m_LevelInfo = nullptr;
    BaseModule::Clear();
}
