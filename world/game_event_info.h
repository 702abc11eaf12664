#pragma once

#include <string>

#include "economy/config/game_event_config_info.h"
#include "framework/core/base/module_ref.h"
#include "framework/core/data/data_node_variable.h"
#include "framework/runtime/saved/bindable_enum_save.h"
#include "world/game_event_progress.h"

class GameEventFinishEventArg;
namespace Loomkit {
class IEventManager;
}
class TimeKeepData;

// The saved record of one guide event. It starts when the event it waits for finishes and
// finishes when its guide marker sees the target done; progress is saved at every change.
class GameEventInfo final : public Loomkit::DataNodeVariable {
public:
    using ProgressSave = LoomkitRuntime::BindableEnumSave<GameEventProgress>;

    // The record of `row` on node "GameEvent_<ID>" under parent, the node of world worldID.
    static GameEventInfo* Create(const GameEventConfigInfo& row, Loomkit::DataNode* parent,
                                 int worldID);

    ProgressSave& CurrentPrgress() const { return *m_CurrentPrgress; }
    GameEventProgress Progress() const { return m_CurrentPrgress->Value(); }
    int GameEventID() const { return m_GameEventID; }
    int WorldID() const { return m_WorldID; }
    // A copy of the row, so that the record never outlives its configuration.
    const GameEventConfigInfo& configInfo() const { return m_ConfigInfo; }
    const std::string& GameEventName() const { return m_GameEventName; }
    // True only for an event started during this run of the game.
    bool CanMoveCamera() const { return m_CanMoveCamera; }
    void CanMoveCamera(bool value) { m_CanMoveCamera = value; }
    // Runs the row's delay from the start; nullptr without delay.
    TimeKeepData* delayStartTimeKeepData() const { return m_DelayStartTimeKeepData; }
    // The tip's time, started by the marker when guidance begins; nullptr without tip time.
    TimeKeepData* TipTimeKeepData() const { return m_TipTimeKeepData; }

    void Init();
    // Only from Init: starts, announces the start and creates the timers of the row.
    void StartGameEvent();
    // Only from Start: finishes, announces it and drops the timers.
    void FinishGameEvent();

    std::string ToDataString() const override { return m_GameEventName; }
    void Clear() override;

private:
    void OnGameEventFinish(void* sender, GameEventFinishEventArg& e);
    void StartSilentlyAfterFinishedPrerequisite();
    void CreateTipTimer();
    void CreateDelayTimer();
    void ReleaseTimers();
    void Unsubscribe();

    ProgressSave* m_CurrentPrgress = nullptr;
    int m_GameEventID = 0;
    int m_WorldID = 0;
    GameEventConfigInfo m_ConfigInfo;
    std::string m_GameEventName;
    bool m_CanMoveCamera = false;
    TimeKeepData* m_DelayStartTimeKeepData = nullptr;
    TimeKeepData* m_TipTimeKeepData = nullptr;
    bool m_Subscribed = false;
    Loomkit::ModuleRef<Loomkit::IEventManager> m_Events;
};
