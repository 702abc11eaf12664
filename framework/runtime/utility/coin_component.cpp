/*
 * Runs a coin entity from show to hide: showing takes the flight info and starts a routine, which
 * places the coin each frame until it lands, calls back and asks the entity component to hide it.
 * The coin owns the info from OnShow on, and hiding or destruction gives it back to the pool.
 */
#include "framework/runtime/utility/coin_component.h"

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/components/log.h"
#include "framework/runtime/entity/entity_component.h"

namespace LoomkitRuntime {

void CoinComponent::OnInit(const std::any& userData) {
    EntityLogic::OnInit(userData);
    m_RectTransform = GetGameObject()->GetComponent<engine::RectTransform>();
}

void CoinComponent::OnShow(const std::any& userData) {
    EntityLogic::OnShow(userData);
    // The user data must hold a CoinFlyInfo pointer that is not null: any_cast throws bad_any_cast
    // for another type or an empty value, and the pointer is dereferenced just below.
    m_CoinFlyInfo = std::any_cast<CoinFlyInfo*>(userData);
    engine::Transform* transform = GetTransform();
    transform->LocalScale(engine::Vector3::one());
    transform->LocalPosition(engine::Vector3::zero());
    Place({m_CoinFlyInfo->StartPos.x, m_CoinFlyInfo->StartPos.y});
    // Begin reads the local position back, so the coin has to be placed at StartPos first.
    m_Flight.Begin(transform->LocalPosition(), *m_CoinFlyInfo);
    StartRoutine(Fly());
}

void CoinComponent::OnHide(bool isShutdown, const std::any& userData) {
    // The routine reads the info, so it is stopped before the info is released.
    StopAllRoutines();
    ReleaseFlyInfo();
    EntityLogic::OnHide(isShutdown, userData);
}

void CoinComponent::Place(engine::Vector2 anchoredPosition) {
    if (m_RectTransform) {
        m_RectTransform->AnchoredPosition(anchoredPosition);
        return;
    }
    engine::Transform* transform = GetTransform();
    transform->LocalPosition(
        {anchoredPosition.x, anchoredPosition.y, transform->LocalPosition().z});
}

engine::Routine CoinComponent::Fly() {
    for (;;) {
        engine::Vector2 position;
        const bool landed = m_Flight.Step(engine::Time::DeltaTime(), position);
        Place(position);
        if (landed) break;
        co_yield nullptr;
    }
    // Called before hiding, since OnHide releases the info that holds the callback.
    if (m_CoinFlyInfo && m_CoinFlyInfo->CallBack) m_CoinFlyInfo->CallBack(GetGameObject());
    HideSelf();
}

void CoinComponent::HideSelf() {
    if (auto* entities = GameEntry::GetComponent<EntityComponent>()) {
        entities->HideEntity(this);
        return;
    }
    Log::Error("Coin '{0}' can not be hidden: there is no entity component.",
               GetGameObject()->Name());
}

void CoinComponent::OnDestroy() {
    ReleaseFlyInfo();
    EntityLogic::OnDestroy();
}

void CoinComponent::ReleaseFlyInfo() {
    if (m_CoinFlyInfo) Loomkit::ReferencePool::Release(m_CoinFlyInfo);
    // Nulling the pointer keeps a destroy after a hide from releasing the same info twice.
    m_CoinFlyInfo = nullptr;
}

}  // namespace LoomkitRuntime
