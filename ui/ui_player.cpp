/*
 * Shows the world's gold and rolls the number when it changes. A gold event sets a new target and
 * restarts the clock, and OnUpdate blends from m_RollFrom to m_Target until the clock reaches
 * RollSeconds.
 */
#include "ui/ui_player.h"

#include <algorithm>
#include <cmath>

#include "economy/good_info.h"
#include "economy/show_goods_change_event_args.h"
#include "framework/core/utility/big_number.h"
#include "framework/runtime/data/data_component.h"
#include "ui/widgets/custom_label.h"
#include "world/data_world.h"
#include "world/world_info.h"

void UIPlayer::OnOpen(const std::any& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    m_World = LoomkitRuntime::DataComponent::Find<DataWorld>();
    Subscribe(ShowGoodsChangeEventArgs::EventId(),
              Loomkit::GameEventHandler::Bind<&UIPlayer::OnGoodsChange>(this));
    m_Target = WorldGold();
    // A full clock means that no roll is running, so the panel opens on the current count at once.
    m_RollClock = RollSeconds;
    Show(m_Target);
}

void UIPlayer::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UIFormLogicBindBehaviour::OnUpdate(elapseSeconds, realElapseSeconds);
    if (m_RollClock >= RollSeconds) return;
    m_RollClock = std::min(RollSeconds, m_RollClock + realElapseSeconds);
    // Rolling from 100 to 200, the count stands at 150 after 0.15 s.
    Show(m_RollFrom + (m_Target - m_RollFrom) * (m_RollClock / RollSeconds));
}

void UIPlayer::OnGoodsChange(void*, ShowGoodsChangeEventArgs& e) {
    if (e.Type() == GoodType::Gold) RefreshGold();
}

void UIPlayer::RefreshGold() {
    const double gold = WorldGold();
    // An event that leaves the gold unchanged must not restart a roll under way.
    if (gold == m_Target) return;
    // Starting from the shown count, not the old target, avoids a jump when gold changes in
    // mid-roll.
    m_RollFrom = m_Shown;
    m_Target = gold;
    m_RollClock = 0.f;
}

double UIPlayer::WorldGold() const {
    const ::WorldInfo* world = m_World != nullptr ? m_World->WorldInfo() : nullptr;
    const GoodInfo* gold = world != nullptr ? world->GoldData() : nullptr;
    return gold != nullptr ? gold->Count() : 0.0;
}

void UIPlayer::Show(double count) {
    m_Shown = count;
    if (Bind()->TxtCoin != nullptr)
        Bind()->TxtCoin->text(Loomkit::BigNumber(std::floor(count)).ToString());
}
