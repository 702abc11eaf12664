#pragma once

#include "world/base_module.h"
#include "world/station_economy.h"

class LevelInfo;

// A decor zone that opens the floor further; it may be bought from a world level on.
class AreaInfo final : public BaseModule {
public:
    static AreaInfo* Create(int id, ::GoodInfo* goodInfo, Loomkit::DataNode* parent,
                            ::LevelInfo* levelInfo);

    int ID() const { return m_ID; }
    void ID(int id) { m_ID = id; }
    int startUnlcokLevel() const { return m_StartUnlcokLevel; }
    // The world's level record.
    ::LevelInfo* levelInfo() const { return m_LevelInfo; }
    void levelInfo(::LevelInfo* info) { m_LevelInfo = info; }

    // The world level from which the area may be bought.
    int ShowUnlockLevel() const { return m_ID + m_StartUnlcokLevel; }
    GoodStruct GetUnlockCost(GoodType type) override;

    void Clear() override;

private:
    int m_ID = 0;
    int m_StartUnlcokLevel = StationEconomy::AreaStartUnlockLevel;
    ::LevelInfo* m_LevelInfo = nullptr;
};
