#pragma once

#include <any>

#include "framework/runtime/ui/ui_bind_mon_behaviour.h"
#include "framework/runtime/ui/ui_form_logic_bind_behaviour.h"

namespace engine {
class Transform;
}

class CustomLabel;
class DataWorld;
class ShowGoodsChangeEventArgs;

class UIPlayerBind final : public LoomkitRuntime::UIBindMonBehaviour {
public:
    CustomLabel* TxtCoin = nullptr;
    // The gold icon; flying gold lands on it.
    engine::Transform* Gold = nullptr;
};

// The gold counter of the world being played. A change of gold rolls the shown count to the
// new one; the count shows whole coins in the large-number format.
class UIPlayer final : public LoomkitRuntime::UIFormLogicBindBehaviour<UIPlayerBind> {
public:
    static constexpr float RollSeconds = 0.3f;

    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // Takes the gold count of the current world; the shown count rolls there.
    void RefreshGold();
    // Where flying gold lands: the gold icon.
    engine::Transform* GoldIcon() const { return Bind() != nullptr ? Bind()->Gold : nullptr; }
    double ShownGold() const { return m_Shown; }
    double Gold() const { return m_Target; }

private:
    void OnGoodsChange(void* sender, ShowGoodsChangeEventArgs& e);
    double WorldGold() const;
    void Show(double count);

    DataWorld* m_World = nullptr;
    double m_Shown = 0;
    double m_Target = 0;
    double m_RollFrom = 0;
    float m_RollClock = RollSeconds;
};
