/*
 * Moves a guide event from Init through Start to Finish and chains such events together. A
 * finishing record fires an event that the other subscribed records compare with their own
 * prerequisite, and the one that matches starts itself. Init restores the saved progress and
 * subscribes, while Clear undoes the subscription and gives up the timers before the record is
 * reused.
 */
#include "world/game_event_info.h"

#include "economy/time_keep_data.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/data/data_node.h"
#include "framework/core/events/event_handler.h"
#include "framework/core/events/i_event_manager.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/core/utility/utility_text.h"
#include "world/const_class_value.h"
#include "world/game_event_finish_event_arg.h"
#include "world/game_event_start_event_arg.h"
#include "world/saved_child.h"

GameEventInfo* GameEventInfo::Create(const GameEventConfigInfo& row, Loomkit::DataNode* parent,
                                     int worldID) {
    auto* info = Loomkit::DataNodeVariable::Create<GameEventInfo>(
        Loomkit::Utility::Text::Format(ConstClassValue::GameEventStr, row.ID), parent);
    // Init reads the row, and the finish handler compares the world number, so both are stored
    // first.
    info->m_ConfigInfo = row;
    info->m_WorldID = worldID;
    info->Init();
    return info;
}

void GameEventInfo::Init() {
    m_CanMoveCamera = false;
    m_GameEventID = m_ConfigInfo.ID;
    m_GameEventName = m_ConfigInfo.GameEventName;
    m_Events = Loomkit::LoomkitEntry::GetModule<Loomkit::IEventManager>();
    // Init is public, so the flag keeps a second call from subscribing the same handler twice.
    if (!m_Subscribed) {
        m_Events->Subscribe(
            GameEventFinishEventArg::EventId(),
            Loomkit::GameEventHandler::Bind<&GameEventInfo::OnGameEventFinish>(this));
        m_Subscribed = true;
    }

    // A prerequisite ID of 0 means that the event waits for nothing and begins in Start, without
    // passing through StartGameEvent.
    const GameEventProgress start =
        m_ConfigInfo.UnlockGameEventID == 0 ? GameEventProgress::Start : GameEventProgress::Init;
    m_CurrentPrgress = SavedChild::Attach<ProgressSave>(SelfDataNode(),
                                                        ConstClassValue::CurrentProgressStr, start);

    if (Progress() == GameEventProgress::Init && m_ConfigInfo.UnlockGameEventID != 0) {
        StartSilentlyAfterFinishedPrerequisite();
    } else if (Progress() == GameEventProgress::Start) {
        CreateTipTimer();
    }
}

// The prerequisite finished in an earlier run before this event could hear of it.
void GameEventInfo::StartSilentlyAfterFinishedPrerequisite() {
    // The prerequisite is looked up among the children of the same world node. If its node is not
    // there yet, this event stays in Init and waits for the finish event.
    Loomkit::DataNode* worldNode = ParentDataNode();
    if (worldNode == nullptr) return;
    Loomkit::DataNode* node = worldNode->GetChild(Loomkit::Utility::Text::Format(
        ConstClassValue::GameEventStr, m_ConfigInfo.UnlockGameEventID));
    const auto* prerequisite = node != nullptr ? node->GetData<GameEventInfo>() : nullptr;
    if (prerequisite != nullptr && prerequisite->Progress() == GameEventProgress::Finish) {
        // No start event is fired, and the camera flag stays false.
        m_CurrentPrgress->Value(GameEventProgress::Start);
    }
}

void GameEventInfo::OnGameEventFinish(void*, GameEventFinishEventArg& e) {
    // An event in world 2 waiting for event 4 reacts to the pair (2, 4) but ignores (1, 4).
    if (m_ConfigInfo.UnlockGameEventID != 0 && e.Is(m_WorldID, m_ConfigInfo.UnlockGameEventID))
        StartGameEvent();
}

void GameEventInfo::StartGameEvent() {
    // A repeated finish event must not restart an event that is already started or finished.
    if (Progress() != GameEventProgress::Init) return;
    // Progress changes before the event is fired, so listeners that read the record find Start.
    m_CurrentPrgress->Value(GameEventProgress::Start);
    m_CanMoveCamera = true;
    if (Loomkit::IEventManager* events = m_Events.Get())
        events->Fire(this, GameEventStartEventArg::Create(m_GameEventID));
    CreateTipTimer();
    CreateDelayTimer();
}

void GameEventInfo::FinishGameEvent() {
    if (Progress() != GameEventProgress::Start) return;
    m_CurrentPrgress->Value(GameEventProgress::Finish);
    if (Loomkit::IEventManager* events = m_Events.Get())
        events->Fire(this, GameEventFinishEventArg::Create(m_WorldID, m_GameEventID));
    ReleaseTimers();
}

void GameEventInfo::CreateTipTimer() {
    if (m_ConfigInfo.ShowGuideTime <= 0) return;
    // The pointer is about to be overwritten, so an earlier timer is released first.
    if (m_TipTimeKeepData != nullptr) Loomkit::ReferencePool::Release(m_TipTimeKeepData);
    m_TipTimeKeepData = TimeKeepData::Create(m_ConfigInfo.ShowGuideTime, false);
}

void GameEventInfo::CreateDelayTimer() {
    if (m_ConfigInfo.DelayGuideTime <= 0) return;
    if (m_DelayStartTimeKeepData != nullptr)
        Loomkit::ReferencePool::Release(m_DelayStartTimeKeepData);
    m_DelayStartTimeKeepData = TimeKeepData::Create(m_ConfigInfo.DelayGuideTime, true);
}

void GameEventInfo::ReleaseTimers() {
    if (m_DelayStartTimeKeepData != nullptr)
        Loomkit::ReferencePool::Release(m_DelayStartTimeKeepData);
    if (m_TipTimeKeepData != nullptr) Loomkit::ReferencePool::Release(m_TipTimeKeepData);
    // FinishGameEvent and Clear both come here, and the null pointers keep a timer from being
    // released twice.
    m_DelayStartTimeKeepData = nullptr;
    m_TipTimeKeepData = nullptr;
}

void GameEventInfo::Unsubscribe() {
    if (!m_Subscribed) return;
    m_Subscribed = false;
    // While the framework shuts down the event module may already be gone.
    Loomkit::IEventManager* events = m_Events.Get();
    // Binding the same method and object again gives the handler to look up, so none has to be
    // stored.
    const auto handler = Loomkit::GameEventHandler::Bind<&GameEventInfo::OnGameEventFinish>(this);
    if (events != nullptr && events->Check(GameEventFinishEventArg::EventId(), handler)) {
        events->Unsubscribe(GameEventFinishEventArg::EventId(), handler);
    }
}

void GameEventInfo::Clear() {
    // This needs m_Events and therefore comes before the reference is reset below.
    Unsubscribe();
    ReleaseTimers();
    // The progress value belongs to its own data node.
    m_CurrentPrgress = nullptr;
    m_GameEventID = 0;
    m_WorldID = 0;
    m_ConfigInfo = GameEventConfigInfo();
    m_GameEventName.clear();
    m_CanMoveCamera = false;
    m_Events.Reset();
    Loomkit::DataNodeVariable::Clear();
}
