#pragma once

namespace engine {
class Transform;
}

// What a guide target answers for one guide event, filled by the target each time it is asked
// and read by the six guide operations (see GuideTargetAnswers).
struct GuideAnswer {
    // The target knows the event; an unknown one is answered with the "is not deal" warnings.
    bool Handled = false;
    bool Start = false;
    bool Marker = false;
    bool Finish = false;
    // The marker floats Height units above Point; the tip arrow points at Point itself.
    engine::Transform* Point = nullptr;
    float Height = 10.f;
    // The camera follows CameraFollow for CameraSeconds when guidance begins.
    engine::Transform* CameraFollow = nullptr;
    float CameraSeconds = 0.f;
    // The camera also moves for an event resumed from an earlier run.
    bool CameraOnResume = false;
    // With a tip timer the tip shows until it runs out; targets without this show the tip
    // exactly while the marker shows.
    bool TipFollowsTimer = true;
    // A running start delay holds guidance back.
    bool WaitsForDelay = true;
};
