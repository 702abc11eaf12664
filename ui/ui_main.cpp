/*
 * Runs the main screen: level and experience, buff timers, tips pointing at off-screen targets,
 * and the buttons for changing worlds. Level info is refreshed at opening and on each
 * AddBuildExpEventArg, while buffs, tips and buttons are worked out again every frame in OnUpdate.
 * oldLevel holds the level last accounted for; the event handler compares it with the current
 * level to schedule the upgrade form. OnOpen fetches the world and buff data that the other
 * methods read, and they cope with either being null.
 */
#include "ui/ui_main.h"

#include <cstdio>

#include "economy/config/level_config_info.h"
#include "economy/data_buff.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/utility/utc_ticks.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/data/data_component.h"
#include "framework/runtime/data/data_table_component.h"
#include "framework/runtime/saved/bindable_int_save.h"
#include "framework/runtime/ui/ui_component.h"
#include "framework/runtime/utility/set_shown.h"
#include "ui/exp_flight.h"
#include "ui/form_point.h"
#include "ui/main_tip_target.h"
#include "ui/ui_new_world.h"
#include "ui/widgets/custom_label.h"
#include "ui/world_change.h"
#include "world/add_build_exp_event_arg.h"
#include "world/data_world.h"
#include "world/level_info.h"
#include "world/world_info.h"

namespace {

using LoomkitRuntime::SetShown;

using LoomkitRuntime::GameEntry;

// An unset hook is skipped, because calling an empty std::function throws std::bad_function_call.
void Ask(const std::function<void()>& change) {
    if (change) change();
}

}  // namespace

void UIMain::OnInit(const std::any& userData) {
    UIFormLogicBindBehaviour::OnInit(userData);
    buffInfoBinds = GetComponentsInChildren<BuffInfoBind>(true);
    m_UI = GameEntry::GetComponent<LoomkitRuntime::UIComponent>();
    m_Tables = GameEntry::GetComponent<LoomkitRuntime::DataTableComponent>();
}

void UIMain::OnOpen(const std::any& userData) {
    UIFormLogicBindBehaviour::OnOpen(userData);
    m_World = LoomkitRuntime::DataComponent::Find<DataWorld>();
    m_Buff = LoomkitRuntime::DataComponent::Find<GameBuff::DataBuff>();
    Subscribe(AddBuildExpEventArg::EventId(),
              Loomkit::GameEventHandler::Bind<&UIMain::OnAddBuildExp>(this));
    // Starts from the present level, so only levels gained while the screen is open bring up the
    // upgrade form.
    oldLevel = CurrentLevel();
    ShowLevelInfo();
    ExpFlight::Attach(this, Bind()->ExpIcon);
}

void UIMain::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UIFormLogicBindBehaviour::OnUpdate(elapseSeconds, realElapseSeconds);
    UpdateBuffs();
    UpdateTip(Bind()->VipTip, VipTarget(), true);
    UpdateTip(Bind()->QuarrelTip, QuarrelTarget(), false);
    UpdateWorldButtons();
}

void UIMain::OnClose() {
    ExpFlight::Detach();
    UIFormLogicBindBehaviour::OnClose();
    // Dropped on closing so that the next opening looks the targets up afresh instead of using old
    // pointers.
    m_VipTarget = nullptr;
    m_QuarrelTarget = nullptr;
    m_TargetsLookedUp = false;
}

void UIMain::OnClick(const std::string& name, engine::Button* button) {
    LoomkitRuntime::UIComponent* ui = m_UI.Get();
    if (name == "btnSetting") {
        if (ui != nullptr) ui->OpenUIFormByName(SettingFormName, {}, true);
    } else if (name == "btnOpenNewWorld") {
        if (ui != nullptr) ui->OpenUIForm<UINewWorld>({}, true);
    } else if (name == "btnNextWorld") {
        Ask(WorldChange::ToNextWorld);
    } else if (name == "btnLastWorld") {
        Ask(WorldChange::ToLastWorld);
    } else {
        UIFormLogicBindBehaviour::OnClick(name, button);
    }
}

LevelInfo* UIMain::Level() const {
    ::WorldInfo* world = m_World != nullptr ? m_World->WorldInfo() : nullptr;
    return world != nullptr ? world->LevelInfo() : nullptr;
}

// Gives 0 when there is no level data, which also keeps btnOpenNewWorld hidden.
int UIMain::CurrentLevel() const {
    const LevelInfo* level = Level();
    return level != nullptr ? level->Level().Value() : 0;
}

void UIMain::ShowLevelInfo() {
    const LevelInfo* level = Level();
    MainLevelBind* bind = Bind()->mainLevelBind;
    if (level == nullptr || bind == nullptr) return;
    // With 30 of 120 the label reads "30/120" and the bar fills to 0.25; the cast to float keeps
    // the division from being cut to 0.
    const int exp = level->Exp().Value();
    const int needed = level->UpgradeExp();
    if (bind->lb_exp != nullptr)
        bind->lb_exp->text(std::to_string(exp) + "/" + std::to_string(needed));
    if (bind->lb_level != nullptr) bind->lb_level->text(std::to_string(level->Level().Value()));
    // The last level needs nothing more: its bar stays full.
    if (bind->progress != nullptr)
        bind->progress->FillAmount(needed > 0 ? static_cast<float>(exp) / needed : 1.f);
}

void UIMain::OnAddBuildExp(void*, AddBuildExpEventArg&) {
    ShowLevelInfo();
    if (oldLevel < CurrentLevel()) Invoke([this] { OpenUIUpgrade(); }, UpgradeDelay);
}

// The row is looked up by oldLevel, the level before the rise, so oldLevel may move forward only
// after the lookup. The form receives a const LevelConfigInfo pointer, which is null when the
// table component is absent.
void UIMain::OpenUIUpgrade() {
    LoomkitRuntime::DataTableComponent* tables = m_Tables.Get();
    LoomkitRuntime::UIComponent* ui = m_UI.Get();
    const LevelConfigInfo* row =
        tables != nullptr ? tables->GetDataTableRow<LevelConfigInfo>(oldLevel) : nullptr;
    if (ui != nullptr) ui->OpenUIFormByName(UpgradeFormName, std::any(row), true);
    oldLevel = CurrentLevel();
}

// Cuts the ticks down to whole seconds and shows "00:00" once the time is up; 125 seconds give
// "02:05". Both parts stay below 60, so five characters and the terminator fit the buffer.
std::string UIMain::LeftTimeText(std::int64_t leftTicks) {
    const std::int64_t seconds = leftTicks > 0 ? leftTicks / Loomkit::UtcTicks::TicksPerSecond : 0;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(seconds / 60 % 60),
                  static_cast<int>(seconds % 60));
    return text;
}

void UIMain::UpdateBuffs() {
    if (m_Buff == nullptr) return;
    for (BuffInfoBind* row : buffInfoBinds) {
        const bool active = m_Buff->CheckActive(row->buffType);
        SetShown(row, active);
        // The end time and Now are both in ticks, so their difference is the time left.
        if (active && row->lb_leftTime != nullptr)
            row->lb_leftTime->text(
                LeftTimeText(m_Buff->GetEndTime(row->buffType) - Loomkit::UtcTicks::Now()));
    }
}

// Finds both targets in one go and repeats the search on each call until both exist; a target
// found early is already used while the other is missing. After that the pointers are kept until
// OnClose.
IMainTipTarget* UIMain::VipTarget() {
    if (!m_TargetsLookedUp) {
        m_VipTarget = MainTipTargets::FindVip ? MainTipTargets::FindVip() : nullptr;
        m_QuarrelTarget = MainTipTargets::FindQuarrel ? MainTipTargets::FindQuarrel() : nullptr;
        m_TargetsLookedUp = m_VipTarget != nullptr && m_QuarrelTarget != nullptr;
    }
    return m_VipTarget;
}

IMainTipTarget* UIMain::QuarrelTarget() {
    // Called for its lookup, which fills m_QuarrelTarget as well.
    VipTarget();
    return m_QuarrelTarget;
}

// Form points count from the middle of the canvas, and a point exactly on the edge is still on
// screen.
bool UIMain::IsOnScreen(engine::Vector2 p) {
    return p.x >= -CanvasHalfWidth && p.x <= CanvasHalfWidth && p.y >= -CanvasHalfHeight &&
           p.y <= CanvasHalfHeight;
}

// Shows a tip only while its target waits for work and lies off screen. With needsGuideEvent the
// target must also have the VIP guide event, which then goes to TipPoint; otherwise TipPoint gets
// null.
void UIMain::UpdateTip(FollowMainTipBind* tip, IMainTipTarget* target, bool needsGuideEvent) {
    if (tip == nullptr) return;
    if (target == nullptr) {
        SetShown(tip, false);
        return;
    }
    GameEventInfo* guide = needsGuideEvent ? target->GuideEvent(VipGuideEventKey) : nullptr;
    const bool wanted = target->WorkType() == ConstClassValue::ModuleWorkType::WaitWork &&
                        (!needsGuideEvent || guide != nullptr);
    if (!wanted) {
        SetShown(tip, false);
        return;
    }
    SetShown(tip, true);
    auto* form = GetComponent<engine::RectTransform>();
    engine::Vector2 local;
    if (form == nullptr || !FormPoint::FromWorld(*form, target->TipPoint(guide), local)) return;
    // A target in view needs no pointer, so the tip is hidden again.
    if (IsOnScreen(local)) {
        SetShown(tip, false);
        return;
    }
    PointTipAt(*tip, local);
}

void UIMain::PointTipAt(FollowMainTipBind& tip, engine::Vector2 formPoint) {
    if (tip.RotationNode == nullptr) return;
    engine::Transform* node = tip.RotationNode->GetGameObject()->GetTransform();
    // The node's position is brought into the form's space, because the angle is only meaningful
    // when both points share one space.
    const engine::Vector3 pivot =
        GetGameObject()->GetTransform()->InverseTransformPoint(node->Position());
    const float angle = FormPoint::AngleTo({pivot.x, pivot.y}, formPoint);
    node->LocalRotation(engine::Quaternion::Euler({0.f, 0.f, angle}));
    // Must follow the turn of the node, so that the icon ends up upright whatever the arrow's
    // angle.
    if (tip.tipImage != nullptr) tip.tipImage->Rotation(engine::Quaternion::identity());
}

// In world 2 with 3 as the highest, both the next and last buttons show. In world 3 the next
// button goes, and from level 7 on the button for opening a new world takes its place, so those
// two never show together. World 1 has no last button.
void UIMain::UpdateWorldButtons() {
    if (m_World == nullptr) return;
    const int current = m_World->CurrentWorldID().Value();
    const int highest = m_World->MaxWorldID().Value();
    SetShown(Bind()->btnNextWorld, current < highest);
    SetShown(Bind()->btnLastWorld, current > 1);
    SetShown(Bind()->btnOpenNewWorld, CurrentLevel() > 6 && current == highest);
}
