#pragma once

#include <string>

#include "framework/core/data/data.h"
#include "sdk/analytics/event_sink.h"

// The game's analytics module: the events the game itself sends, through the SDK facade.
// It also reports finished worlds for the world module.
class DataBuriedEvent final : public Loomkit::Data {
public:
    void Init() override;
    void Load() override;
    void Shutdown() override;

    void LevelTotalEvent();
    void TrackCustomEvent(const std::string& eventName, const std::string& value);
    void TrackCustomEvent(const std::string& eventName, const Kivrano::EventParams& properties);
    void GameLevelEvent(int worldID, int level);
    void GameSuccess(const std::string& level, const std::string& score);
    void GameFailed(const std::string& level, const std::string& score);
    // A score of 0 is sent as no score.
    void GameSuccess(const std::string& level, int score);
    void GameFailed(const std::string& level, int score);

private:
    void ReportFinishedWorld(int finishedWorldID);
};
