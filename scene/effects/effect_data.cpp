/*
 * Takes an effect's placement from the reference pool and sets every field, so nothing from an
 * earlier use remains.
 */
#include "scene/effects/effect_data.h"

#include "framework/core/pool/reference_pool.h"

EffectData* EffectData::Create(engine::Vector3 position, engine::Vector3 angle,
                               engine::Vector3 scale) {
    auto* data = Loomkit::ReferencePool::Acquire<EffectData>();
    data->Position = position;
    data->Angle = angle;
    data->Scale = scale;
    return data;
}
