/*
 * Fills a pooled GuideUIData with borrowed pointers; whoever ends up holding it must release it.
 */
#include "scene/guide_ui_data.h"

#include "framework/core/pool/reference_pool.h"

GuideUIData* GuideUIData::Create(::GameEventInfo* gameEvent, IGuideSetInterface* target) {
    auto* data = Loomkit::ReferencePool::Acquire<GuideUIData>();
    data->GameEventInfo = gameEvent;
    data->GuideTarget = target;
    return data;
}
