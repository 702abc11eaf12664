#pragma once

#include "engine/math/vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// A station's work bar over its seat: the bar object and its fill (scaled along x from 0 to
// 1). Remembers the bar's template scale and tweens it when work starts and ends.
class WorkBar {
public:
    static constexpr float PopScale = 0.4f;
    static constexpr float WorkingScale = 1.1f;
    static constexpr float PopSeconds = 0.2f;

    void Attach(engine::GameObject* ui, engine::Transform* fill);
    // Restores the template scale and lets go of the objects.
    void Detach();

    engine::Vector3 initScaleUI() const { return m_InitScale; }
    bool Visible() const;
    void Hide();
    // Shown at the template scale.
    void Show();
    void SetFill(float progress);
    // Made visible at PopScale of its scale and grown to full scale.
    void PopIn();
    // Shrunk to PopScale of its scale, then hidden.
    void PopOut();
    // The bar at factor × its template scale (earlier tweens stopped).
    void ScaleTo(float factor);
    // Shakes the bar about its place, one shake of `seconds` after the other, until its tweens
    // are next stopped.
    void ShakeForever(float seconds, float strength, int vibrato, float randomness);

private:
    engine::Transform* Bar() const;
    // Stops the bar's tweens and puts it back where a shake may have left it.
    void StopTweens();

    engine::GameObject* m_UI = nullptr;
    engine::Transform* m_Fill = nullptr;
    engine::Vector3 m_InitScale = engine::Vector3::one();
    engine::Vector3 m_InitPosition;
    engine::Vector3 m_FillScale = engine::Vector3::one();
};
