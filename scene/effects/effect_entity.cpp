/*
 * Plays a pooled particle effect once. OnInit finds the particle system and the entity component,
 * OnShow places the object and starts playing, and OnUpdate asks for the hide when playing has
 * ended. The entity owns its EffectData from show until hide or destruction.
 */
#include "scene/effects/effect_entity.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/particle_system.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/entity/entity_component.h"
#include "scene/effects/effect_data.h"

void EffectEntity::OnInit(const std::any& userData) {
    EntityLogic::OnInit(userData);
    m_ParticleSystem = GetComponentInChildren<engine::ParticleSystem>(true);
    m_Entities = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::EntityComponent>();
}

void EffectEntity::OnShow(const std::any& userData) {
    EntityLogic::OnShow(userData);
    if (auto* const* data = std::any_cast<EffectData*>(&userData)) m_EffectData = *data;
    isStop = false;
    if (m_EffectData != nullptr) {
        engine::Transform* self = CachedTransform();
        self->Position(m_EffectData->Position);
        self->LocalScale(m_EffectData->Scale);
        // The squared length is compared, so an angle of (0, 90, 0) gives 8100 and is applied,
        // while zero leaves the rotation untouched.
        if (m_EffectData->Angle.SqrMagnitude() >= 1e-10f)
            self->Rotation(engine::Quaternion::Euler(m_EffectData->Angle));
    }
    if (m_ParticleSystem != nullptr) m_ParticleSystem->Play();
}

void EffectEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    EntityLogic::OnUpdate(elapseSeconds, realElapseSeconds);
    // Keeps the hide request to one per show.
    if (isStop) return;
    // Without a particle system the effect counts as stopped and is hidden at its first update.
    const bool stopped = m_ParticleSystem == nullptr || m_ParticleSystem->IsStopped();
    if (!stopped && GetGameObject()->ActiveInHierarchy()) return;
    isStop = true;
    if (LoomkitRuntime::EntityComponent* entities = m_Entities.Get()) entities->HideEntity(this);
}

void EffectEntity::OnHide(bool isShutdown, const std::any& userData) {
    if (m_ParticleSystem != nullptr) m_ParticleSystem->Clear();
    ReleaseData();
    EntityLogic::OnHide(isShutdown, userData);
}

void EffectEntity::OnDestroy() {
    // Covers destruction without a preceding hide; after one, the pointer is already null and
    // nothing is released twice.
    ReleaseData();
    EntityLogic::OnDestroy();
}

void EffectEntity::ReleaseData() {
    if (m_EffectData == nullptr) return;
    Loomkit::ReferencePool::Release(m_EffectData);
    m_EffectData = nullptr;
}
