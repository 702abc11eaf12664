/*
 * Ties the class names that scene templates use to C++ types and to the functions that fill their
 * fields. Two local helpers cover the behaviours: one registers an empty reader, the other the
 * static ReadFields reachable from the class. Register then makes one call per class, and the name
 * string in each call is the key, independent of the C++ identifier. An animator state goes to the
 * type registry instead, without a reader.
 */
#include "scene/scene_types.h"

#include "engine/animation/animator_state_behaviour.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/template_fields.h"
#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"
#include "scene/ad_reward_bind.h"
#include "scene/ad_reward_entity.h"
#include "scene/change_graph_size.h"
#include "scene/effects/animator_show_obj_component.h"
#include "scene/effects/effect_entity.h"
#include "scene/effects/mesh_renderer_material_change.h"
#include "scene/effects/projection_component.h"
#include "scene/effects/show_effect_component.h"
#include "scene/effects/show_obj_animation_state.h"
#include "scene/guide_ui_bind.h"
#include "scene/guide_ui_entity.h"
#include "scene/random_point_component.h"
#include "scene/service_binds.h"
#include "scene/static_obstacle.h"
#include "scene/station_binds.h"
#include "scene/touch_progress_component.h"
#include "scene/trigger_component.h"
#include "scene/world_bind.h"
#include "scene/world_entity.h"
#include "scene/world_floor.h"

namespace {

// T needs no ReadFields here: the lambda touches nothing, so the members keep the values they were
// constructed with.
template <class T>
void RegisterPlain(const char* name) {
    engine::TemplateFields::Register<T, engine::Behaviour>(name, [](engine::FieldReader&, T&) {});
}

// The lookup of T::ReadFields follows inheritance, so a class that declares none registers the
// reader of its nearest base, which takes a reference to that base.
template <class T>
void RegisterBind(const char* name) {
    engine::TemplateFields::Register<T, engine::Behaviour>(name, &T::ReadFields);
}

}  // namespace

void SceneTypes::Register() {
    RegisterPlain<WorldEntity>("WorldEntity");
    engine::TemplateFields::Register<WorldFloor, engine::Behaviour>("WorldFloor",
                                                                    &WorldFloor::ReadFields);
    engine::TemplateFields::Register<TriggerComponent, engine::Behaviour>(
        "TriggerComponent", &TriggerComponent::ReadFields);
    RegisterPlain<ChangeGraphSize>("ChangeGraphSize");
    RegisterPlain<StaticObstacle>("StaticObstacle");
    RegisterBind<RandomPointComponent>("RandomPointComponent");
    RegisterBind<TouchProgressComponent>("TouchProgressComponent");

    RegisterBind<WorldBind>("WorldBind");
    // DoorBind adds no fields, so this registers BaseModuleBind::ReadFields and its four keys.
    RegisterBind<DoorBind>("DoorBind");
    RegisterBind<CashierDeskBind>("CashierDeskBind");
    RegisterBind<WashHairBind>("WashHairBind");
    RegisterBind<CutHairBind>("CutHairBind");
    RegisterBind<VipCutHairBind>("VipCutHairBind");
    // MaskBind inherits WorkModuleBind::ReadFields, which reads 4 + 2 + 5 = 11 keys through the
    // chain.
    RegisterBind<MaskBind>("MaskBind");
    RegisterBind<AreaBind>("AreaBind");
    RegisterBind<HRRoomBind>("HRRoomBind");
    RegisterBind<SharmpooProvideBind>("SharmpooProvideBind");
    RegisterBind<TrashCanBind>("TrashCanBind");
    RegisterBind<RobotEntityBind>("RobotEntityBind");
    RegisterBind<QuarrelChildBind>("QuarrelChildBind");
    RegisterBind<MoneyKuangBind>("MoneyKuangBind");
    RegisterBind<MoneyBind>("MoneyBind");
    RegisterBind<ProgressUIBind>("ProgressUIBind");
    RegisterBind<RubbishWorkBind>("RubbishWorkBind");
    RegisterPlain<EffectEntity>("EffectEntity");
    RegisterBind<ShowEffectComponent>("ShowEffectComponent");
    RegisterBind<AnimatorShowObjComponent>("AnimatorShowObjComponent");
    RegisterBind<MeshRendererMaterialChange>("MeshRendererMaterialChange");
    RegisterBind<ProjectionComponent>("ProjectionComponent");
    // The base differs from the other entries: this is an AnimatorStateBehaviour, not a Behaviour,
    // so neither helper fits.
    engine::TypeRegistry::Register<ShowObjAnimationState, engine::AnimatorStateBehaviour>(
        "ShowObjAnimationState");

    RegisterPlain<GuideUIEntity>("GuideUIEntity");
    RegisterBind<GuideUIBind>("GuideUIBind");
    RegisterPlain<AdRewardEntity>("AdRewardEntity");
    RegisterBind<AdRewardBind>("AdRewardBind");
}
