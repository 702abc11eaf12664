#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "economy/buff_type.h"
#include "framework/core/data/data.h"
#include "framework/runtime/saved/bindable_long_save.h"

namespace GameBuff {

// Timed boosts. Each buff is a saved end time in UTC ticks, so buffs keep running while the
// game is closed; a buff is active while now is before its end.
class DataBuff final : public Loomkit::Data {
public:
    using RatioFunction = std::function<float()>;

    static constexpr const char* BuffStr = "Buff_{0}";
    static constexpr const char* BuffEndTimeStr = "FinishTime";

    void Init() override;
    void Load() override;
    void Shutdown() override { m_BuffList.clear(); }

    // Registers a buff once: node "Buff_<name>" with its child "FinishTime" holding the end time.
    void AddBuffInfo(BuffType buffType, RatioFunction ratioFunction);

    bool CheckActive(BuffType buffType) const;
    float GetBuffRatio(BuffType buffType) const;
    std::int64_t GetEndTime(BuffType buffType) const;
    // Extends from the later of now and the current end.
    void AddBuffTime(BuffType buffType, double seconds);
    float GetBuffRatioValue(BuffType buffType) const;

private:
    bool IsRegistered(BuffType buffType) const;

    std::vector<std::string> m_BuffList;
    std::map<BuffType, RatioFunction> m_BuffRatioDict;
    std::map<BuffType, LoomkitRuntime::BindableLongSave*> m_BuffEndTimeDict;
};

}  // namespace GameBuff
