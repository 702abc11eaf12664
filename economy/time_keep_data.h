#pragma once

#include "framework/core/pool/i_reference.h"

// A pooled stopwatch on the engine's scaled game time: it stops while the game is paused
// and runs faster or slower with the time scale. Owners release it to the pool when done.
class TimeKeepData final : public Loomkit::IReference {
public:
    enum class TimeType { Init = 0, OnClock = 1, End = 2 };

    static TimeKeepData* Create(float allTime, bool isStart);

    void StartClock();
    // 0 before the start, elapsed / AllTime while running, 1 once finished.
    float Progress();
    // Seconds run so far, AllTime once finished.
    float DurationTime();
    float LeftTime();

    float StartTime() const { return m_StartTime; }
    float AllTime() const { return m_AllTime; }
    TimeType Type() const { return m_Type; }

    void Clear() override;

private:
    static float Now();
    float Elapsed() const { return Now() - m_StartTime; }

    float m_StartTime = 0;
    float m_AllTime = 0;
    TimeType m_Type = TimeType::Init;
};
