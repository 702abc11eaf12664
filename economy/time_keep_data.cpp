/*
 * Measures the time since a stored start and turns it into progress, seconds run or seconds left.
 * StartClock moves the state to OnClock. Nothing ticks in between: the state becomes End only when
 * Progress, DurationTime or LeftTime is called after the full time has passed, so Type can lag
 * behind the clock.
 */
#include "economy/time_keep_data.h"

#include <algorithm>

#include "engine/time/time.h"
#include "framework/core/pool/reference_pool.h"

TimeKeepData* TimeKeepData::Create(float allTime, bool isStart) {
    TimeKeepData* data = Loomkit::ReferencePool::Acquire<TimeKeepData>();
    data->m_AllTime = allTime;
    if (isStart) {
        data->StartClock();
    } else {
        data->m_StartTime = 0;
        data->m_Type = TimeType::Init;
    }
    return data;
}

// Also restarts a running or finished clock, as it replaces the start and the state but keeps the
// total time.
void TimeKeepData::StartClock() {
    m_StartTime = Now();
    m_Type = TimeType::OnClock;
}

float TimeKeepData::Progress() {
    switch (m_Type) {
        case TimeType::Init:
            return 0;
        case TimeType::End:
            return 1;
        case TimeType::OnClock:
            break;
    }
    const float elapsed = Elapsed();
    if (elapsed >= m_AllTime) m_Type = TimeType::End;
    // A zero-length stopwatch reads 0 in the frame it is checked first and 1 afterwards.
    if (m_AllTime <= 0) return 0;
    // With 10 seconds in total, 4 elapsed give 0.4, and 12 elapsed give 1.2, which is cut to 1.
    return std::min(elapsed / m_AllTime, 1.0f);
}

float TimeKeepData::DurationTime() {
    switch (m_Type) {
        case TimeType::Init:
            return 0;
        case TimeType::End:
            return m_AllTime;
        case TimeType::OnClock:
            break;
    }
    const float elapsed = Elapsed();
    if (elapsed < m_AllTime) return elapsed;
    m_Type = TimeType::End;
    return m_AllTime;
}

// Gives the full time before the start and 0 at the end, as DurationTime stops at the total.
float TimeKeepData::LeftTime() { return m_AllTime - DurationTime(); }

void TimeKeepData::Clear() {
    m_StartTime = 0;
    m_AllTime = 0;
    m_Type = TimeType::Init;
}

float TimeKeepData::Now() { return static_cast<float>(engine::Time::TimeSinceStart()); }
