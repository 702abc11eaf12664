/*
 * Turns the time between frames into scaled time, unscaled time and a number of fixed steps, all
 * kept in static state. It expects BeginFrame once a frame, then one BeginFixedStep and
 * EndFixedStep pair for each step returned. Between those two calls DeltaTime gives the fixed
 * delta, so update code can read the same method in either kind of step.
 */
#include "engine/time/time.h"

#include "engine/core/logger.h"

#include <chrono>
#include <cmath>
#include <string>

namespace engine {
namespace {

const auto kStartup = std::chrono::steady_clock::now();
constexpr float kDefaultFixedDelta = 0.02f;
constexpr float kDefaultMaximumDelta = 1.0f / 3.0f;

}  // namespace

float Time::s_DeltaTime = 0.0f;
float Time::s_UnscaledDelta = 0.0f;
float Time::s_TimeScale = 1.0f;
double Time::s_Time = 0.0;
double Time::s_UnscaledTime = 0.0;
int Time::s_FrameCount = 0;
float Time::s_FixedDelta = kDefaultFixedDelta;
double Time::s_FixedTime = 0.0;
double Time::s_FixedAccumulator = 0.0;
bool Time::s_InFixedStep = false;
float Time::s_MaximumDelta = kDefaultMaximumDelta;
float Time::s_FixedFrameDelta = 0.0f;

float Time::DeltaTime() { return s_InFixedStep ? s_FixedDelta : s_DeltaTime; }

void Time::TimeScale(float scale) {
    // Written as a negated test so that NaN is refused too; it would otherwise spread into s_Time
    // and stay there.
    if (!(scale >= 0.0f) || std::isinf(scale)) {
        Logger::Error("Time scale must be a finite number 0 or above, got " +
                      std::to_string(scale));
        return;
    }
    s_TimeScale = scale;
}

void Time::FixedDeltaTime(float seconds) {
    // A delta of 0 would keep the loop in BeginFrame from ending.
    if (!(seconds > 0.0f)) {
        Logger::Error("Fixed delta time must be above 0, got " + std::to_string(seconds));
        return;
    }
    s_FixedDelta = seconds;
}

double Time::RealtimeSinceStartup() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kStartup).count();
}

int Time::BeginFrame(double realSeconds) {
    const double unscaled =
        s_FixedFrameDelta > 0.0f ? s_FixedFrameDelta : (realSeconds > 0.0 ? realSeconds : 0.0);
    ++s_FrameCount;
    s_UnscaledDelta = static_cast<float>(unscaled);
    s_UnscaledTime += unscaled;
    // The cap is applied before scaling and leaves unscaled time alone: after a 2 s stall at scale
    // 1, s_UnscaledTime grows by 2 but s_DeltaTime is 1/3, which limits the steps to catch up on.
    const double clamped = unscaled < s_MaximumDelta ? unscaled : s_MaximumDelta;
    s_DeltaTime = static_cast<float>(clamped * s_TimeScale);
    s_Time += s_DeltaTime;
    // The remainder carries over: with a 0.02 delta, a 0.05 frame gives 2 steps and leaves 0.01
    // for the next.
    s_FixedAccumulator += s_DeltaTime;
    int steps = 0;
    // A tiny slack keeps float error from dropping a step that is due exactly now.
    while (s_FixedAccumulator + 1e-6 >= s_FixedDelta) {
        s_FixedAccumulator -= s_FixedDelta;
        ++steps;
    }
    return steps;
}

void Time::BeginFixedStep() {
    s_InFixedStep = true;
    s_FixedTime += s_FixedDelta;
}

void Time::EndFixedStep() { s_InFixedStep = false; }

// kStartup is not touched, so RealtimeSinceStartup runs on across a reset.
void Time::Reset() {
    s_DeltaTime = 0.0f;
    s_UnscaledDelta = 0.0f;
    s_TimeScale = 1.0f;
    s_Time = 0.0;
    s_UnscaledTime = 0.0;
    s_FrameCount = 0;
    s_FixedDelta = kDefaultFixedDelta;
    s_FixedTime = 0.0;
    s_FixedAccumulator = 0.0;
    s_InFixedStep = false;
    s_MaximumDelta = kDefaultMaximumDelta;
    s_FixedFrameDelta = 0.0f;
}

}  // namespace engine
