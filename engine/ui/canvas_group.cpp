#include "engine/ui/canvas_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

namespace {

// Every live group. There are few (one a form), so finding an object's group in this list
// is cheaper than asking each object on the way up for its components.
std::vector<CanvasGroup*>& Groups() {
    static std::vector<CanvasGroup*> groups;
    return groups;
}

const CanvasGroup* GroupOf(const GameObject* object) {
    for (const CanvasGroup* g : Groups())
        if (g->GetGameObject() == object) return g;
    return nullptr;
}

// Calls visit on every enabled group from the object up, stopping after one that ignores
// its parents; visit returns false to stop early.
template <class Visit>
void ForEachGroup(const Transform* transform, Visit visit) {
    if (Groups().empty()) return;
    for (const Transform* t = transform; t != nullptr; t = t->Parent()) {
        const CanvasGroup* group = GroupOf(t->GetGameObject());
        if (group == nullptr || !group->Enabled()) continue;
        if (!visit(*group) || group->IgnoreParentGroups()) return;
    }
}

}  // namespace

CanvasGroup::CanvasGroup() { Groups().push_back(this); }

CanvasGroup::CanvasGroup(const CanvasGroup& other)
    : Behaviour(other),
      m_Alpha(other.m_Alpha),
      m_Interactable(other.m_Interactable),
      m_BlocksRaycasts(other.m_BlocksRaycasts),
      m_IgnoreParentGroups(other.m_IgnoreParentGroups) {
    Groups().push_back(this);
}

CanvasGroup::~CanvasGroup() { std::erase(Groups(), this); }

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
