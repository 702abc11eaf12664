#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

namespace {

// Calls visit on every enabled group from the object up, stopping after one that ignores
// its parents; visit returns false to stop early.
template <class Visit>
void ForEachGroup(const Transform* transform, Visit visit) {
    for (const Transform* t = transform; t != nullptr; t = t->Parent()) {
        const CanvasGroup* group = t->GetGameObject()->GetComponent<CanvasGroup>();
        if (group == nullptr || !group->Enabled()) continue;
        if (!visit(*group) || group->IgnoreParentGroups()) return;
    }
}

}  // namespace

float CanvasGroup::AlphaAt(const Transform* transform) {
    float alpha = 1.0f;
    ForEachGroup(transform, [&](const CanvasGroup& g) {
        alpha *= g.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableAt(const Transform* transform) {
    bool result = true;
    ForEachGroup(transform, [&](const CanvasGroup& g) { return result = g.Interactable(); });
    return result;
}

bool CanvasGroup::BlocksRaycastsAt(const Transform* transform) {
    bool result = true;
    ForEachGroup(transform, [&](const CanvasGroup& g) { return result = g.BlocksRaycasts(); });
    return result;
}

}  // namespace engine
