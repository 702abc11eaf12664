/*
 * Runs one till as a small state machine on WorkType. CustomArrive sets WaitWork, StartWork turns
 * that into Working and adds up time, and PayFinish takes the front customer's money, lets it
 * leave the queue and returns to Leisure. BreakOffWork steps back to WaitWork. OnShow gathers the
 * trigger, money pile, hire point and queue that these steps rely on, and Clear drops them. The
 * hire record decides when a cashier is spawned, and the guide answers read the same state.
 */
#include "scene/cashier_desk_entity_child.h"

#include "economy/unlock_data_progress_good.h"
#include "engine/core/type_registry.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/components/log.h"
#include "framework/runtime/entity/entity_component.h"
#include "scene/i_can_line_interface.h"
#include "scene/i_custom_kind_interface.h"
#include "scene/i_customer_interface.h"
#include "scene/line_up_child.h"
#include "scene/line_up_data.h"
#include "scene/money_kuang_child.h"
#include "scene/spawn_data.h"
#include "scene/template_entity.h"
#include "scene/unlock_progress_data.h"
#include "scene/unlock_progress_ui_child.h"
#include "scene/world_scene_hooks.h"

using Names = ConstClassValue;

void CashierDeskEntityChild::OnShow(const std::any& userData) {
    Base::OnShow(userData);
    CompletePay = false;
    m_ReadyWorkTime.Value(0.f);
    if (Bind() == nullptr) return;
    m_Entities = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::EntityComponent>();
    engine::GameObject* desk = Root()->GetGameObject();
    triggerComponent = desk->GetComponentInChildren<TriggerComponent>(true);
    if (triggerComponent != nullptr) triggerComponent->SendTargetView(this);
    if (auto* pile = desk->GetComponentInChildren<MoneyKuangBind>(true))
        moneyChild = AddChildEntity<MoneyKuangChild>(pile->GetTransform(),
                                                     MoneyKuangChild::Setup{PileItemValue, 0.0});
    // An already hired cashier is spawned inside this call, which uses m_Entities and
    // triggerComponent, so both must be set first; without the trigger the work stand would be
    // zero.
    AddHirePoint();
    CashierLineUp = AddChildEntity<LineUpChild>(
        Root(), LineUpData::Create(Names::LineUpType::Pay, Bind()->LineupHire));
}

void CashierDeskEntityChild::Clear() {
    // Takes back the target given in OnShow while the trigger pointer is still held.
    if (triggerComponent != nullptr) triggerComponent->SendTargetView(nullptr);
    triggerComponent = nullptr;
    CashierLineUp = nullptr;
    moneyChild = nullptr;
    unlockHireChild = nullptr;
    m_CashierUnlock = nullptr;
    CompletePay = false;
    m_ReadyWorkTime.SetValue(0.f);
    m_ReadyWorkTime.Clear();
    Base::Clear();
}

bool CashierDeskEntityChild::CashierHired() const {
    return m_CashierUnlock != nullptr && m_CashierUnlock->Unlocked();
}

engine::Transform* CashierDeskEntityChild::HirePoint() const {
    const ProgressUIBind* spot = Bind() != nullptr ? Bind()->UnlockHireUI : nullptr;
    return spot != nullptr ? spot->GetTransform() : nullptr;
}

// Without a hire record nothing happens. If the cashier is already hired, the spot is hidden and
// the cashier spawned at once. Otherwise the spot, if there is one, gets a hire point whose
// callback spawns the cashier.
void CashierDeskEntityChild::AddHirePoint() {
    m_CashierUnlock = Data != nullptr ? Data->CashierUnlockInfo() : nullptr;
    ProgressUIBind* spot = Bind()->UnlockHireUI;
    if (m_CashierUnlock == nullptr) return;
    if (m_CashierUnlock->Unlocked()) {
        SetSpotActive(spot, false);
        SpawnCashier();
        return;
    }
    if (spot == nullptr) return;
    unlockHireChild = AddChildEntity<UnlockProgressUIChild>(
        spot->GetTransform(), UnlockProgressData::Create(
                                  m_CashierUnlock, [this] { SpawnCashier(); }, nullptr,
                                  [this] { return CanShowHirePoint(); }, false));
    // After the point's own reaction (it spawns the cashier and grants the experience).
    Register(m_CashierUnlock->IsUnlock(), [this](const bool&) { OnValueChange_CashierUnlock(); });
}

// A desk with no hire event attached is not gated; with one, the point stays hidden while that
// event is still Init.
bool CashierDeskEntityChild::CanShowHirePoint() const {
    const GameEventInfo* hire = GetOtherGameEvent(Names::GameEventName_HireCashier);
    return hire == nullptr || HasStarted(hire);
}

void CashierDeskEntityChild::OnValueChange_CashierUnlock() {
    // The child pointer is nulled after removal, so a repeated notice does nothing.
    if (unlockHireChild == nullptr || !CashierHired()) return;
    RemoveChildEntity(unlockHireChild);
    unlockHireChild = nullptr;
}

void CashierDeskEntityChild::SpawnCashier() {
    const std::string& path = WorldSceneHooks::CashierTemplate;
    // Checked before the pooled data is created, so this early return has nothing to release.
    if (!engine::TypeRegistry::IsRegistered(CashierLogicName) || path.empty()) {
        LoomkitRuntime::Log::Error(
            "No cashier can be shown: " +
            (path.empty() ? std::string("the cashier template is not set")
                          : "no entity logic is registered as '" + CashierLogicName + "'"));
        return;
    }
    auto* data = SpawnData::Create<HireCharacterData>(GetWorkStand());
    data->HireType = Names::HireType::Cahier;
    if (TemplateEntity::Show(m_Entities.Get(), CashierLogicName, path, path, std::any(data)) ==
        nullptr)
        Loomkit::ReferencePool::Release(data);
}

TransformStruct CashierDeskEntityChild::GetWorkStand() {
    if (triggerComponent == nullptr) return TransformStruct::Zero();
    return TransformStruct(*triggerComponent->GetTransform());
}

void CashierDeskEntityChild::CustomArrive() { WorkType().Value(WorkTypeValue::WaitWork); }

void CashierDeskEntityChild::StartWork(float addSec) {
    // The till is worked only for a customer at it: a worker standing there while nobody pays
    // completes no payment.
    const WorkTypeValue state = WorkType().Value();
    if (state != WorkTypeValue::WaitWork && state != WorkTypeValue::Working) return;
    // Steps of 0.25 reach 1.0 on the fourth call, which is not yet past allWorkTime; the fifth
    // makes 1.25 and pays.
    m_ReadyWorkTime.Value(m_ReadyWorkTime.Value() + addSec);
    // Set before PayFinish, which ends in Leisure; the other way round the till would stay Working
    // after the payment.
    WorkType().Value(WorkTypeValue::Working);
    if (m_ReadyWorkTime.Value() > allWorkTime) PayFinish();
}

// Leaves m_ReadyWorkTime as it is, so work resumes where it stopped: 0.75 before the break plus
// 0.5 after it completes the payment.
void CashierDeskEntityChild::BreakOffWork() {
    if (WorkType().Value() == WorkTypeValue::Working) WorkType().Value(WorkTypeValue::WaitWork);
}

// The till is freed even when nobody in front is paying; a null front simply gives a null kind and
// skips the payment.
void CashierDeskEntityChild::PayFinish() {
    ICanLineInterface* front = CashierLineUp != nullptr ? CashierLineUp->GetFirstLine() : nullptr;
    const auto* kind = dynamic_cast<const ICustomKindInterface*>(front);
    if (kind != nullptr && kind->IsPaying()) {
        auto* customer = dynamic_cast<ICustomerInterface*>(front);
        // Read before WorkFinish and LeaveLine, so the money starts where the customer paid,
        // whatever those calls do to it.
        const engine::Vector3 from =
            customer != nullptr ? customer->GetMoneySpawnPos() : GetWorkStand().Position;
        if (customer != nullptr) customer->WorkFinish();
        CashierLineUp->LeaveLine(front);
        if (moneyChild != nullptr && Data != nullptr)
            moneyChild->AddMoney(Data->GetLevelValue(Level(), ""), from);
    }
    // From here StartWork returns early until the next CustomArrive.
    WorkType().Value(WorkTypeValue::Leisure);
    m_ReadyWorkTime.Value(0.f);
    CompletePay = true;
}

bool CashierDeskEntityChild::CanShowLevelUI() {
    bool canShow = false;
    // The first of these events found on the desk decides alone: if it is attached but not at
    // Start, the result is false even when the second one is.
    if (GatedLevelUI(
            {Names::GameEventName_LevelCutAndHair, Names::GameEventName_UpLevelWashierAndCashier},
            canShow))
        return canShow;
    return Base::CanShowLevelUI();
}

void CashierDeskEntityChild::AnswerGuide(GameEventInfo* gameEvent, GuideAnswer& answer) {
    // Comes first because UnlockGameEventInfo may itself be null and would then equal a null
    // argument.
    if (gameEvent == nullptr) return;
    if (gameEvent == UnlockGameEventInfo) {
        GuideTargetAnswers::UnlockCashierDesk(answer, NothingPaidIn(), Unlocked(), UnlockPoint());
    } else if (GuideTargetAnswers::Is(gameEvent, Names::GameEventName_GoCashier)) {
        GuideTargetAnswers::GoCashier(
            answer, WorkType().Value() == WorkTypeValue::WaitWork, CompletePay,
            triggerComponent != nullptr ? triggerComponent->GetTransform() : Root());
    } else if (GuideTargetAnswers::Is(gameEvent, Names::GameEventName_HireCashier)) {
        const bool nothingPaid =
            m_CashierUnlock == nullptr || m_CashierUnlock->GetGold().Value() <= 0;
        GuideTargetAnswers::HireCashier(answer, nothingPaid, CashierHired(), HirePoint());
    } else {
        Base::AnswerGuide(gameEvent, answer);
    }
}
