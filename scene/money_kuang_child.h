#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/core/object_ref.h"
#include "framework/runtime/entity/entity_child_view_bind_behaviour.h"
#include "scene/service_binds.h"
#include "scene/trigger_component.h"
#include "world/i_guide_set_interface.h"

namespace engine {
class GameObject;
}

// A money pile: items of one value stacked in layers of the bind's grid. The starting money
// of a world is such a pile; every station has one beside it.
class MoneyKuangChild final : public LoomkitRuntime::EntityChildViewBindBehaviour<MoneyKuangBind>,
                              public IGuideSetInterface,
                              public ITriggerTarget {
public:
    // User data of the show: what one item is worth and the money laid out at once.
    struct Setup {
        double ItemValue = 10.0;
        double StartMoney = 0.0;
    };
    // The size of one item.
    static constexpr float ItemWidth = 2.0f;
    static constexpr float ItemLength = 1.2f;
    static constexpr float ItemHeight = 0.45f;

    void OnShow(const std::any& userData) override;
    void Clear() override;

    double ItemValue() const { return m_ItemValue; }
    int Count() const { return static_cast<int>(m_Items.size()); }
    // How many items were laid out when the pile was shown.
    int LaidOutCount() const { return m_LaidOutCount; }
    double Money() const { return m_ItemValue * Count(); }

    // Adds items worth money (rounded up to whole items).
    void AddMoney(double money);
    // Takes the top item; its value, or 0 when the pile is empty.
    double TakeOne();
    // Called once when the last item has been taken.
    void OnEmptied(std::function<void()> callback) { m_OnEmptied = std::move(callback); }

    // The place of item i: layers of lineCount x lieCount from the pile's corner.
    engine::Vector3 LocalSlot(int index) const;

    bool CanStartGuide(GameEventInfo* gameEvent) override;
    bool CanShowGuideWorldUI(GameEventInfo* gameEvent) override;
    bool CanShowGuideTip(GameEventInfo* gameEvent) override;
    engine::Vector3 GetGuideUIPosition(GameEventInfo* gameEvent, bool isWalk) override;
    float GetCameraMoveNode(GameEventInfo* gameEvent, engine::Transform*& follow) override;
    bool CanFinishGuide(GameEventInfo* gameEvent) override;

private:
    void AddItem();

    double m_ItemValue = 10.0;
    int m_LaidOutCount = 0;
    std::vector<engine::ObjectRef<engine::GameObject>> m_Items;
    std::function<void()> m_OnEmptied;
};
