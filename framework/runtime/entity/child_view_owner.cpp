/*
 * Keeps the child list consistent while children are shown, stepped and released, although those
 * calls run child code that may change the list.
 */
#include "framework/runtime/entity/child_view_owner.h"

#include <algorithm>

#include "framework/runtime/entity/entity_child_view.h"

namespace LoomkitRuntime {

void ChildViewOwner::ShowChild(EntityChildView& child, engine::Transform* root,
                               const std::any& userData) {
    // The root comes first because OnShow overrides read Root().
    child.Root(root);
    child.OnShow(userData);
}

void ChildViewOwner::AddChildEntity(EntityChildView* childView) {
    if (childView != nullptr) childViewList.push_back(childView);
}

bool ChildViewOwner::RemoveChildEntity(EntityChildView* child) {
    const auto found = std::find(childViewList.begin(), childViewList.end(), child);
    if (found == childViewList.end()) return false;
    Loomkit::ReferencePool::Release(child);
    // Searched again because the release runs the child's Clear, which may change this list and
    // invalidate the earlier iterator.
    childViewList.erase(std::find(childViewList.begin(), childViewList.end(), child));
    return true;
}

void ChildViewOwner::UpdateChildViews(float elapseSeconds, float realElapseSeconds) {
    // The size is read on each pass, so a child appended during an update is stepped in the same
    // frame.
    for (std::size_t i = 0; i < childViewList.size(); ++i) {
        childViewList[i]->OnUpdate(elapseSeconds, realElapseSeconds);
    }
}

void ChildViewOwner::ReleaseChildViews() {
    std::vector<EntityChildView*> children;
    // Swapping first leaves the member list empty while the children are being cleared.
    children.swap(childViewList);
    for (EntityChildView* child : children) Loomkit::ReferencePool::Release(child);
}

}  // namespace LoomkitRuntime
