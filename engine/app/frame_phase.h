#pragma once

namespace engine {

// The phases of one frame, in the order they run.
enum class FramePhase {
    Input,
    FixedStep,  // 0..n times per frame, on the fixed-step accumulator
    Update,
    Routines,
    Tweens,
    Animators,
    LateUpdate,
    EndOfFrame,
    Render,
    Commit,
};

inline constexpr int kFramePhaseCount = 10;

const char* FramePhaseName(FramePhase phase);

}  // namespace engine
