/*
 * Plays an effect template as a pooled entity at the position and rotation of its own game object,
 * no more often than its interval allows. Calls come in through PlayAt or straight to
 * ShowEffectEntity, which packs the placement into an EffectData and hands it to the entity
 * component. A pooled clock, keepData, carries the interval from one call to the next and goes
 * back to the pool when it is replaced or the component is destroyed.
 */
#include "scene/effects/show_effect_component.h"

#include "economy/time_keep_data.h"
#include "engine/assets/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/components/log.h"
#include "framework/runtime/entity/entity_component.h"
#include "scene/effects/effect_data.h"
#include "scene/effects/effect_entity.h"

void ShowEffectComponent::ReadFields(engine::FieldReader& reader, ShowEffectComponent& component) {
    reader.Field("ShowEffect", component.ShowEffect);
    reader.Field("isSetParent", component.isSetParent);
    reader.Field("IntervalTime", component.IntervalTime);
}

bool ShowEffectComponent::PlayAt(engine::GameObject* spot) {
    auto* component = spot != nullptr ? spot->GetComponent<ShowEffectComponent>() : nullptr;
    if (component == nullptr) return false;
    // True means the component was found; the effect itself may still be held back by the
    // interval.
    component->ShowEffectEntity();
    return true;
}

void ShowEffectComponent::Awake() {
    // What the spot shows in the editor is only a stand-in for the effect.
    engine::Transform* self = GetGameObject()->GetTransform();
    for (int i = 0; i < self->ChildCount(); ++i)
        self->GetChild(i)->GetGameObject()->SetActive(false);
}

void ShowEffectComponent::OnDestroy() {
    ReleaseKeepData();
    Behaviour::OnDestroy();
}

void ShowEffectComponent::ShowEffectEntity() {
    if (ShowEffect == nullptr) {
        LoomkitRuntime::Log::Warning("ShowEffect is null");
        return;
    }
    // The clock is null before the first effect and whenever IntervalTime is 0, and then nothing
    // is throttled. With IntervalTime 2, a call one second after an effect returns here.
    if (keepData != nullptr && keepData->Progress() < 1.f) return;
    // Fetched at the first effect: a spot can wake before the framework's components exist.
    if (!m_Entities)
        m_Entities = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::EntityComponent>();
    LoomkitRuntime::EntityComponent* entities = m_Entities.Get();
    if (entities == nullptr) return;
    engine::Transform* self = GetGameObject()->GetTransform();
    // A parented effect gets scale one, since as a child it already takes on the spot's scale; a
    // free one is given that scale directly.
    EffectData* data =
        isSetParent
            ? EffectData::Create(self->Position(), self->EulerAngles(), engine::Vector3::one())
            : EffectData::Create(self->Position(), self->EulerAngles(), self->LocalScale());
    // Null means no entity took the data, so it is returned to the pool here.
    if (entities->ShowEntity<EffectEntity>(ShowEffect->Name(), isSetParent ? self : nullptr,
                                           ShowEffect, std::any(data)) == nullptr)
        Loomkit::ReferencePool::Release(data);
    ReleaseKeepData();
    if (IntervalTime != 0) keepData = TimeKeepData::Create(IntervalTime, true);
}

// Clearing the pointer keeps a later call from releasing the same clock twice.
void ShowEffectComponent::ReleaseKeepData() {
    if (keepData == nullptr) return;
    Loomkit::ReferencePool::Release(keepData);
    keepData = nullptr;
}
