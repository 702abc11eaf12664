/*
 * Carries a banknote from its spawn to the payout. OnShow takes position and value from the spawn
 * record, JumpGetGold moves the note to its target, and JumpFinish credits the value and hides the
 * note. OnHide stops the movement and zeroes the value.
 */
#include "characters/player/money_entity.h"

#include "characters/player/spawn_record.h"
#include "economy/good_info.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/data/data_component.h"
#include "framework/runtime/entity/entity_component.h"
#include "scene/spawn_data.h"
#include "world/data_world.h"
#include "world/world_info.h"

void MoneyEntity::OnShow(const std::any& userData) {
    EntityLogic::OnShow(userData);
    if (auto* const* data = std::any_cast<MoneyData*>(&userData)) Data = *data;
    m_Entities = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::EntityComponent>();
    m_DataWorld = LoomkitRuntime::DataComponent::Find<DataWorld>();
    engine::Transform& self = *CachedTransform();
    if (Data != nullptr) {
        MoneyValue = Data->Money;
        // Only kSelfSpace places the note relative to its parent; another value is treated as
        // world space.
        if (Data->Space == kSelfSpace)
            self.LocalPosition(Data->Transform.Position);
        else
            self.Position(Data->Transform.Position);
    }
    self.LocalEulerAngles(engine::Vector3::zero());
    self.LocalScale(engine::Vector3::one());
}

void MoneyEntity::OnHide(bool isShutdown, const std::any& userData) {
    // The jump's callback captures this, so the tween must not run on after the note is hidden.
    engine::Tweens::Kill(CachedTransform());
    ReleaseSpawnRecord(Data);
    MoneyValue = 0;
    EntityLogic::OnHide(isShutdown, userData);
}

void MoneyEntity::JumpGetGold(engine::Transform* parent, engine::Vector3 endPos, float height,
                              float delayTime) {
    engine::Transform& self = *CachedTransform();
    engine::Tweens::Kill(&self);
    // The parent comes first because endPos is given in its space.
    self.SetParent(parent, true);
    // The delay adds to the flight: with delayTime 0.1 the note lands after 0.5 s.
    engine::Tweens::LocalJump(self, endPos, height, 1, jumpTime)
        .SetDelay(delayTime)
        .OnComplete([this] { JumpFinish(); });
}

void MoneyEntity::JumpFinish() {
    // A note worth 0 or less pays nothing but is still hidden. The payout has to precede
    // HideEntity, because OnHide resets MoneyValue.
    if (MoneyValue > 0) {
        DataWorld* world = m_DataWorld.Get();
        if (world != nullptr && world->WorldInfo() != nullptr && world->WorldInfo()->GoldData())
            world->WorldInfo()->GoldData()->AddCount(MoneyValue, "");
    }
    if (LoomkitRuntime::EntityComponent* entities = m_Entities.Get()) entities->HideEntity(this);
}

void MoneyEntity::OnDestroy() {
    ReleaseSpawnRecord(Data);
    EntityLogic::OnDestroy();
}
