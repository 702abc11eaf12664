#pragma once

#include <functional>

#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"

namespace engine {

// One timed change. Made by Tweens (which owns and recycles it); a reference stays valid until
// the tween completes or is killed, after which it may be reused for another tween.
class Tween {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops < 0: endless.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: runs on unscaled time (keeps going while the time scale is 0).
    Tween& SetUpdate(bool unscaledTime);
    Tween& SetTarget(const void* target);
    Tween& OnComplete(std::function<void()> callback);

    int Id() const { return m_Id; }
    Ease GetEase() const { return m_Ease; }
    float Duration() const { return m_Duration; }
    float Delay() const { return m_Delay; }
    int Loops() const { return m_Loops; }
    LoopType GetLoopType() const { return m_LoopType; }
    bool IsUnscaled() const { return m_Unscaled; }
    const void* Target() const { return m_Target; }
    float Elapsed() const { return m_Elapsed; }
    // Delay plus every loop; a very large number for endless loops.
    float FullDuration() const;
    bool IsPlaying() const { return !m_Killed && !m_Completed; }
    bool IsComplete() const { return m_Completed; }

    // Goes to the end (the last loop's end), fires OnComplete and stops.
    void Complete();
    void Kill(bool complete = false);

protected:
    Tween() = default;
    void Init(float duration, const void* target);
    // Called once when the delay has run out: read the start values.
    virtual void Begin() {}
    // eased and linear are the progress within the current loop, yoyo already reversed.
    virtual void Apply(float eased, float linear) = 0;
    // A tween whose target was destroyed stops silently.
    virtual bool TargetAlive() const { return true; }
    virtual void Recycle();

private:
    friend class Tweens;
    friend class Sequence;
    // Moves to `position` seconds since the tween was made (delay included).
    void Goto(float position);
    void Advance(float dt) { Goto(m_Elapsed + dt); }
    bool Finished() const { return m_Killed || m_Completed; }

    int m_Id = 0;
    int m_Pool = 0;
    float m_Duration = 0.0f;
    float m_Delay = 0.0f;
    float m_Elapsed = 0.0f;
    int m_Loops = 1;
    LoopType m_LoopType = LoopType::Restart;
    Ease m_Ease = Ease::Unset;
    bool m_Unscaled = false;
    bool m_Begun = false;
    bool m_Completed = false;
    bool m_Killed = false;
    bool m_Nested = false;
    const void* m_Target = nullptr;
    std::function<void()> m_OnComplete;
};

}  // namespace engine
