#pragma once

#include <any>
#include <vector>

#include "engine/core/object_ref.h"
#include "engine/math/vector3.h"
#include "framework/runtime/components/component_ref.h"
#include "framework/runtime/entity/entity_child_view_bind_behaviour.h"
#include "framework/runtime/entity/entity_handle.h"
#include "scene/i_touch_progress_data_interface.h"
#include "scene/service_binds.h"
#include "scene/trigger_component.h"
#include "world/i_guide_set_interface.h"

namespace engine {
class GameObject;
}
namespace LoomkitRuntime {
class EntityComponent;
}
class IMoneyItemInterface;
class MoneyKuangData;
class TouchProgressComponent;

// A money pile: money items stacked in layers of the bind's grid beside a station (or the
// starting money of a world). Services add money flying in; the player standing on the pile
// takes a fifth of it per pick-up, the items flying to the player and crediting the world's
// money on landing. User data: a MoneyKuangData (released by the pile) or a Setup.
class MoneyKuangChild final : public LoomkitRuntime::EntityChildViewBindBehaviour<MoneyKuangBind>,
                              public ITouchProgressDataInterface,
                              public IGuideSetInterface,
                              public ITriggerTarget {
public:
    // Shown with: what one item may hold at most and the money laid out at once.
    struct Setup {
        double ItemValue = 10.0;
        double StartMoney = 0.0;
    };
    static constexpr int maxFlyCount = 10;
    // A pick-up takes 1/PickUpShare of the pile as laid out.
    static constexpr int PickUpShare = 5;
    static constexpr float AddJumpHeight = 6.f;
    static constexpr float PickJumpHeight = 2.f;
    static constexpr float JumpSeconds = 0.4f;

    float width = 2.f;
    float length = 1.f;
    float height = 0.4f;
    float initPosX = 0.f;
    float initPosY = 0.f;
    float initPosZ = 0.f;
    int allcount = 0;
    // The pick-up spot on the pile's root.
    engine::ObjectRef<TouchProgressComponent> touchProgressComponent;

    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void Clear() override;

    double OneMoneyValue() const { return m_OneMoneyValue; }
    double InitialCapital() const { return m_InitialCapital; }
    int Count() const { return static_cast<int>(usingMoneyObjList.size()); }
    // The money lying in the pile.
    double Money() const;
    // The value of item i (in the order they were added).
    double ItemMoney(int index) const;

    // Adds money, the new items flying in from fromPos (world space).
    void AddMoney(double value, engine::Vector3 fromPos);
    // Lays out currentValue at once, without flight.
    void ShowMoneyInfo(double currentValue);
    // The local place of item n: layers of lineCount rows by lieCount columns.
    engine::Vector3 LocalSlot(int index) const;
    // The pick-up speed of the pile's touch spot (pick-ups per second).
    float PickSpeed() const { return m_PickSpeed; }
    void PickSpeed(float speed) { m_PickSpeed = speed > 0.f ? speed : 1.f; }

    // The touch spot: a pick-up each time its progress reaches 1.
    bool CanAddValue() override { return true; }
    float GetMaxProgress() override { return 1.f; }
    void RefreshProgress(float currentProgress, IPickUpInterface* picker) override;
    void OnEnter() override {}
    void OnExit() override {}

    // "CollectGold" on the starting pile.
    bool CanStartGuide(GameEventInfo* gameEvent) override;
    bool CanShowGuideWorldUI(GameEventInfo* gameEvent) override;
    bool CanShowGuideTip(GameEventInfo* gameEvent) override;
    engine::Vector3 GetGuideUIPosition(GameEventInfo* gameEvent, bool isWalk) override;
    float GetCameraMoveNode(GameEventInfo* gameEvent, engine::Transform*& follow) override;
    bool CanFinishGuide(GameEventInfo* gameEvent) override;

private:
    using ItemHandle = LoomkitRuntime::EntityHandle<LoomkitRuntime::EntityLogic>;

    void ReadSetup(const std::any& userData);
    void ReadItemSize();
    void LayOut();
    // Shows one item of value at pos (world or local space); nullptr when it cannot be shown.
    IMoneyItemInterface* ShowItem(double value, engine::Vector3 pos, int space);
    IMoneyItemInterface* Item(int index) const;
    void HideItem(LoomkitRuntime::EntityLogic* item);
    // The progress of the pile's touch spot (1 on show: the first pick-up is at once).
    void SetSpotProgress(float progress);
    void CheckInitialCapital();

    std::vector<ItemHandle> usingMoneyObjList;
    double m_OneMoneyValue = 10.0;
    double m_InitialCapital = 0.0;
    float m_PickSpeed = 1.f;
    LoomkitRuntime::ComponentRef<LoomkitRuntime::EntityComponent> m_Entities;
    engine::GameObject* m_ItemTemplate = nullptr;
};
