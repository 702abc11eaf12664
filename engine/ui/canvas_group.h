#pragma once

#include "engine/core/behaviour.h"

#include <vector>

namespace engine {

class Transform;

// Alpha, interactivity and hit-testing for a whole subtree; groups multiply down the
// hierarchy until one ignores its parents.
class CanvasGroup final : public Behaviour {
public:
    CanvasGroup();
    CanvasGroup(const CanvasGroup& other);
    ~CanvasGroup() override;

    float Alpha() const { return m_Alpha; }
    void Alpha(float value) { m_Alpha = value; }
    bool Interactable() const { return m_Interactable; }
    void Interactable(bool value) { m_Interactable = value; }
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void BlocksRaycasts(bool value) { m_BlocksRaycasts = value; }
    bool IgnoreParentGroups() const { return m_IgnoreParentGroups; }
    void IgnoreParentGroups(bool value) { m_IgnoreParentGroups = value; }

    // The combined values for an object (its own groups and those above it).
    static float AlphaAt(const Transform* transform);
    static bool InteractableAt(const Transform* transform);
    static bool BlocksRaycastsAt(const Transform* transform);

private:
    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

}  // namespace engine
