/*
 * Counts minutes of play, keeps the totals in the player prefs and reports them as events. Start
 * restores the counters, Update adds up frame time and AddMinute saves and reports each full
 * minute. The day index stays at 0 on the first day; once positive it is saved and no longer
 * changes, which also ends the "minutes" event.
 */
#include "sdk/bundle/kiv_sdk_time.h"

#include <charconv>
#include <string>
#include <vector>

#include "engine/prefs/player_prefs.h"
#include "engine/time/time.h"
#include "framework/core/utility/utc_ticks.h"
#include "sdk/bundle/general_date_time.h"
#include "sdk/bundle/kiv_log.h"
#include "sdk/bundle/sdk_bundle.h"

namespace Kivrano {

using engine::PlayerPrefs;
using Loomkit::UtcTicks;

void KivSDKTime::Start() {
    m_countMinutes = PlayerPrefs::GetInt(CountMinuteKey, -1);
    m_count10Minutes = PlayerPrefs::GetInt(CountTenMinuteKey, -1);
    m_countDayKey = PlayerPrefs::GetInt(CountDayKey, 0);
    const std::int64_t today = UtcTicks::Today();
    // The default of -1 marks a first run: today is stored as the first date and minute 0 is
    // reported at once.
    if (m_countMinutes < 0) {
        m_firstTime = today;
        PlayerPrefs::SetString(FirstTimeKey, GeneralDateTime::Format(today));
        m_countMinutes = 0;
        PlayerPrefs::SetInt(CountMinuteKey, m_countMinutes);
        ReportMinutes();
    } else {
        const std::string saved =
            PlayerPrefs::GetString(FirstTimeKey, GeneralDateTime::Format(today));
        if (!GeneralDateTime::TryParse(saved, m_firstTime)) {
            KivLog::LogW("KivSDKTime", std::string(FirstTimeKey) + " is not a date: \"" + saved +
                                           "\"; counting from today");
            m_firstTime = today;
        }
        m_firstTime = UtcTicks::Date(m_firstTime);
    }
    if (m_countDayKey <= 0) UpdateDayIndex();
}

void KivSDKTime::Update() {
    countTime += engine::Time::DeltaTime();
    if (countTime >= MINUTES) {
        // The count restarts from 0, so time beyond the 60 seconds is not carried over and one
        // call adds at most one minute.
        countTime = 0.f;
        AddMinute();
    }
}

void KivSDKTime::AddMinute() {
    PlayerPrefs::SetInt(m_CountMinuteKey, ++m_countMinutes);
    // Ten-minute events have no upper limit, while the minute reports below stop after minute 299.
    if (m_countMinutes % TEN_MINUTE_CUTDOWN == 0) {
        PlayerPrefs::SetInt(m_CountTenMinuteKey, ++m_count10Minutes);
        SDKBundle::TrackAttributionEvent(m_TenMinutesEvent);
    }
    if (m_countMinutes < TIME_LIMIT) {
        ReportMinutes();
        // Updated after the report, so the first minute completed past midnight UTC still counts
        // as the first day.
        if (m_countDayKey <= 0) UpdateDayIndex();
    }
}

void KivSDKTime::ReportMinutes() {
    // The one value list is kept and refilled: a minute's report allocates nothing.
    m_MinuteValues.resize(1);
    char digits[16];
    // to_chars writes no terminator, so written.ptr marks the end. Sixteen characters are enough
    // for a 32-bit int.
    const auto written = std::to_chars(digits, digits + sizeof digits, m_countMinutes);
    m_MinuteValues[0].assign(digits, written.ptr);
    SDKBundle::TrackCustomEvent(m_MinutesThousandEvent, m_MinuteValues);
    if (m_countDayKey <= 0 && m_countMinutes <= MAX_TIME)
        SDKBundle::TrackCustomEvent(m_MinutesEvent, m_MinuteValues);
}

void KivSDKTime::UpdateDayIndex() {
    // Whole UTC days since the first run: first on March 7 and now March 9 gives 2. A result of 0
    // or less is not saved and is worked out again later.
    m_countDayKey =
        static_cast<int>(UtcTicks::DayNumber(UtcTicks::Today()) - UtcTicks::DayNumber(m_firstTime));
    if (m_countDayKey > 0) PlayerPrefs::SetInt(CountDayKey, m_countDayKey);
}

}  // namespace Kivrano
