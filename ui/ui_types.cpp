/*
 * Fills the registries that tie class names and field keys to the UI and camera classes.
 * UITypes::Register is the single entry point: it registers the camera classes and a few others
 * itself, then runs the group functions for widgets, play forms, feedback forms and panels.
 * Holders with serialized references get a small reader that copies named fields into their
 * members. The forms of those groups get both a type entry under their name and a separate form
 * entry with UIComponent.
 */
#include "ui/ui_types.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/template_fields.h"
#include "engine/core/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/data/data.h"
#include "framework/runtime/components/loomkit_component.h"
#include "framework/runtime/entity/holder_fields.h"
#include "framework/runtime/ui/auto_add_listener_button.h"
#include "framework/runtime/ui/ui_component.h"
#include "ui/camera/camera_assist_component.h"
#include "ui/camera/follow_camera_component.h"
#include "ui/camera/follow_cinema.h"
#include "ui/camera/look_camera.h"
#include "ui/camera/scene_cameras.h"
#include "ui/hire_off_card_bind.h"
#include "ui/loading_background.h"
#include "ui/scene_guide_markers.h"
#include "ui/scene_tip_targets.h"
#include "ui/ui_ad_reward.h"
#include "ui/ui_confirm_message.h"
#include "ui/ui_effect.h"
#include "ui/ui_guide_tip.h"
#include "ui/ui_hire.h"
#include "ui/ui_main.h"
#include "ui/ui_message.h"
#include "ui/ui_move.h"
#include "ui/ui_move_bind.h"
#include "ui/ui_new_world.h"
#include "ui/ui_player.h"
#include "ui/ui_robot.h"
#include "ui/ui_setting.h"
#include "ui/ui_transition.h"
#include "ui/ui_upgrade.h"
#include "ui/widgets/ad_ready_show_component.h"
#include "ui/widgets/btn_gold_component.h"
#include "ui/widgets/btn_take_interactable_component.h"
#include "ui/widgets/btn_take_text_component.h"
#include "ui/widgets/custom_label.h"
#include "ui/widgets/follow_text_component.h"
#include "ui/widgets/text_task_image_component.h"
#include "ui/widgets/toggle_show_component.h"

namespace {

using engine::Behaviour;
using engine::FieldReader;
using engine::TemplateFields;
using engine::TypeRegistry;
using LoomkitRuntime::HolderFields;

// Widgets are attached to objects inside templates and are not forms, so none of them gets a
// RegisterForm call. Most hand over a ReadFields function of their own class, which keeps the keys
// beside the members they fill.
void RegisterWidgets() {
    // The reader is written inline because one list is all this component takes.
    // AdReadyShowComponent::Refresh skips null entries in it, so an empty slot in the list does no
    // harm.
    HolderFields::Register<AdReadyShowComponent>(
        "AdReadyShowComponent",
        [](FieldReader& r, AdReadyShowComponent& c) { r.Field("ADShowList", c.ADShowList); });
    TemplateFields::Register<CustomLabel, Behaviour>("CustomLabel", &CustomLabel::ReadFields);
    TemplateFields::Register<FollowTextComponent, Behaviour>("FollowTextComponent",
                                                             &FollowTextComponent::ReadFields);
    TemplateFields::Register<ToggleShowComponent, Behaviour>("ToggleShowComponent",
                                                             &ToggleShowComponent::ReadFields);
    TemplateFields::Register<TextTaskImageComponent, Behaviour>(
        "TextTaskImageComponent", &TextTaskImageComponent::ReadFields);
    // The m_button key may leave its member null: BtnGoldComponent::Awake then looks for a button
    // on its own object.
    TemplateFields::Register<BtnGoldComponent, Behaviour>("BtnGoldComponent",
                                                          &BtnGoldComponent::ReadFields);
    using LoomkitRuntime::AutoAddListenerButton;
    // Two types follow the component here, and three for BtnTakeTextComponent below, which also
    // lists BtnTakeInteractableComponent. Keep these lists in step with the classes when their
    // relations change.
    TemplateFields::Register<BtnTakeInteractableComponent, Behaviour, AutoAddListenerButton>(
        "BtnTakeInteractableComponent", &BtnTakeInteractableComponent::ReadFields);
    TemplateFields::Register<BtnTakeTextComponent, Behaviour, AutoAddListenerButton,
                             BtnTakeInteractableComponent>("BtnTakeTextComponent",
                                                           &BtnTakeTextComponent::ReadFields);
}

// Reads the enum by its text, so "Boost" under the key "buffType" becomes BuffType::Boost whatever
// number the enumerator has. Reordering the enum therefore leaves this mapping intact, while a new
// enumerator needs its own pair here before its name can be mapped.
void ReadBuffType(FieldReader& r, GameBuff::BuffType& type) {
    using GameBuff::BuffType;
    r.Field("buffType", type,
            {{"Init", BuffType::Init},
             {"NoAD", BuffType::NoAD},
             {"Boost", BuffType::Boost},
             {"BigBoost", BuffType::BigBoost},
             {"Speed", BuffType::Speed},
             {"Auto", BuffType::Auto},
             {"Add", BuffType::Add},
             {"Capacity", BuffType::Capacity}});
}

// Holders of the main screen. In every reader here the quoted key is independent of the C++
// member: renaming the member alone leaves the key unchanged, and changing the key means changing
// the data that uses it.
void RegisterMainBinds() {
    HolderFields::Register<MainLevelBind>("MainLevelBind", [](FieldReader& r, MainLevelBind& b) {
        r.Field("lb_exp", b.lb_exp);
        r.Field("lb_level", b.lb_level);
        r.Field("progress", b.progress);
    });
    HolderFields::Register<FollowMainTipBind>("FollowMainTipBind",
                                              [](FieldReader& r, FollowMainTipBind& b) {
                                                  r.Field("RotationNode", b.RotationNode);
                                                  r.Field("tipImage", b.tipImage);
                                              });
    // The buff type goes through ReadBuffType because it is stored as a name; the label is a plain
    // reference.
    HolderFields::Register<BuffInfoBind>("BuffInfoBind", [](FieldReader& r, BuffInfoBind& b) {
        ReadBuffType(r, b.buffType);
        r.Field("lb_leftTime", b.lb_leftTime);
    });
    // mainLevelBind refers to another holder, MainLevelBind, whose own fields are read by the
    // reader registered above.
    HolderFields::Register<UIMainBind>("UIMainBind", [](FieldReader& r, UIMainBind& b) {
        r.Field("mainLevelBind", b.mainLevelBind);
        r.Field("ExpIcon", b.ExpIcon);
        r.Field("QuarrelTip", b.QuarrelTip);
        r.Field("VipTip", b.VipTip);
        r.Field("btnOpenNewWorld", b.btnOpenNewWorld);
        r.Field("btnNextWorld", b.btnNextWorld);
        r.Field("btnLastWorld", b.btnLastWorld);
    });
}

// Registers the holders first, then the form types by name, then the forms with UIComponent. A new
// form in this group needs both of the later steps, since neither call makes the other.
void RegisterPlayForms() {
    RegisterMainBinds();
    HolderFields::Register<UIPlayerBind>("UIPlayerBind", [](FieldReader& r, UIPlayerBind& b) {
        r.Field("TxtCoin", b.TxtCoin);
        r.Field("Gold", b.Gold);
    });
    HolderFields::Register<UIGuideTipBind>(
        "UIGuideTipBind", [](FieldReader& r, UIGuideTipBind& b) { r.Field("jiantou", b.jiantou); });
    // Registered without a reader, so no field of this holder is filled through this call. Should
    // it gain references to load, they need a reader like the ones above.
    HolderFields::Register<UINewWorldBind>("UINewWorldBind");
    TypeRegistry::Register<UIMain, Behaviour>("UIMain");
    TypeRegistry::Register<UIPlayer, Behaviour>("UIPlayer");
    TypeRegistry::Register<UIGuideTip, Behaviour>("UIGuideTip");
    TypeRegistry::Register<UINewWorld, Behaviour>("UINewWorld");
    using LoomkitRuntime::UIComponent;
    UIComponent::RegisterForm<UIMain>();
    UIComponent::RegisterForm<UIPlayer>();
    UIComponent::RegisterForm<UIGuideTip>();
    UIComponent::RegisterForm<UINewWorld>();
    // UIMove gets its type entry in UITypes::Register, which runs before this function, so at this
    // point it needs the form entry alone.
    UIComponent::RegisterForm<UIMove>();
    // The two scene helpers are installed once the forms of this group have been registered.
    SceneTipTargets::Install();
    SceneGuideMarkers::Install();
}

// Holders for the level reward panel: one for each kind of row and one for the panel that refers
// to both.
void RegisterUpgradeBinds() {
    HolderFields::Register<UpgradeUnlockBind>("UpgradeUnlockBind",
                                              [](FieldReader& r, UpgradeUnlockBind& b) {
                                                  r.Field("icon", b.icon);
                                                  r.Field("lb_content", b.lb_content);
                                              });
    HolderFields::Register<UpgradeRewardBind>("UpgradeRewardBind",
                                              [](FieldReader& r, UpgradeRewardBind& b) {
                                                  r.Field("lb_count", b.lb_count);
                                                  r.Field("icon", b.icon);
                                              });
    // upgradeRewardBind and upgradeUnlockBind are the row templates that UIUpgrade hides in OnInit
    // and clones on demand; RewardParent and upGradeUnlockParent receive the clones. If a template
    // is null, its section of the panel shows no rows.
    HolderFields::Register<UIUpgradeBind>("UIUpgradeBind", [](FieldReader& r, UIUpgradeBind& b) {
        r.Field("lb_Level", b.lb_Level);
        r.Field("upGradeUnlockParent", b.upGradeUnlockParent);
        r.Field("RewardParent", b.RewardParent);
        r.Field("upgradeRewardBind", b.upgradeRewardBind);
        r.Field("upgradeUnlockBind", b.upgradeUnlockBind);
        // These three are plain objects that UIUpgrade::OnOpen switches together: both buttons
        // with a level row, lb_NoReward without one.
        r.Field("btn_free", b.btn_free);
        r.Field("btn_ad", b.btn_ad);
        r.Field("lb_NoReward", b.lb_NoReward);
    });
}

// Called by RegisterPanels before it registers the panels themselves, so the holders are known
// first.
void RegisterPanelBinds() {
    RegisterUpgradeBinds();
    HolderFields::Register<HireOffCardBind>("HireOffCardBind",
                                            [](FieldReader& r, HireOffCardBind& b) {
                                                // The card kind is stored by name too. The spelling
                                                // "InCome" and the capital in "Type" are part of the
                                                // keys, so tidying them here alone would break the
                                                // match with the data.
                                                r.Field("Type", b.Type,
                                                        {{"Hire", HireOfficeType::Hire},
                                                         {"Upgrade", HireOfficeType::Upgrade},
                                                         {"InCome", HireOfficeType::InCome}});
                                                r.Field("btn_Ad", b.btn_Ad);
                                                r.Field("btn_Level", b.btn_Level);
                                                r.Field("LevelLayout", b.LevelLayout);
                                                r.Field("child", b.child);
                                            });
    // Like UINewWorldBind, this holder is registered by name with no fields to read.
    HolderFields::Register<UIHireBind>("UIHireBind");
    HolderFields::Register<UIRobotBind>("UIRobotBind", [](FieldReader& r, UIRobotBind& b) {
        r.Field("lb_AllTime", b.lb_AllTime);
        r.Field("lb_progress", b.lb_progress);
        r.Field("progress", b.progress);
        r.Field("btn_Free", b.btn_Free);
        r.Field("btn_Ad", b.btn_Ad);
    });
    HolderFields::Register<UIAdRewardBind>("UIAdRewardBind", [](FieldReader& r, UIAdRewardBind& b) {
        r.Field("lb_Title", b.lb_Title);
        r.Field("lb_Content", b.lb_Content);
        r.Field("Icon", b.Icon);
        r.Field("text_time", b.text_time);
        r.Field("MoneyIcon", b.MoneyIcon);
        r.Field("SpeedIcon", b.SpeedIcon);
        r.Field("WorkSpeedIcon", b.WorkSpeedIcon);
    });
}

// The same sequence as RegisterPlayForms: holders, type names, then forms. Each of the four panels
// appears in both lists below, and a panel added to one must be added to the other.
void RegisterPanels() {
    RegisterPanelBinds();
    TypeRegistry::Register<UIUpgrade, Behaviour>("UIUpgrade");
    TypeRegistry::Register<UIHire, Behaviour>("UIHire");
    TypeRegistry::Register<UIRobot, Behaviour>("UIRobot");
    TypeRegistry::Register<UIAdReward, Behaviour>("UIAdReward");
    using LoomkitRuntime::UIComponent;
    UIComponent::RegisterForm<UIUpgrade>();
    UIComponent::RegisterForm<UIHire>();
    UIComponent::RegisterForm<UIRobot>();
    UIComponent::RegisterForm<UIAdReward>();
}

// Message, confirmation, settings and effect forms. UIMessage has no holder registered here; the
// other three do, each with its own reader.
void RegisterFeedbackForms() {
    HolderFields::Register<UIConfirmMessageBind>(
        "UIConfirmMessageBind",
        [](FieldReader& r, UIConfirmMessageBind& b) { r.Field("lb_message", b.lb_message); });
    HolderFields::Register<UISettingBind>("UISettingBind", [](FieldReader& r, UISettingBind& b) {
        // Each setting has an on and an off reference, read under separate keys.
        r.Field("Sound_on", b.Sound_on);
        r.Field("Sound_off", b.Sound_off);
        r.Field("Vibration_on", b.Vibration_on);
        r.Field("Vibration_off", b.Vibration_off);
    });
    HolderFields::Register<UIEffectBind>("UIEffectBind", [](FieldReader& r, UIEffectBind& b) {
        r.Field("Gold", b.Gold);
        r.Field("Diamond", b.Diamond);
        r.Field("Exp", b.Exp);
    });
    TypeRegistry::Register<UIMessage, Behaviour>("UIMessage");
    TypeRegistry::Register<UIConfirmMessage, Behaviour>("UIConfirmMessage");
    TypeRegistry::Register<UISetting, Behaviour>("UISetting");
    TypeRegistry::Register<UIEffect, Behaviour>("UIEffect");
    using LoomkitRuntime::UIComponent;
    UIComponent::RegisterForm<UIMessage>();
    UIComponent::RegisterForm<UIConfirmMessage>();
    UIComponent::RegisterForm<UISetting>();
    UIComponent::RegisterForm<UIEffect>();
}

}  // namespace

// Calls each group function once. The entries made directly here come first, which
// RegisterPlayForms relies on for UIMove.
void UITypes::Register() {
    // Registered against Loomkit::Data where the other classes here use Behaviour, and without a
    // field reader.
    TypeRegistry::Register<FollowCinema, Loomkit::Data>("FollowCinema");
    TemplateFields::Register<FollowCameraComponent, Behaviour>("FollowCameraComponent",
                                                               &FollowCameraComponent::ReadFields);
    TemplateFields::Register<LookCamera, Behaviour>("LookCamera", &LookCamera::ReadFields);
    // Lists LoomkitComponent beside Behaviour, unlike the other camera classes here.
    TemplateFields::Register<CameraAssistComponent, Behaviour, LoomkitRuntime::LoomkitComponent>(
        "CameraAssistComponent", &CameraAssistComponent::ReadFields);
    TypeRegistry::Register<UIMoveBind, Behaviour>("UIMoveBind");
    TypeRegistry::Register<UIMove, Behaviour>("UIMove");
    TypeRegistry::Register<UITransition, Behaviour>("UITransition");
    TemplateFields::Register<LoadingBackground, Behaviour>("LoadingBackground",
                                                           &LoadingBackground::ReadFields);
    // The empty reader registers SceneCameras through TemplateFields while taking no fields from
    // the template.
    TemplateFields::Register<SceneCameras, Behaviour>("SceneCameras",
                                                      [](FieldReader&, SceneCameras&) {});
    RegisterWidgets();
    RegisterPlayForms();
    RegisterFeedbackForms();
    RegisterPanels();
}
