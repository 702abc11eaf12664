/*
 * Samples one key-framed curve at a clip time and writes the result to a transform. Segment picks
 * the key to the left of the time; Apply interpolates from it to the next key and blends that over
 * what the transform holds, so calls for several clips layer in call order. Keys must be sorted by
 * time, as the binary search depends on it.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/core/transform.h"

namespace engine {

namespace {

// Index of the last key at or before time (0 when before the first).
std::size_t Segment(const std::vector<AnimationClip::Key>& keys, float time) {
    const auto it =
        std::upper_bound(keys.begin(), keys.end(), time,
                         [](float t, const AnimationClip::Key& k) { return t < k.time; });
    return it == keys.begin() ? 0 : static_cast<std::size_t>(it - keys.begin()) - 1;
}

}  // namespace

void AnimationClip::Apply(const Curve& curve, float time, Transform& transform, float weight) {
    if (curve.keys.empty()) return;
    const std::size_t i = Segment(curve.keys, time);
    const Key& a = curve.keys[i];
    const Key& b = curve.keys[std::min(i + 1, curve.keys.size() - 1)];
    const float span = b.time - a.time;
    // With keys at 1 and 3, time 1.5 gives t = 0.25. Past the last key both ends are the same key,
    // so span is 0 and the last value holds.
    const float t = span > 1e-6f ? std::clamp((time - a.time) / span, 0.0f, 1.0f) : 0.0f;
    switch (curve.property) {
        case Property::LocalPosition: {
            const Vector3 v = Vector3::LerpUnclamped(a.value, b.value, t);
            transform.LocalPosition(
                weight >= 1.0f ? v : Vector3::LerpUnclamped(transform.LocalPosition(), v, weight));
            break;
        }
        case Property::LocalScale: {
            const Vector3 v = Vector3::LerpUnclamped(a.value, b.value, t);
            transform.LocalScale(
                weight >= 1.0f ? v : Vector3::LerpUnclamped(transform.LocalScale(), v, weight));
            break;
        }
        case Property::LocalRotation: {
            const Quaternion q = Quaternion::Slerp(a.rotation, b.rotation, t);
            transform.LocalRotation(
                weight >= 1.0f ? q : Quaternion::Slerp(transform.LocalRotation(), q, weight));
            break;
        }
    }
}

}  // namespace engine
