/*
 * Connects the game's progress to analytics. Init registers a reporter with DataWorld, so a
 * finished world sends a success event followed by the level total; Load sends the first-login
 * events, and Shutdown removes the reporter. Some events pass through SDKBundle, others go
 * directly to AnalyticsManager.
 */
#include "sdk/analytics/data_buried_event.h"

#include <vector>

#include "framework/core/base/loomkit_entry.h"
#include "framework/core/base/loomkit_log.h"
#include "framework/core/data/i_data_node_manager.h"
#include "framework/core/fsm/var_boolean.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/bundle/sdk_bundle.h"
#include "world/data_world.h"

void DataBuriedEvent::Init() {
    Loomkit::LoomkitLog::Info("Init DataBuriedEvent");
    // The lambda captures this, so it must not outlive the module; Shutdown clears it.
    DataWorld::SetFinishedWorldReporter(
        [this](int finishedWorldID) { ReportFinishedWorld(finishedWorldID); });
}

void DataBuriedEvent::Load() {
    Loomkit::LoomkitLog::Info("Load DataBuriedEvent");
    // Marked before the early return below, so the module counts as loaded on later logins too.
    IsLoaded(true);
    auto* nodes = Loomkit::LoomkitEntry::GetModule<Loomkit::IDataNodeManager>();
    const auto* firstLogin =
        nodes != nullptr ? nodes->GetData<Loomkit::VarBoolean>("isFirstLogin") : nullptr;
    // A missing node manager or missing data is treated as not being a first login.
    if (firstLogin == nullptr || !firstLogin->Value()) return;
    LevelTotalEvent();
    TrackCustomEvent("FactoryUnlock", "0000");
}

void DataBuriedEvent::Shutdown() { DataWorld::SetFinishedWorldReporter(nullptr); }

void DataBuriedEvent::ReportFinishedWorld(int finishedWorldID) {
    // The literal 0 selects the int overload, which sends the world without a score.
    GameSuccess(std::to_string(finishedWorldID), 0);
    LevelTotalEvent();
}

void DataBuriedEvent::LevelTotalEvent() { Kivrano::SDKBundle::LevelTotalEvent(); }

void DataBuriedEvent::TrackCustomEvent(const std::string& eventName, const std::string& value) {
    // The value travels as a one-element list, and the type is spelled out to select the list
    // form.
    Kivrano::SDKBundle::TrackCustomEvent(eventName, std::vector<std::string>{value});
}

void DataBuriedEvent::TrackCustomEvent(const std::string& eventName,
                                       const Kivrano::EventParams& properties) {
    Kivrano::AnalyticsManager::TrackCustomEvent(eventName, properties);
}

void DataBuriedEvent::GameLevelEvent(int worldID, int level) {
    Kivrano::SDKBundle::GameLevelEvent(worldID, level);
}

void DataBuriedEvent::GameSuccess(const std::string& level, const std::string& score) {
    // The score takes the progression02 place; progression03 and the custom fields stay empty.
    Kivrano::AnalyticsManager::TrackGameFinished(true, level, score, {}, {}, false);
}

void DataBuriedEvent::GameFailed(const std::string& level, const std::string& score) {
    Kivrano::AnalyticsManager::TrackGameFinished(false, level, score, {}, {}, false);
}

void DataBuriedEvent::GameSuccess(const std::string& level, int score) {
    // An empty score is left out of the design event name: level "12" gives "Game_Success:12" for
    // 0 and "Game_Success:12:50" for 50.
    GameSuccess(level, score == 0 ? std::string() : std::to_string(score));
}

void DataBuriedEvent::GameFailed(const std::string& level, int score) {
    GameFailed(level, score == 0 ? std::string() : std::to_string(score));
}
