#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/core/object_ref.h"
#include "engine/math/vector2.h"
#include "framework/runtime/components/component_ref.h"
#include "framework/runtime/ui/ui_bind_mon_behaviour.h"
#include "framework/runtime/ui/ui_form_logic_bind_behaviour.h"
#include "ui/guide_tip_markers.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine
namespace LoomkitRuntime {
class EntityComponent;
class LocalizationComponent;
}  // namespace LoomkitRuntime

class CustomLabel;
class GameEventInfo;
class IGuideSetInterface;

class UIGuideTipBind final : public LoomkitRuntime::UIBindMonBehaviour {
public:
    // The arrow around the player.
    engine::RectTransform* jiantou = nullptr;
};

// The guide tip: the current guide step's text, and an arrow around the player pointing at
// the place of the step while that place is far enough away.
class UIGuideTip final : public LoomkitRuntime::UIFormLogicBindBehaviour<UIGuideTipBind> {
public:
    static constexpr const char* GuideTipsr = "{0}_{1}";
    // Form units: nearer than this the arrow hides; it sits this far from the player.
    static constexpr float ArrowShowDistance = 300.f;
    static constexpr float ArrowRadius = 200.f;
    static constexpr float PulseScale = 1.1f;
    static constexpr float PulseSeconds = 0.5f;

    CustomLabel* lb = nullptr;
    std::vector<GuideTipMarker> GuideUIEntityList;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnClose() override;

    // "<EventName>_<ID>".
    static std::string TipKey(const GameEventInfo& gameEvent);
    // Places the arrow for a target at `target` seen from the player at `player` (form
    // points); false when it is too near for an arrow.
    static bool PlaceArrow(engine::Vector2 player, engine::Vector2 target, engine::Vector2& place,
                           float& angle);

private:
    // The first marker whose step is under way and whose target shows the tip; drops the
    // markers that carry no data any more.
    bool TakeMarker(GameEventInfo*& gameEvent, IGuideSetInterface*& target);
    void ShowTip(GameEventInfo& gameEvent);
    void PointArrow(GameEventInfo& gameEvent, IGuideSetInterface& target);
    void Hide();
    engine::Transform* PlayerTransform();

    engine::ObjectRef<engine::Transform> m_Player;
    LoomkitRuntime::ComponentRef<LoomkitRuntime::EntityComponent> m_Entities;
    LoomkitRuntime::ComponentRef<LoomkitRuntime::LocalizationComponent> m_Texts;
    // The step whose text is shown.
    const GameEventInfo* m_TipEvent = nullptr;
    int m_TipEventID = 0;
};
