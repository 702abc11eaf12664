/*
 * Resolves the nodes of a customer's model by fixed paths below the holder, so that CustomEntity
 * can switch eyes, mask and hair without searching again.
 */
#include "characters/custom/custom_bind.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace {

// The children of the node at listPath, in order.
void ChildList(engine::Transform& root, const char* listPath,
               std::vector<engine::GameObject*>& list) {
    // Cleared first so that binding again does not duplicate entries; a missing parent node leaves
    // the list empty.
    list.clear();
    if (engine::Transform* parent = root.Find(listPath))
        for (int i = 0; i < parent->ChildCount(); ++i)
            list.push_back(parent->GetChild(i)->GetGameObject());
}

}  // namespace

void CustomBind::GetBindInfoByPath() {
    engine::Transform& root = *GetGameObject()->GetTransform();
    OpenEye = Node(root, "Model/OpenEye");
    CloseEye = Node(root, "Model/CloseEye");
    mianmo = Node(root, "Model/mianmo");
    WaitHair = Node(root, "Model/WaitHair");
    ChildList(root, "Model/CutBeforeHairList", CutBeforeHairList);
    ChildList(root, "Model/CutAfterHairList", CutAfterHairList);
}
