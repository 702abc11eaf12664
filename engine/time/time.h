#pragma once

namespace engine {

// Frame time. Scaled values follow TimeScale (0 pauses the game); unscaled ones follow the
// clock, or the fixed frame delta when one is set (headless runs). Inside a fixed step,
// DeltaTime reads the fixed delta.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime() { return s_UnscaledDelta; }
    static float SmoothDeltaTime() { return s_DeltaTime; }
    static float TimeScale() { return s_TimeScale; }
    // Negative scales are refused (kept at the old value) with an error.
    static void TimeScale(float scale);
    // Scaled seconds since start (of the current frame).
    static double TimeSinceStart() { return s_Time; }
    static double UnscaledTime() { return s_UnscaledTime; }
    static double RealtimeSinceStartup();
    static int FrameCount() { return s_FrameCount; }
    static float FixedDeltaTime() { return s_FixedDelta; }
    static void FixedDeltaTime(float seconds);
    static double FixedTime() { return s_FixedTime; }
    static bool InFixedTimeStep() { return s_InFixedStep; }
    static float MaximumDeltaTime() { return s_MaximumDelta; }
    static void MaximumDeltaTime(float seconds) { s_MaximumDelta = seconds; }

    // A fixed unscaled delta per frame (0 = use the clock). Headless runs use 1/60.
    static void FixedFrameDelta(float seconds) { s_FixedFrameDelta = seconds; }
    static float FixedFrameDelta() { return s_FixedFrameDelta; }

    // Engine side: starts a frame after realSeconds of wall clock and returns how many
    // fixed steps are due in it.
    static int BeginFrame(double realSeconds);
    static void BeginFixedStep();
    static void EndFixedStep();
    // Back to the state at start (tests, restarts).
    static void Reset();

private:
    static float s_DeltaTime;
    static float s_UnscaledDelta;
    static float s_TimeScale;
    static double s_Time;
    static double s_UnscaledTime;
    static int s_FrameCount;
    static float s_FixedDelta;
    static double s_FixedTime;
    static double s_FixedAccumulator;
    static bool s_InFixedStep;
    static float s_MaximumDelta;
    static float s_FixedFrameDelta;
};

}  // namespace engine
