#pragma once

#include <vector>

#include "framework/runtime/components/component_ref.h"
#include "framework/runtime/entity/entity_handle.h"
#include "scene/i_sharmpoo_interfaces.h"
#include "scene/station_binds.h"
#include "scene/work_module_child.h"
#include "world/wash_hair_info.h"

class WorkFinishEventArg;
namespace LoomkitRuntime {
class EntityComponent;
}

// A washing station: a reclining chair with its basin. Once the shampoo guide has begun every
// wash uses one of the bottles standing at it; without a bottle it waits for one.
class WashHairEntityChild final : public WorkModuleChild<WashHairBind, WashHairInfo>,
                                  public IAddSharmpooInterface {
public:
    using BottleHandle = LoomkitRuntime::EntityHandle<LoomkitRuntime::EntityLogic>;

    std::vector<BottleHandle> sharmpooEntities;
    // The unlock point may show (washing station 2 waits for a finished wash).
    bool canUnlock = true;

    int ID() const { return Data != nullptr ? Data->ID() : 0; }
    int SharmpooCount() const;

    void OnShow(const std::any& userData) override;
    void Clear() override;
    void ShowUnlockInfo() override;
    bool ShowCanUnlock() override;
    bool CanShowLevelUI() override;
    int GetWorkAnimationParameters() override { return ConstClassValue::Animation_IsWashHair; }

    // A bottle brought by the player or an employee.
    bool CanAddSharmpoo() const override;
    void AddSharmpoo(LoomkitRuntime::EntityLogic* bottle) override;

    void AnswerGuide(GameEventInfo* gameEvent, GuideAnswer& answer) override;

protected:
    void SetUnlockWorkState() override { SetShampooState(); }
    void SetCustomerLeaveState() override { SetShampooState(); }
    void WorkFinish() override;

private:
    // Leisure with a bottle; else CanNotWork with a task for shampoo.
    void SetShampooState();
    void PlaceStoredBottles();
    void UseBottle();
    void RefreshLackTip();
    engine::Transform* BottlePlace(int index) const;
    void OnWorkFinishEvent(void* sender, WorkFinishEventArg& e);

    LoomkitRuntime::ComponentRef<LoomkitRuntime::EntityComponent> m_Entities;
};
