/*
 * Answers the main screen's requests for arrow targets through two small adapters over the scene's
 * own objects. Install sets the finders; each call looks up the shown world, points the matching
 * adapter at what it found and returns that adapter, or nullptr when the world or the place is
 * missing.
 */
#include "ui/scene_tip_targets.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/entity/entity_component.h"
#include "scene/quarrel_child.h"
#include "scene/trigger_component.h"
#include "scene/vip_cut_hair_entity_child.h"
#include "scene/world_entity.h"
#include "ui/main_tip_target.h"

namespace {

// The VIP chair as the arrow sees it: waiting work and the guide event that asks for the manager.
class VipChairTarget final : public IMainTipTarget {
public:
    // Must be set before the methods below are called, as they use it unchecked; FindVip hands the
    // adapter out only when it is.
    VipCutHairEntityChild* chair = nullptr;

    ConstClassValue::ModuleWorkType WorkType() const override { return chair->WorkType().Value(); }
    GameEventInfo* GuideEvent(const std::string& key) const override {
        return chair->GetOtherGameEvent(key);
    }
    engine::Vector3 TipPoint(GameEventInfo* gameEvent) const override {
        return chair->GetGuideUIPosition(gameEvent, true);
    }
};

// The quarrel spot: quarrelling customers wait on its trigger.
class QuarrelSpotTarget final : public IMainTipTarget {
public:
    QuarrelChild* spot = nullptr;

    ConstClassValue::ModuleWorkType WorkType() const override {
        return spot->WorkType().Value();
    }
    // This spot offers no guide event, whatever the key.
    GameEventInfo* GuideEvent(const std::string&) const override { return nullptr; }
    engine::Vector3 TipPoint(GameEventInfo*) const override {
        const engine::Transform* place = spot->WorkSpot();
        // Without a work spot the point falls back to the world origin.
        return place != nullptr ? place->Position() : engine::Vector3::zero();
    }
};

// One shared adapter per place, so a lookup allocates nothing and the caller must not delete the
// result. Each lookup also redirects pointers returned earlier, so callers should ask again rather
// than keep one.
VipChairTarget s_Vip;
QuarrelSpotTarget s_Quarrel;

WorldEntity* ShownWorld() {
    auto* entities = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::EntityComponent>();
    return entities != nullptr ? entities->GetEntity<WorldEntity>() : nullptr;
}

}  // namespace

void SceneTipTargets::Install() {
    MainTipTargets::FindVip = []() -> IMainTipTarget* {
        // The chair is stored even when it is null, so the adapter does not hold on to a chair
        // from a previous world.
        s_Vip.chair = FindVipChair();
        return s_Vip.chair != nullptr ? &s_Vip : nullptr;
    };
    MainTipTargets::FindQuarrel = []() -> IMainTipTarget* {
        s_Quarrel.spot = FindQuarrelSpot();
        return s_Quarrel.spot != nullptr ? &s_Quarrel : nullptr;
    };
}

VipCutHairEntityChild* SceneTipTargets::FindVipChair() {
    WorldEntity* world = ShownWorld();
    return world != nullptr ? world->GetLeiSureModule<VipCutHairEntityChild>() : nullptr;
}

QuarrelChild* SceneTipTargets::FindQuarrelSpot() {
    WorldEntity* world = ShownWorld();
    return world != nullptr ? world->GetLeiSureModule<QuarrelChild>() : nullptr;
}
