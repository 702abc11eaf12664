/*
 * Computes easing curves from a small set of formulas. Evaluate settles the two ends itself and
 * passes the fractions strictly between them to Curve, which picks the formula. Most families
 * define just an "in" curve, and Out and InOut derive the other forms by mirroring and halving it.
 * Bounce is written as its "out" form instead, while elastic and back have some forms of their
 * own.
 */
#include "engine/tween/easing.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

namespace {

// Four parabolas with the same steepness, each shifted so that it meets its neighbour at 1. The
// first reaches 1 at t = 1/2.75, since 7.5625 / 2.75² = 1. The later ones dip to 0.75, 0.9375 and
// 0.984375, so the rebounds get smaller.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InElastic(float t) {
    // The formula misses 0 at the start by about 0.0005, so the ends are returned as exact values.
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    const float p = Easing::kElasticPeriod;
    // A quarter period of phase puts the sine at -1 when t reaches 1, so the negated product ends
    // at 1.
    const float s = p / 4.0f;
    t -= 1.0f;
    return -(std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * Mathf::PI) / p));
}

float OutElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    const float p = Easing::kElasticPeriod;
    const float s = p / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * Mathf::PI) / p) + 1.0f;
}

// Dips below 0 until t = s / (s + 1), about 0.63; at t = 0.5 it gives about -0.088.
float InBack(float t) {
    const float s = Easing::kBackOvershoot;
    return t * t * ((s + 1.0f) * t - s);
}

// Not built with InOut, because halving InBack would also halve its dip; the larger s makes up for
// that. At t = 0.25 this gives about -0.1, where InOut would give -0.044. Both halves meet at 0.5.
float InOutBack(float t) {
    const float s = Easing::kBackOvershoot * 1.525f;
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
    t -= 2.0f;
    return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
}

// Builds the out and in-out forms from an in curve.
float Out(float (*in)(float), float t) { return 1.0f - in(1.0f - t); }
float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}

float InSine(float t) { return 1.0f - std::cos(t * Mathf::PI / 2.0f); }
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
float InQuint(float t) { return t * t * t * t * t; }
// The power alone would give 2^-10 at 0, a small jump at the start.
float InExpo(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); }
// Needs t no greater than 1, or the root is of a negative number; Evaluate ensures that.
float InCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

float Curve(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return InSine(t);
        case Ease::OutSine:
            return Out(InSine, t);
        case Ease::InOutSine:
            return InOut(InSine, t);
        case Ease::InQuad:
            return InQuad(t);
        case Ease::Unset:
        case Ease::OutQuad:
            return Out(InQuad, t);
        case Ease::InOutQuad:
            return InOut(InQuad, t);
        case Ease::InCubic:
            return InCubic(t);
        case Ease::OutCubic:
            return Out(InCubic, t);
        case Ease::InOutCubic:
            return InOut(InCubic, t);
        case Ease::InQuart:
            return InQuart(t);
        case Ease::OutQuart:
            return Out(InQuart, t);
        case Ease::InOutQuart:
            return InOut(InQuart, t);
        case Ease::InQuint:
            return InQuint(t);
        case Ease::OutQuint:
            return Out(InQuint, t);
        case Ease::InOutQuint:
            return InOut(InQuint, t);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return Out(InExpo, t);
        case Ease::InOutExpo:
            return InOut(InExpo, t);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return Out(InCirc, t);
        case Ease::InOutCirc:
            return InOut(InCirc, t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOut(InElastic, t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return Out(InBack, t);
        case Ease::InOutBack:
            return InOutBack(t);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(InBounce, t);
    }
    // Reached by a value that is no listed enumerator, which then eases linearly.
    return t;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return Curve(ease, t);
}

}  // namespace engine
