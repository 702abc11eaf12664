#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/bundle/singleton_behaviour.h"

namespace Kivrano {

// Minutes played, across runs: reports every minute of the first 300 and each ten minutes.
class KivSDKTime final : public SingletonBehaviour<KivSDKTime> {
public:
    static constexpr int MINUTES = 60;
    static constexpr int TEN_MINUTE_CUTDOWN = 10;
    static constexpr int TIME_LIMIT = 300;
    static constexpr int MAX_TIME = 49;
    static constexpr const char* CountMinuteKey = "KivSDK_COUNT_MINUTE_KEY";
    static constexpr const char* CountTenMinuteKey = "COUNT_TEN_MINUTE_KEY";
    static constexpr const char* FirstTimeKey = "KivSDK_FIRST_TIME_KEY";
    static constexpr const char* CountDayKey = "KivSDK_COUNT_DAY_KEY";

    void Start() override;
    void Update() override;

    int CountMinutes() const { return m_countMinutes; }
    int Count10Minutes() const { return m_count10Minutes; }
    int CountDay() const { return m_countDayKey; }

    float countTime = 0.f;

private:
    void AddMinute();
    void ReportMinutes();
    void UpdateDayIndex();

    int m_countMinutes = -1;
    int m_count10Minutes = -1;
    int m_countDayKey = 0;
    std::int64_t m_firstTime = 0;  // UTC ticks of the first run's date
    std::vector<std::string> m_MinuteValues;
    // The keys and event names of the minute's work, made once: it builds no strings.
    const std::string m_CountMinuteKey = CountMinuteKey;
    const std::string m_CountTenMinuteKey = CountTenMinuteKey;
    const std::string m_MinutesThousandEvent = "minutes_thousand";
    const std::string m_MinutesEvent = "minutes";
    const std::string m_TenMinutesEvent = "minutes_10";
};

}  // namespace Kivrano
