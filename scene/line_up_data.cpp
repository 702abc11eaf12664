/*
 * Fills a pooled record with a queue's type and places; LineUpChild releases it when cleared.
 */
#include "scene/line_up_data.h"

#include "framework/core/pool/reference_pool.h"

LineUpData* LineUpData::Create(ConstClassValue::LineUpType type, RandomPointComponent* places) {
    auto* data = Loomkit::ReferencePool::Acquire<LineUpData>();
    data->LineUpType = type;
    data->LineupHire = places;
    return data;
}
