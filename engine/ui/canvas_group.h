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

    float Alpha() const { return alpha_; }
    void Alpha(float value) { alpha_ = value; }
    bool Interactable() const { return interactable_; }
    void Interactable(bool value) { interactable_ = value; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void BlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void IgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // The combined values for an object (its own groups and those above it).
    static float AlphaAt(const Transform* transform);
    static bool InteractableAt(const Transform* transform);
    static bool BlocksRaycastsAt(const Transform* transform);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
