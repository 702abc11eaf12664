/*
 * Ties one card's buttons and stars to the growth record and ad timer that match the card's kind.
 * OnShow picks the two, wires the clicks and subscribes to level and goods changes; those
 * callbacks redraw the affected parts, while OnUpdate keeps the ad button current. Clicks either
 * buy a level or start a rewarded ad, whose completion restarts the cooldown and adds a level.
 * Clear drops the pointers, and the drawing methods do nothing while growUpdataInfo is null.
 */
#include "ui/hire_off_card_child.h"

#include <cstdio>

#include "economy/grow_updata_with_good.h"
#include "economy/show_goods_change_event_args.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/utility/big_number.h"
#include "framework/core/utility/utc_ticks.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/data/data_component.h"
#include "framework/runtime/localization/localization_component.h"
#include "framework/runtime/saved/bindable_long_save.h"
#include "framework/runtime/ui/button_wiring.h"
#include "sdk/advertising/data_advertising.h"
#include "ui/hire_off_card_bind.h"
#include "ui/widgets/btn_take_text_component.h"
#include "world/hr_room_info.h"

using BtnState = BtnTakeTextComponent::BtnState;
using Loomkit::UtcTicks;

// Without a localization component the key itself is shown.
std::string HireOffCardChild::Localized(const char* key) const {
    LoomkitRuntime::LocalizationComponent* texts = m_Texts.Get();
    return texts != nullptr ? texts->GetString(key) : key;
}

HireOffCardBind* HireOffCardChild::Card() const {
    return Root() != nullptr ? Root()->GetGameObject()->GetComponent<HireOffCardBind>() : nullptr;
}

void HireOffCardChild::OnShow(const std::any& userData) {
    EntityChildView::OnShow(userData);
    // The pointer form of any_cast answers nullptr instead of throwing when the data holds another
    // type, so a wrong argument leaves Data null.
    HRRoomInfo* const* record = std::any_cast<HRRoomInfo*>(&userData);
    Data = record != nullptr ? *record : nullptr;
    m_Texts = LoomkitRuntime::LocalizationComponent::Instance();
    m_Ads = LoomkitRuntime::DataComponent::Find<DataAdvertising>();
    HireOffCardBind* card = Card();
    if (Data == nullptr || card == nullptr) return;
    // The star template stays hidden; Star copies it and ShowLevelInfo switches the copies on.
    if (card->child != nullptr) card->child->SetActive(false);
    LoomkitRuntime::ButtonWiring::WireHolder(
        card, [this](const std::string& name, engine::Button* button) { OnClick(name, button); });
    Subscribe(ShowGoodsChangeEventArgs::EventId(),
              Loomkit::GameEventHandler::Bind<&HireOffCardChild::OnGoodsChange>(this));
    // The card's kind selects the level record and the ad timer together, so an ad taken on one
    // card starts only that kind's cooldown.
    switch (card->Type) {
        case HireOfficeType::Hire:
            growUpdataInfo = Data->Level_HireInfo();
            adTimeInfo = Data->Hire_AdTimeInfo();
            break;
        case HireOfficeType::Upgrade:
            growUpdataInfo = Data->Level_WorkSpeed();
            adTimeInfo = Data->WorkSpeed_AdTimeInfo();
            break;
        case HireOfficeType::InCome:
            growUpdataInfo = Data->Level_IncomeInfo();
            adTimeInfo = Data->Income_AdTimeInfo();
            break;
    }
    if (growUpdataInfo == nullptr) return;
    Register(growUpdataInfo->CurrentLevel(), [this](const int&) {
        ShowBtnInfo();
        ShowLevelInfo();
        ShowADBtnInfo();
    });
    // The ad button is left to OnUpdate, which redraws it anyway.
    ShowBtnInfo();
    ShowLevelInfo();
}

// Ad readiness and the remaining time change without a level or goods event, so the ad button is
// redrawn on each update.
void HireOffCardChild::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    EntityChildView::OnUpdate(elapseSeconds, realElapseSeconds);
    ShowADBtnInfo();
}

void HireOffCardChild::Clear() {
    // The clicks come off while the card can still be reached through Root, before the base class
    // clears.
    if (HireOffCardBind* card = Card())
        LoomkitRuntime::ButtonWiring::RemoveClicks(card->addBtnListenerList);
    Data = nullptr;
    growUpdataInfo = nullptr;
    adTimeInfo = nullptr;
    startList.clear();
    EntityChildView::Clear();
}

void HireOffCardChild::OnClick(const std::string& name, engine::Button*) {
    if (growUpdataInfo == nullptr) return;
    if (name == "btn_Ad") {
        if (DataAdvertising* ads = m_Ads.Get())
            ads->ShowRewardAD([this] { ShowRewardFinish(); }, AdPlacement, false);
    } else if (name == "btn_Level") {
        growUpdataInfo->UpLevel();
    } else {
        LoomkitRuntime::ButtonWiring::UnhandledClick(name);
    }
}

// Only gold triggers a redraw here, because a changed balance can alter whether the next level is
// affordable.
void HireOffCardChild::OnGoodsChange(void*, ShowGoodsChangeEventArgs& e) {
    if (e.Type() == GoodType::Gold) ShowBtnInfo();
}

// Whole seconds only, with negative time treated as zero: 90.9 seconds left reads "01:30". The
// remainders keep both parts to two digits, so the text fits the buffer.
std::string HireOffCardChild::CooldownText(std::int64_t leftTicks) {
    const std::int64_t seconds = leftTicks > 0 ? leftTicks / UtcTicks::TicksPerSecond : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(seconds / 60 % 60),
                  static_cast<int>(seconds % 60));
    return text;
}

void HireOffCardChild::ShowBtnInfo() {
    HireOffCardBind* card = Card();
    if (card == nullptr || card->btn_Level == nullptr || growUpdataInfo == nullptr) return;
    // The maximum is tested first, so no next-level cost is asked for once there is no next level.
    if (growUpdataInfo->IsMaxLevel()) {
        card->btn_Level->SetMessage(Localized("MaxLevel"));
        card->btn_Level->SetBtnState(BtnState::Max);
        return;
    }
    const double cost = growUpdataInfo->GetLevelUpCost().Count;
    card->btn_Level->SetMessage(cost == 0 ? Localized("CostZero")
                                          : Loomkit::BigNumber(cost).ToString());
    card->btn_Level->SetBtnState(growUpdataInfo->CheckCanLevelUp() ? BtnState::Init
                                                                   : BtnState::NoEnough);
}

// Creates stars on demand up to the index and keeps them for later redraws. Each copy is offset
// from the template by its place in the row: index 2 lands 2 * 44 = 88 units to the right. Answers
// nullptr when there is no card or template to copy.
engine::GameObject* HireOffCardChild::Star(std::size_t index) {
    HireOffCardBind* card = Card();
    while (startList.size() <= index && card != nullptr && card->child != nullptr) {
        engine::GameObject* star = engine::Object::Instantiate(card->child, card->LevelLayout);
        if (auto* rect = star->GetComponent<engine::RectTransform>()) {
            const engine::Vector2 at =
                card->child->GetComponent<engine::RectTransform>()->AnchoredPosition();
            rect->AnchoredPosition({at.x + StarStep * static_cast<float>(startList.size()), at.y});
        }
        startList.push_back(star);
    }
    return index < startList.size() ? startList[index] : nullptr;
}

void HireOffCardChild::ShowLevelInfo() {
    if (growUpdataInfo == nullptr) return;
    // Negative values become 0 before the cast; as an unsigned size, -1 would turn into a huge
    // loop bound.
    const auto maxLevel = static_cast<std::size_t>(std::max(0, growUpdataInfo->MaxLevel()));
    const auto level = static_cast<std::size_t>(std::max(0, growUpdataInfo->Level()));
    for (std::size_t i = 0; i < maxLevel; ++i) {
        engine::GameObject* star = Star(i);
        if (star == nullptr) break;
        star->SetActive(true);
        engine::Transform* filled =
            star->GetTransform()->ChildCount() > 1 ? star->GetTransform()->GetChild(1) : nullptr;
        // With a maximum of 5 and level 2, stars 0 and 1 show their filled child and stars 2 to 4
        // do not.
        if (filled != nullptr) filled->GetGameObject()->SetActive(i < level);
    }
    // Stars beyond the current maximum are hidden, not destroyed, so Star can hand them out again.
    for (std::size_t i = maxLevel; i < startList.size(); ++i) startList[i]->SetActive(false);
}

void HireOffCardChild::ShowADBtnInfo() {
    HireOffCardBind* card = Card();
    if (card == nullptr || card->btn_Ad == nullptr || growUpdataInfo == nullptr) return;
    DataAdvertising* ads = m_Ads.Get();
    // No ad to show, or no level left to gain, greys the button under its normal label; the
    // countdown appears only when an ad could otherwise be taken.
    if (ads == nullptr || !ads->RewardADReady() || growUpdataInfo->IsMaxLevel()) {
        card->btn_Ad->SetMessage(Localized("ADFree"));
        card->btn_Ad->SetBtnState(BtnState::Max);
        return;
    }
    const std::int64_t until = adTimeInfo != nullptr ? adTimeInfo->Value() : 0;
    const std::int64_t now = UtcTicks::Now();
    // The timer holds the tick at which the cooldown ends, and 0 or less means none is running. At
    // exactly that tick the button still counts as cooling down and reads "00:00".
    if (until <= 0 || now > until) {
        card->btn_Ad->SetBtnState(BtnState::Init);
        card->btn_Ad->SetMessage(Localized("ADFree"));
    } else {
        card->btn_Ad->SetBtnState(BtnState::Max);
        card->btn_Ad->SetMessage(CooldownText(until - now));
    }
}

void HireOffCardChild::ShowRewardFinish() {
    if (growUpdataInfo == nullptr) return;
    // The new end time is stored before the level rises, so a redraw set off by the level change
    // already sees the cooldown.
    if (adTimeInfo != nullptr)
        adTimeInfo->Value(UtcTicks::Now() + AdCooldownSeconds * UtcTicks::TicksPerSecond);
    // Naming the base class calls its own UpLevel directly, bypassing an override; the level
    // button goes through growUpdataInfo's UpLevel() instead.
    growUpdataInfo->GrowUpdata::UpLevel(1);
}
