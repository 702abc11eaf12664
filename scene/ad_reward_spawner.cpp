/*
 * Looks up one guide event of the world and shows one entity per configured template, each with
 * its own pooled data object made from that event.
 */
#include "scene/ad_reward_spawner.h"

#include <any>
#include <string>

#include "framework/core/pool/reference_pool.h"
#include "scene/ad_reward_data.h"
#include "scene/template_entity.h"
#include "scene/world_scene_hooks.h"
#include "world/const_class_value.h"
#include "world/world_info.h"

void AdRewardSpawner::ShowAll(const WorldInfo* world) {
    GameEventInfo* activating =
        world != nullptr ? world->FindGameEvent(ConstClassValue::GameEventName_StaffRecruitment)
                         : nullptr;
    if (activating == nullptr) return;
    for (const std::string& path : WorldSceneHooks::AdRewardTemplates) {
        AdRewardData* data = AdRewardData::Create(activating);
        // A failed show leaves the data with this loop, so it goes back to the pool here.
        if (TemplateEntity::Show(LogicTypeName, path, std::any(data)) == nullptr)
            Loomkit::ReferencePool::Release(data);
    }
}
