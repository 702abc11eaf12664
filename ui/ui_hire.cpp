/*
 * Gives each upgrade card under the panel a HireOffCardChild, all working on the same HRRoomInfo
 * record. OnInit gathers the cards, inactive ones included, and must come before OnOpen, which
 * attaches the children.
 */
#include "ui/ui_hire.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/runtime/data/data_component.h"
#include "ui/hire_off_card_bind.h"
#include "ui/hire_off_card_child.h"
#include "world/data_world.h"
#include "world/hr_room_info.h"
#include "world/world_info.h"

void UIHire::OnInit(const std::any& userData) {
    UIFormLogicBindBehaviour::OnInit(userData);
    hireOffCardList = GetGameObject()->GetComponentsInChildren<HireOffCardBind>(true);
}

void UIHire::OnOpen(const std::any& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    auto* world = LoomkitRuntime::DataComponent::Find<DataWorld>();
    HRRoomInfo* record = world != nullptr && world->WorldInfo() != nullptr
                             ? world->WorldInfo()->HRRoomInfo()
                             : nullptr;
    // Opened again while open: the cards start over rather than being driven twice.
    ReleaseChildViews();
    // Checked only after the release, so without a record no child from an earlier opening stays
    // attached.
    if (record == nullptr) return;
    for (HireOffCardBind* card : hireOffCardList)
        AddChildEntity<HireOffCardChild>(card->GetTransform(), std::any(record));
}
