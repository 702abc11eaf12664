/*
 * Binds the parts of a customer's tip bubble and switches its faces and progress fill. Faces are
 * sorted into lists by name prefix during binding, so CustomEntity can pick one at random from a
 * mood and pass it to ShowFaceImage.
 */
#include "characters/custom/custom_tip_uibind.h"

#include <algorithm>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

void CustomTipUibind::GetBindInfoByPath() {
    engine::Transform& root = *GetGameObject()->GetTransform();
    WashTip = Node(root, "WashTip");
    MaskTip = Node(root, "MaskTip");
    FaceTip = Node(root, "FaceTip");
    Progress = root.Find("Progress");
    // The lists are emptied before the early return, so binding again leaves neither duplicates
    // nor stale faces.
    WorkFinishFaceList.clear();
    WaitLineFaceList.clear();
    AngleFaceList.clear();
    if (FaceTip == nullptr) return;
    engine::Transform* faces = FaceTip->GetTransform();
    for (int i = 0; i < faces->ChildCount(); ++i) {
        engine::GameObject* face = faces->GetChild(i)->GetGameObject();
        const std::string_view name = face->Name();
        if (name.starts_with("Happy"))
            WorkFinishFaceList.push_back(face);
        else if (name.starts_with("Wait"))
            WaitLineFaceList.push_back(face);
        else if (name.starts_with("Angry"))
            AngleFaceList.push_back(face);
    }
}

void CustomTipUibind::ShowFaceImage(const engine::GameObject* face) {
    if (FaceTip == nullptr) return;
    engine::Transform* faces = FaceTip->GetTransform();
    for (int i = 0; i < faces->ChildCount(); ++i) {
        engine::GameObject* child = faces->GetChild(i)->GetGameObject();
        // Comparing addresses leaves at most one face active; a null face, as drawn from an empty
        // list, hides them all.
        child->SetActive(child == face);
    }
}

void CustomTipUibind::SetProgress(float progress) {
    if (Progress == nullptr) return;
    // Clamped so that 1.3 still draws a full bar and a negative value an empty one.
    Progress->LocalScale({std::clamp(progress, 0.f, 1.f), 1.f, 1.f});
}
