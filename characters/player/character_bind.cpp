/*
 * Fills the bind fields by fixed child names under the holder's object, so renaming such a child
 * in the template breaks its lookup.
 */
#include "characters/player/character_bind.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

void CharacterBind::GetBindInfoByPath() {
    engine::Transform& root = *GetGameObject()->GetTransform();
    // Emptied first, so that a repeated call does not append the slots twice.
    ItemParent.clear();
    if (engine::Transform* slots = root.Find("ItemParent"))
        for (int i = 0; i < slots->ChildCount(); ++i) ItemParent.push_back(slots->GetChild(i));
    WorkUI = Node(root, "WorkUI");
    SleepEffect = Node(root, "SleepEffect");
    FinishEffect = Node(root, "FinishEffect");
    Car = Node(root, "Car");
    CharacterModel = root.Find("CharacterModel");
}
