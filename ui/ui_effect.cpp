/*
 * Turns a fly-effect event into icon entities that travel between two screen points. OnInit hides
 * the templates and caches the entity component and the form's rect; OnOpen subscribes
 * OnShowFlyGood, which picks a template by good type, converts both points to form space and
 * spawns the entities.
 */
#include "ui/ui_effect.h"

#include "economy/show_fly_good_effect_event_arg.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/utility/coin_component.h"
#include "framework/runtime/utility/coin_fly_info.h"
#include "ui/form_point.h"

using LoomkitRuntime::CoinComponent;
using LoomkitRuntime::CoinFlyInfo;

void UIEffect::OnInit(const std::any& userData) {
    UIFormLogicBindBehaviour::OnInit(userData);
    for (engine::GameObject* icon : {Bind()->Gold, Bind()->Diamond, Bind()->Exp})
        if (icon != nullptr) icon->SetActive(false);
    m_Entities = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::EntityComponent>();
    m_Rect = GetGameObject()->GetComponent<engine::RectTransform>();
}

void UIEffect::OnOpen(const std::any& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    Subscribe(ShowFlyGoodEffectEventArg::EventId(),
              Loomkit::GameEventHandler::Bind<&UIEffect::OnShowFlyGood>(this));
}

void UIEffect::OnShowFlyGood(void*, ShowFlyGoodEffectEventArg& e) {
    const char* name = nullptr;
    engine::GameObject* icon = nullptr;
    switch (e.GetGoodType()) {
        case GoodType::Gold:
            name = "coin", icon = Bind()->Gold;
            break;
        case GoodType::Diamond:
            name = "diamond", icon = Bind()->Diamond;
            break;
        case GoodType::Exp:
            name = "exp", icon = Bind()->Exp;
            break;
        // Other goods have no icon to fly, so their events are dropped.
        default:
            return;
    }
    LoomkitRuntime::EntityComponent* entities = m_Entities.Get();
    engine::RectTransform* rect = m_Rect;
    if (entities == nullptr || rect == nullptr || icon == nullptr) return;
    engine::Vector2 start;
    engine::Vector2 end;
    const engine::Vector2 from = e.StartScreenPoint();
    const engine::Vector2 to = e.EndScreenPoint();
    // A flight needs both ends, so nothing is spawned if either point cannot be converted.
    if (!FormPoint::FromScreen(*rect, {from.x, from.y, 0.f}, start) ||
        !FormPoint::FromScreen(*rect, {to.x, to.y, 0.f}, end))
        return;
    const engine::Vector3 start3(start.x, start.y, 0.f);
    const engine::Vector3 end3(end.x, end.y, 0.f);
    const bool isExp = e.GetGoodType() == GoodType::Exp;
    // Each entity gets a CoinFlyInfo of its own; a count of zero or less spawns nothing.
    for (int i = 0; i < e.Count(); ++i) {
        // Experience passes two durations, 0.6 out and 0.4 in, where gold and diamonds pass a
        // single 0.7.
        CoinFlyInfo* info = isExp ? CoinFlyInfo::Create(start3, end3, ExpOutTime, ExpInTime, {})
                                  : CoinFlyInfo::Create(start3, end3, CoinFlyTime, {});
        entities->ShowEntity<CoinComponent>(name, GetGameObject()->GetTransform(), icon,
                                            std::any(info));
    }
}
