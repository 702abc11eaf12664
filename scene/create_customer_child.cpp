#include "scene/create_customer_child.h"

#include <string>

#include "economy/time_keep_data.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/data/data_node.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/core/utility/utility_text.h"
#include "scene/create_customer_data.h"
#include "scene/world_entity.h"
#include "world/game_event_finish_event_arg.h"
#include "world/game_event_info.h"
#include "world/world_info.h"

void CreateCustomerChild::OnShow(const std::any& userData) {
    EntityChildViewBindBehaviour::OnShow(userData);
    const auto* data = std::any_cast<CreateCustomerData*>(&userData);
    Data = data != nullptr ? *data : nullptr;
    guideIsFinish = false;
    WatchOpeningEvent();
}

void CreateCustomerChild::Clear() {
    if (timeKeepData != nullptr) Loomkit::ReferencePool::Release(timeKeepData);
    timeKeepData = nullptr;
    if (Data != nullptr) Loomkit::ReferencePool::Release(Data);
    Data = nullptr;
    guideIsFinish = false;
    EntityChildViewBindBehaviour::Clear();
}

const char* CreateCustomerChild::OpeningGameEventName() const {
    switch (Data != nullptr ? Data->CustomerType : ConstClassValue::CustomerType::WashHair) {
        case ConstClassValue::CustomerType::Vip:
            return ConstClassValue::GameEventName_ShowVipCustomer;
        case ConstClassValue::CustomerType::Mask:
            return ConstClassValue::GameEventName_UnlockMask;
        default:
            return ConstClassValue::GameEventName_ShowFirstCustomer;
    }
}

int CreateCustomerChild::GetCustomMaxCount() const {
    if (!guideIsFinish || Data == nullptr) return 0;
    switch (Data->CustomerType) {
        case ConstClassValue::CustomerType::WashHair:
            return 8;
        case ConstClassValue::CustomerType::Vip:
            return 1;
        case ConstClassValue::CustomerType::Mask:
            return 5;
    }
    return 0;
}

void CreateCustomerChild::WatchOpeningEvent() {
    const WorldEntity* world =
        Root() != nullptr ? Root()->GetGameObject()->GetComponent<WorldEntity>() : nullptr;
    const WorldInfo* record = world != nullptr ? world->World() : nullptr;
    if (record == nullptr) return;
    // The opening event is the first row of its name; a finish counts only when it is that row
    // of this world (a finish delivered after a world change belongs to another world).
    const GameEventInfo* opening = record->FindGameEvent(OpeningGameEventName());
    if (opening == nullptr) return;
    if (opening->Progress() == GameEventProgress::Finish) {
        guideIsFinish = true;
        return;
    }
    const int worldId = record->WorldID();
    const int gameEventId = opening->GameEventID();
    Subscribe(GameEventFinishEventArg::EventId(),
              Loomkit::GameEventHandler::Bind(
                  this, [this, worldId, gameEventId](void*, Loomkit::GameEventArgs& e) {
                      if (static_cast<GameEventFinishEventArg&>(e).Is(worldId, gameEventId))
                          guideIsFinish = true;
                  }));
}
