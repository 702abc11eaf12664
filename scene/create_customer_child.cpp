#include "scene/create_customer_child.h"

#include "economy/time_keep_data.h"
#include "framework/core/pool/reference_pool.h"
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
    const GameEventInfo* opening =
        record != nullptr ? record->FindGameEvent(OpeningGameEventName()) : nullptr;
    if (opening == nullptr) return;
    if (opening->Progress() == GameEventProgress::Finish) {
        guideIsFinish = true;
        return;
    }
    Subscribe(
        GameEventFinishEventArg::EventId(),
        Loomkit::GameEventHandler::Bind(this, [this, record](void*, Loomkit::GameEventArgs& e) {
            const int id = static_cast<GameEventFinishEventArg&>(e).GameEventID();
            const GameEventInfo* finished = record->GetGameEvent(id);
            if (finished != nullptr && finished->GameEventName() == OpeningGameEventName())
                guideIsFinish = true;
        }));
}
