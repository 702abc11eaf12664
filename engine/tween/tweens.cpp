/*
 * Hands out tweens from per-class pools, advances the playing ones once a frame and puts finished
 * ones back. A factory method takes a tween through Acquire, which lists it in s_Playing straight
 * away, and then fills it in with Setup. Update advances the list by index and lets Sweep compact
 * it afterwards, so in between the list can hold finished tweens and null holes. s_Store owns the
 * objects, while s_Playing and s_Free only point at them.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <utility>

#include "engine/app/frame_loop.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Entries are added and never removed here. When the vector grows only the unique_ptrs move, so
// the raw pointers in s_Playing and s_Free stay valid.
std::vector<std::unique_ptr<Tween>> Tweens::s_Store;
std::vector<Tween*> Tweens::s_Free[Tweens::kPools];
std::vector<Tween*> Tweens::s_Playing;
int Tweens::s_NextId = 1;
std::uint32_t Tweens::s_NextSeed = 0x9E3779B9u;
// True while Update walks s_Playing; Adopt must not shift entries during that time.
bool Tweens::s_Updating = false;

// Checked on each Acquire, so the first tween hooks the update into the frame and later ones find
// it registered.
void Tweens::EnsureHooked() {
    if (!FrameLoop::IsRegistered(FramePhase::Tweens, "tweens"))
        FrameLoop::Register(FramePhase::Tweens, "tweens",
                            [] { Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
}

// Reuses the tween of class T that was freed last, or makes one if the pool is empty. Either way
// it gets a new id and goes to the end of s_Playing before its Setup has run.
template <class T>
T& Tweens::Acquire() {
    static_assert(T::kPool >= 0 && T::kPool < kPools, "every tween class has its own pool");
    EnsureHooked();
    std::vector<Tween*>& free = s_Free[T::kPool];
    T* tween = nullptr;
    if (free.empty()) {
        auto made = std::make_unique<T>();
        tween = made.get();
        tween->m_Pool = T::kPool;
        s_Store.push_back(std::move(made));
    } else {
        // This downcast relies on Release filing tweens by m_Pool, which was set from T::kPool.
        // Two classes with the same kPool would get each other's objects here.
        tween = static_cast<T*>(free.back());
        free.pop_back();
    }
    tween->m_Id = s_NextId++;
    s_Playing.push_back(tween);
    return *tween;
}

// Takes a tween off the playing list, so that Update, Kill and IsTweening no longer see it. During
// Update the slot is set to null instead of erased: erasing slot 2 while i is 2 would move slot 3
// into its place, and the walk would go on at 3 and miss it.
void Tweens::Adopt(Tween& tween) {
    tween.m_Nested = true;
    const auto it = std::find(s_Playing.begin(), s_Playing.end(), &tween);
    if (it == s_Playing.end()) return;
    if (s_Updating)
        *it = nullptr;  // Sweep drops the hole
    else
        s_Playing.erase(it);
}

// Must run once per use of a tween: a second entry in the free list would give the same object to
// two callers.
void Tweens::Release(Tween& tween) {
    tween.Recycle();
    s_Free[tween.m_Pool].push_back(&tween);
}

namespace {
TransformTween& MakeTransform(TransformTween& t, Transform& transform, TransformTween::Kind kind,
                              Vector3 end, float duration) {
    t.Setup(transform, kind, end, duration);
    return t;
}
}  // namespace

// Like the other factories, returns a tween that is already listed but first advances in the next
// Update, so settings chained onto the reference are in place before it moves.
Tween& Tweens::Move(Transform& transform, Vector3 end, float duration) {
    return MakeTransform(Acquire<TransformTween>(), transform, TransformTween::Kind::Move, end,
                         duration);
}

Tween& Tweens::LocalMove(Transform& transform, Vector3 end, float duration) {
    return MakeTransform(Acquire<TransformTween>(), transform, TransformTween::Kind::LocalMove, end,
                         duration);
}

Tween& Tweens::Rotate(Transform& transform, Vector3 endEuler, float duration) {
    return MakeTransform(Acquire<TransformTween>(), transform, TransformTween::Kind::Rotate,
                         endEuler, duration);
}

Tween& Tweens::LocalRotate(Transform& transform, Vector3 endEuler, float duration) {
    return MakeTransform(Acquire<TransformTween>(), transform, TransformTween::Kind::LocalRotate,
                         endEuler, duration);
}

Tween& Tweens::LookAt(Transform& transform, Vector3 worldPoint, float duration) {
    return MakeTransform(Acquire<TransformTween>(), transform, TransformTween::Kind::LookAt,
                         worldPoint, duration);
}

Tween& Tweens::LookDirection(Transform& transform, Vector3 direction, float duration) {
    return MakeTransform(Acquire<TransformTween>(), transform, TransformTween::Kind::LookDirection,
                         direction, duration);
}

Tween& Tweens::Scale(Transform& transform, Vector3 end, float duration) {
    return MakeTransform(Acquire<TransformTween>(), transform, TransformTween::Kind::Scale, end,
                         duration);
}

Tween& Tweens::Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vector3{end, end, end}, duration);
}

Tween& Tweens::Jump(Transform& transform, Vector3 end, float power, int jumps, float duration) {
    JumpTween& t = Acquire<JumpTween>();
    t.Setup(transform, end, power, jumps, duration, false);
    return t;
}

Tween& Tweens::LocalJump(Transform& transform, Vector3 end, float power, int jumps,
                         float duration) {
    JumpTween& t = Acquire<JumpTween>();
    t.Setup(transform, end, power, jumps, duration, true);
    return t;
}

Tween& Tweens::ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato,
                             float randomness, bool fadeOut) {
    ShakeTween& t = Acquire<ShakeTween>();
    // Each shake steps the shared seed, so two shakes started in a row with equal settings still
    // get different seeds. Unsigned overflow wraps by definition.
    s_NextSeed = s_NextSeed * 1664525u + 1013904223u;
    t.Setup(transform, duration, strength, vibrato, randomness, fadeOut, s_NextSeed);
    return t;
}

Tween& Tweens::ShakePosition(Transform& transform, float duration, float strength, int vibrato,
                             float randomness, bool fadeOut) {
    return ShakePosition(transform, duration, Vector3{strength, strength, strength}, vibrato,
                         randomness, fadeOut);
}

Tween& Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                  float duration, const void* target, const Object* owner) {
    ValueTween& t = Acquire<ValueTween>();
    t.Setup(std::move(getter), std::move(setter), end, duration, target, owner);
    return t;
}

// Carries the float in x of a Vector3. The empty checks have to be inside the lambdas: the
// wrappers themselves are never empty, so the checks in ValueTween would not notice an empty inner
// function.
Tween& Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                  float duration, const void* target, const Object* owner) {
    return To(
        [get = std::move(getter)] {
            return Vector3{get ? get() : 0.0f, 0.0f, 0.0f};
        },
        [set = std::move(setter)](Vector3 v) {
            if (set) set(v.x);
        },
        Vector3{end, 0.0f, 0.0f}, duration, target, owner);
}

// The group is both target, so that Kill finds the tween, and owner, so that the tween stops once
// the group behind the captured raw pointer is destroyed.
Tween& Tweens::Fade(CanvasGroup& group, float endAlpha, float duration) {
    CanvasGroup* g = &group;
    return To([g] { return g->Alpha(); }, [g](float a) { g->Alpha(a); }, endAlpha, duration, g, g);
}

Tween& Tweens::AnchorPos(RectTransform& rect, Vector2 end, float duration) {
    RectTransform* r = &rect;
    return To([r] { return Vector3(r->AnchoredPosition()); },
              [r](Vector3 p) {
                  r->AnchoredPosition(Vector2{p.x, p.y});
              },
              Vector3(end), duration, r, r);
}

Sequence& Tweens::NewSequence() { return Acquire<Sequence>(); }

// Null is refused because tweens made without a target store null and would all match.
int Tweens::Kill(const void* target, bool complete) {
    if (target == nullptr) return 0;
    int count = 0;
    // Completing may run callbacks that start new tweens: walk by index, new ones come after.
    for (std::size_t i = 0; i < s_Playing.size(); ++i) {
        Tween* t = s_Playing[i];
        // Finished tweens can still be listed until the next Sweep; skipping them keeps them out
        // of the count.
        if (t == nullptr || t->Finished() || t->Target() != target) continue;
        t->Kill(complete);
        ++count;
    }
    return count;
}

// The size is read again on each pass, so a tween started by a completion callback is killed in
// the same call.
void Tweens::KillAll(bool complete) {
    for (std::size_t i = 0; i < s_Playing.size(); ++i)
        if (Tween* t = s_Playing[i]) t->Kill(complete);
}

// Unlike Kill, this accepts null, which then matches playing tweens that have no target.
bool Tweens::IsTweening(const void* target) {
    return std::any_of(s_Playing.begin(), s_Playing.end(), [target](const Tween* t) {
        return t && !t->Finished() && t->Target() == target;
    });
}

int Tweens::PlayingCount() {
    return static_cast<int>(std::count_if(s_Playing.begin(), s_Playing.end(),
                                          [](const Tween* t) { return t && !t->Finished(); }));
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    s_Updating = true;
    // Fixed before the walk, so tweens started by callbacks wait for the next frame. Those
    // callbacks can also make the vector reallocate, which is why the walk uses an index and not
    // iterators.
    const std::size_t count = s_Playing.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween* t = s_Playing[i];
        if (t == nullptr || t->Finished()) continue;
        t->Advance(t->IsUnscaled() ? unscaledDeltaTime : deltaTime);
    }
    s_Updating = false;
    Sweep();
}

// Compacts in place and keeps the order. With A playing, a hole, B finished and C playing, A stays
// at 0, B is released, C moves to 1 and the size becomes 2. kept never passes i, so no unread
// entry is overwritten.
void Tweens::Sweep() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < s_Playing.size(); ++i) {
        Tween* t = s_Playing[i];
        if (t == nullptr) continue;
        if (t->Finished())
            Release(*t);
        else
            s_Playing[kept++] = t;
    }
    s_Playing.resize(kept);
}

}  // namespace engine
