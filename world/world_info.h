#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/data/data_node_variable.h"

class AreaInfo;
class CashierDeskInfo;
class CutHairInfo;
class DoorInfo;
class GameEventInfo;
class GoodInfo;
class HRRoomInfo;
class LevelInfo;
class MaskInfo;
class MissionData;
class VipRoomInfo;
class WashHairInfo;

namespace LoomkitRuntime {
class BindableBoolSave;
class BindableFloatSave;
}  // namespace LoomkitRuntime

// The saved record of one world: its money, level, task board, stations, robot time and
// guide events. Every record hangs below the world's node "World<id>", so each world keeps
// its own progress. The records belong to their data nodes and go with the world's node.
class WorldInfo final : public Loomkit::DataNodeVariable {
public:
    static WorldInfo* Create(int worldID, Loomkit::DataNode* parentNode, int washHairCount,
                             int cutHairCount, int areaCount, int maskCount);

    int WorldID() const { return m_WorldID; }
    ::GoodInfo* GoldData() const { return m_GoldData; }
    ::MissionData* MissionData() const { return m_MissionData; }
    ::LevelInfo* LevelInfo() const { return m_LevelInfo; }
    DoorInfo* RoomInfo() const { return m_RoomInfo; }
    ::CashierDeskInfo* CashierDeskInfo() const { return m_CashierDeskInfo; }
    ::HRRoomInfo* HRRoomInfo() const { return m_HRRoomInfo; }
    ::VipRoomInfo* VipRoomInfo() const { return m_VipRoomInfo; }
    // The world's starting money has been picked up.
    LoomkitRuntime::BindableBoolSave& IsGetInitialCapital() const { return *m_IsGetInitialCapital; }
    const std::vector<WashHairInfo*>& WashHairInfoList() const { return m_WashHairInfoList; }
    const std::vector<CutHairInfo*>& CutHairInfoList() const { return m_CutHairInfoList; }
    const std::vector<AreaInfo*>& AreaInfoList() const { return m_AreaInfoList; }
    const std::vector<MaskInfo*>& MaskInfoList() const { return m_MaskInfoList; }
    // Seconds of robot work left.
    LoomkitRuntime::BindableFloatSave& RobotLeftTime() const { return *m_RobotLeftTime; }
    // The free first robot run has been used.
    LoomkitRuntime::BindableBoolSave& isFirstUseRobot() const { return *m_isFirstUseRobot; }
    // One record per guide-event row, in row order.
    const std::vector<GameEventInfo*>& AllGameEventList() const { return m_AllGameEventList; }
    // The guide event of a row ID, nullptr when the world has none.
    GameEventInfo* GetGameEvent(int gameEventID) const;
    // For world-wide rules: the guide event of the first row (lowest ID) carrying the name,
    // nullptr when none does. Names repeat ("UnlockWaishHair" is rows 3 and 12), so a rule
    // about a later row asks by ID; station rules read the events registered on the station.
    GameEventInfo* FindGameEvent(std::string_view gameEventName) const;

    // Seconds needed to settle a quarrel.
    float GetQuarrelTime() const;
    // Money per second of every unlocked work station.
    double GetProduceSpeedSec() const;
    double GetInitialCapital() const;
    // Walking speed of staff and robots, slower while carrying something.
    float GetHireSpeed(bool isTake) const;

    std::string ToDataString() const override;
    void Clear() override;

private:
    void Init(int washHairCount, int cutHairCount, int areaCount, int maskCount);
    void InitStations(int washHairCount, int cutHairCount, int areaCount, int maskCount);
    void InitRobot();
    void InitGameEvent();

    int m_WorldID = 0;
    ::GoodInfo* m_GoldData = nullptr;
    ::MissionData* m_MissionData = nullptr;
    ::LevelInfo* m_LevelInfo = nullptr;
    DoorInfo* m_RoomInfo = nullptr;
    ::CashierDeskInfo* m_CashierDeskInfo = nullptr;
    ::HRRoomInfo* m_HRRoomInfo = nullptr;
    ::VipRoomInfo* m_VipRoomInfo = nullptr;
    LoomkitRuntime::BindableBoolSave* m_IsGetInitialCapital = nullptr;
    std::vector<WashHairInfo*> m_WashHairInfoList;
    std::vector<CutHairInfo*> m_CutHairInfoList;
    std::vector<AreaInfo*> m_AreaInfoList;
    std::vector<MaskInfo*> m_MaskInfoList;
    LoomkitRuntime::BindableFloatSave* m_RobotLeftTime = nullptr;
    LoomkitRuntime::BindableBoolSave* m_isFirstUseRobot = nullptr;
    std::vector<GameEventInfo*> m_AllGameEventList;
};
