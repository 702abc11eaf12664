#pragma once

#include <cstdint>
#include <functional>

#include "framework/core/data/data.h"
#include "framework/runtime/saved/bindable_long_save.h"

// Keeps a last-seen UTC timestamp fresh every frame and measures, at load, how long the game
// was closed. It grants nothing by itself.
class DataOffLine final : public Loomkit::Data {
public:
    static constexpr const char* OffLineKey = "OfflineTime";

    DataOffLine();

    void Init() override;
    void Load() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override {}

    // Replaces the test deciding whether the timestamp is refreshed this frame.
    void AddStartAction(std::function<bool()> isStartTime) {
        m_IsStartTime = std::move(isStartTime);
    }
    // Whole seconds since the stored time; 0 when nothing was stored yet.
    std::int64_t GetOfflineSec() const;
    void RefreshLastLoginTime();

    std::int64_t OfflineSec() const { return m_OfflineSec; }

private:
    LoomkitRuntime::BindableLongSave* m_OfflineTime = nullptr;
    std::int64_t m_OfflineSec = 0;
    bool isStartRefreshLoginTime = false;
    std::function<bool()> m_IsStartTime;
};
