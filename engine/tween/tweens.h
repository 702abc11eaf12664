#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/tween/jump_tween.h"
#include "engine/tween/sequence.h"
#include "engine/tween/shake_tween.h"
#include "engine/tween/transform_tween.h"
#include "engine/tween/value_tween.h"

namespace engine {

class CanvasGroup;
class RectTransform;
class Transform;

// Runs every tween once a frame (the Tweens phase) on scaled or unscaled time. Tween objects
// are pooled: a steady stream of tweens allocates nothing once the pool has grown.
class Tweens {
public:
    static Tween& Move(Transform& transform, Vector3 end, float duration);
    static Tween& LocalMove(Transform& transform, Vector3 end, float duration);
    static Tween& Rotate(Transform& transform, Vector3 endEuler, float duration);
    static Tween& LocalRotate(Transform& transform, Vector3 endEuler, float duration);
    static Tween& LookAt(Transform& transform, Vector3 worldPoint, float duration);
    // Turns to look along a world direction.
    static Tween& LookDirection(Transform& transform, Vector3 direction, float duration);
    static Tween& Scale(Transform& transform, Vector3 end, float duration);
    static Tween& Scale(Transform& transform, float end, float duration);
    static Tween& Jump(Transform& transform, Vector3 end, float power, int jumps, float duration);
    static Tween& LocalJump(Transform& transform, Vector3 end, float power, int jumps,
                            float duration);
    static Tween& ShakePosition(Transform& transform, float duration, Vector3 strength,
                                int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static Tween& ShakePosition(Transform& transform, float duration, float strength = 1.0f,
                                int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    // Any value through a getter and a setter. With an owner (the object the setter writes to)
    // the tween stops once the owner is destroyed, and kills by the owner reach it.
    static Tween& To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                     Vector3 end, float duration, const void* target = nullptr,
                     const Object* owner = nullptr);
    static Tween& To(std::function<float()> getter, std::function<void(float)> setter, float end,
                     float duration, const void* target = nullptr, const Object* owner = nullptr);
    // UI: a canvas group's alpha and a rect transform's anchored position (targets: the group
    // and the rect transform).
    static Tween& Fade(CanvasGroup& group, float endAlpha, float duration);
    static Tween& AnchorPos(RectTransform& rect, Vector2 end, float duration);
    static Sequence& NewSequence();

    // Stops every tween of the target (not those inside sequences); with complete they first
    // jump to their end and fire OnComplete. Returns how many were stopped. Stopped tweens go
    // back to the pool on the next Update, so a callback may kill freely.
    static int Kill(const void* target, bool complete = false);
    static void KillAll(bool complete = false);
    static bool IsTweening(const void* target);
    static int PlayingCount();

    // Advances every tween; the Tweens phase of the frame calls it with the frame's times.
    static void Update(float deltaTime, float unscaledDeltaTime);

private:
    friend class Sequence;
    template <class T>
    static T& Acquire();
    static void Adopt(Tween& tween);
    static void Release(Tween& tween);
    static void Sweep();
    static void EnsureHooked();

    static std::vector<std::unique_ptr<Tween>> s_Store;
    static constexpr int kPools = 5;  // one per tween class, see their kPool
    static std::vector<Tween*> s_Free[kPools];
    static std::vector<Tween*> s_Playing;
    static int s_NextId;
    static std::uint32_t s_NextSeed;
    static bool s_Updating;
};

}  // namespace engine
