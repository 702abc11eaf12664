/*
 * Keeps a stack of money items in a grid and hands it out in batches. OnShow reads the setup,
 * measures the item template, lays out the grid and places the starting money, in that order.
 * AddMoney and ShowMoneyInfo both cut an amount into items through ShowItem, which appends to
 * usingMoneyObjList; the position in that list decides an item's slot. Both then store the list's
 * size in allcount, which RefreshProgress uses to size a pick-up and the guide methods compare
 * with the current count.
 */
#include "scene/money_kuang_child.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/saved/bindable_bool_save.h"
#include "scene/current_world.h"
#include "scene/guide_target_answers.h"
#include "scene/i_money_item_interface.h"
#include "scene/i_pick_up_interface.h"
#include "scene/money_kuang_data.h"
#include "scene/spawn_data.h"
#include "scene/touch_progress_component.h"
#include "scene/world_scene_hooks.h"
#include "world/world_info.h"

namespace {

// Room for the items of a busy pile, so that adding them does not grow the list each time.
constexpr std::size_t kReservedItems = 512;

}  // namespace

void MoneyKuangChild::OnShow(const std::any& userData) {
    EntityChildViewBindBehaviour::OnShow(userData);
    ReadSetup(userData);
    m_Entities = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::EntityComponent>();
    m_ItemTemplate = WorldSceneHooks::MoneyTemplate.empty()
                         ? nullptr
                         : engine::Resources::LoadTemplate(WorldSceneHooks::MoneyTemplate);
    usingMoneyObjList.reserve(kReservedItems);
    ReadItemSize();
    LayOut();
    // Comes last: ShowItem needs the entity component and the template, and LocalSlot needs the
    // origin that LayOut computes.
    ShowMoneyInfo(m_InitialCapital);
}

// Accepts either form of user data; with neither, the values the members already hold stay in
// force.
void MoneyKuangChild::ReadSetup(const std::any& userData) {
    if (auto* const* data = std::any_cast<MoneyKuangData*>(&userData); data && *data) {
        m_OneMoneyValue = (*data)->OneMoneyValue;
        m_InitialCapital = (*data)->InitialCapital;
        // Both values are copied out first, because after the release the object belongs to the
        // pool and must not be read.
        Loomkit::ReferencePool::Release(*data);
    } else if (const auto* setup = std::any_cast<Setup>(&userData)) {
        m_OneMoneyValue = setup->ItemValue;
        m_InitialCapital = setup->StartMoney;
    }
    // An item value of zero or less would never reduce the amount in the loops of AddMoney and
    // ShowMoneyInfo, so they would not end.
    if (m_OneMoneyValue <= 0) m_OneMoneyValue = 10.0;
}

// Without a template or its bind the size members keep their present values.
void MoneyKuangChild::ReadItemSize() {
    const MoneyBind* item =
        m_ItemTemplate != nullptr ? m_ItemTemplate->GetComponent<MoneyBind>() : nullptr;
    if (item == nullptr) return;
    width = item->width;
    length = item->length;
    height = item->height;
}

void MoneyKuangChild::LayOut() {
    const int columns = Bind() != nullptr ? Bind()->lieCount : 1;
    const int rows = Bind() != nullptr ? Bind()->lineCount : 1;
    // Centres the grid on the root. With width 2 and 3 columns this gives 1 - 3 = -2, so the
    // columns stand at -2, 0 and 2; with length 1 and 2 rows, the rows stand at 0.5 and -0.5.
    initPosX = width * 0.5f - width * columns * 0.5f;
    initPosY = height * 0.5f;
    initPosZ = length * rows * 0.5f - length * 0.5f;
    if (Root() == nullptr) return;
    auto* box = Root()->GetGameObject()->GetOrAddComponent<engine::BoxCollider>();
    box->IsTrigger(true);
    box->Size({width * columns, 1.f, length * rows});
    // Raises the box, which is one unit high, by half its height so that it spans 0 to 1 above the
    // root.
    box->Center({0.f, 0.5f, 0.f});
    auto* spot = Root()->GetGameObject()->GetComponent<TouchProgressComponent>();
    touchProgressComponent.Reset(spot);
    if (spot == nullptr) return;
    spot->SendTarget(this);
    // The setter turns a speed of zero or less into 1, so RefreshProgress can divide by it.
    PickSpeed(spot->speed);
    SetSpotProgress(1.f);
}

void MoneyKuangChild::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    EntityChildViewBindBehaviour::OnUpdate(elapseSeconds, realElapseSeconds);
    if (m_InitialCapital > 0) CheckInitialCapital();
}

// Records in the world that the starting money has been taken, once the list is empty. It is
// called on every update of such a pile, so the flag is written only while it is still false.
void MoneyKuangChild::CheckInitialCapital() {
    if (!usingMoneyObjList.empty()) return;
    WorldInfo* world = CurrentWorld::Record();
    if (world != nullptr && !world->IsGetInitialCapital().Value())
        world->IsGetInitialCapital().Value(true);
}

void MoneyKuangChild::Clear() {
    // Money left in the pile is lost with it.
    for (const ItemHandle& handle : usingMoneyObjList) {
        if (LoomkitRuntime::EntityLogic* item = handle.Get()) {
            if (auto* money = dynamic_cast<IMoneyItemInterface*>(item)) money->SetMoneyValue(0);
            HideItem(item);
        }
    }
    usingMoneyObjList.clear();
    // Detaches from the spot only while it still reports to this pile, so that another target set
    // since then is kept.
    if (TouchProgressComponent* spot = touchProgressComponent.Get();
        spot != nullptr && spot->SendTarget() == this)
        spot->SendTarget(nullptr);
    touchProgressComponent.Reset();
    allcount = 0;
    m_OneMoneyValue = 10.0;
    m_InitialCapital = 0.0;
    m_PickSpeed = 1.f;
    // Reset only after the loop above, because HideItem reaches the entities through it.
    m_Entities.Reset();
    m_ItemTemplate = nullptr;
    EntityChildViewBindBehaviour::Clear();
}

double MoneyKuangChild::Money() const {
    double money = 0;
    for (int i = 0; i < Count(); ++i) money += ItemMoney(i);
    return money;
}

double MoneyKuangChild::ItemMoney(int index) const {
    const IMoneyItemInterface* item = Item(index);
    return item != nullptr ? item->GetMoneyValue() : 0.0;
}

// Gives null for an index out of range, an item that is already gone, or an entity that is no
// money item. AddMoney relies on this when the pile is empty and it asks for index -1.
IMoneyItemInterface* MoneyKuangChild::Item(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return dynamic_cast<IMoneyItemInterface*>(usingMoneyObjList[index].Get());
}

// Fills a layer row by row, then starts the next one above it. With 3 columns and 2 rows, index 8
// is place 2 of layer 1: column 2, row 0. The checks for zero keep an empty grid from dividing by
// zero.
engine::Vector3 MoneyKuangChild::LocalSlot(int index) const {
    const int columns = Bind() != nullptr ? Bind()->lieCount : 1;
    const int rows = Bind() != nullptr ? Bind()->lineCount : 1;
    const int perLayer = rows * columns;
    const int inLayer = perLayer > 0 ? index % perLayer : index;
    const int layer = perLayer > 0 ? index / perLayer : 0;
    const int column = columns > 0 ? inLayer % columns : inLayer;
    const int row = columns > 0 ? inLayer / columns : 0;
    return {initPosX + width * static_cast<float>(column),
            initPosY + height * static_cast<float>(layer),
            initPosZ - length * static_cast<float>(row)};
}

// Tops up the last item before adding new ones. With at most 10 per item, a last item of 4 and 25
// to add, 6 goes into the last item and the other 19 becomes items of 10 and 9.
void MoneyKuangChild::AddMoney(double value, engine::Vector3 fromPos) {
    if (value <= 0) return;
    if (IMoneyItemInterface* last = Item(Count() - 1);
        last != nullptr && last->GetMoneyValue() < m_OneMoneyValue) {
        const double topUp = std::min(m_OneMoneyValue - last->GetMoneyValue(), value);
        last->SetMoneyValue(last->GetMoneyValue() + topUp);
        value -= topUp;
    }
    while (value > 0) {
        const double itemValue = std::min(m_OneMoneyValue, value);
        // Read before ShowItem, which grows the list and would shift Count() to the following
        // slot.
        const engine::Vector3 slot = LocalSlot(Count());
        IMoneyItemInterface* item = ShowItem(itemValue, fromPos, IMoneyItemInterface::WorldSpace);
        // Without this exit, value would never fall and the loop would not end.
        if (item == nullptr) break;
        // ShowItem has just appended the new item, so it is the last one in the list.
        engine::Transform* itemTransform = usingMoneyObjList.back().Get()->CachedTransform();
        engine::Tweens::LocalJump(*itemTransform, slot, AddJumpHeight, 1, JumpSeconds);
        value -= itemValue;
    }
    allcount = Count();
}

// Starts new items from the first free slot and does not top up the last one. An amount of 25 at
// 10 per item gives 10, 10 and 5.
void MoneyKuangChild::ShowMoneyInfo(double currentValue) {
    while (currentValue > 0) {
        const double itemValue = std::min(m_OneMoneyValue, currentValue);
        if (ShowItem(itemValue, LocalSlot(Count()), IMoneyItemInterface::LocalSpace) == nullptr)
            break;
        currentValue -= itemValue;
    }
    allcount = Count();
}

// Adds to the list only on success, so a failed call leaves Count() and the next free slot
// unchanged.
IMoneyItemInterface* MoneyKuangChild::ShowItem(double value, engine::Vector3 pos, int space) {
    LoomkitRuntime::EntityComponent* entities = m_Entities.Get();
    if (entities == nullptr || m_ItemTemplate == nullptr || Root() == nullptr) return nullptr;
    auto* data = SpawnData::Create<MoneyData>(TransformStruct(pos));
    data->Money = value;
    data->Space = space;
    LoomkitRuntime::EntityLogic* logic = entities->ShowEntityOfType(
        IMoneyItemInterface::LogicTypeName, IMoneyItemInterface::EntityAssetName, Root(),
        m_ItemTemplate, std::any(data));
    auto* item = dynamic_cast<IMoneyItemInterface*>(logic);
    if (item == nullptr) {
        // No entity was shown to take over the pooled data, so it is returned here.
        if (logic == nullptr) Loomkit::ReferencePool::Release(data);
        return nullptr;
    }
    usingMoneyObjList.emplace_back(logic);
    return item;
}

void MoneyKuangChild::HideItem(LoomkitRuntime::EntityLogic* item) {
    // At the game's end the entity component may be gone before the pile: then none.
    LoomkitRuntime::EntityComponent* entities = m_Entities.Get();
    if (entities != nullptr && item != nullptr) entities->HideEntity(item);
}

// Takes one batch when the spot's progress is exactly 1, the value GetMaxProgress returns.
void MoneyKuangChild::RefreshProgress(float currentProgress, IPickUpInterface* picker) {
    if (currentProgress != 1.f || usingMoneyObjList.empty() || picker == nullptr) return;
    // Empties the spot so that it has to fill again before the next batch.
    SetSpotProgress(0.f);
    // Based on allcount, which pick-ups do not lower, so batches keep their size as the pile
    // shrinks. With 23 items, five batches of 4 are followed by one of 3; a pile of fewer than 5
    // gives one item at a time.
    const int count = std::max(1, allcount / PickUpShare);
    // Spreads the flying items over the time of one pick-up. At speed 2 with 4 items the step is
    // 0.5 / 4 = 0.125; with 25 items only 10 fly, so it is 0.05.
    const float step = (1.f / m_PickSpeed) / static_cast<float>(std::min(count, maxFlyCount));
    engine::Transform* to = picker->GetPickTransform();
    const engine::Vector3 toPos = picker->GetPickToPos(IPickUpInterface::Space::Self);
    for (int i = 0; i < count && !usingMoneyObjList.empty(); ++i) {
        LoomkitRuntime::EntityLogic* logic = usingMoneyObjList.back().Get();
        // Removed before its jump starts, so Count() and Money() no longer include an item in
        // flight. Taking from the back empties the top layer first and leaves the slots below
        // unchanged.
        usingMoneyObjList.pop_back();
        auto* item = dynamic_cast<IMoneyItemInterface*>(logic);
        // An item that vanished on its own still uses up one place of the batch.
        if (item == nullptr) continue;
        // Items beyond the first maxFlyCount finish at once without flying.
        if (i < maxFlyCount)
            item->JumpGetGold(to, toPos, PickJumpHeight, static_cast<float>(i) * step);
        else
            item->JumpFinish();
    }
}

void MoneyKuangChild::SetSpotProgress(float progress) {
    if (TouchProgressComponent* spot = touchProgressComponent.Get())
        spot->currentProgress = progress;
}

bool MoneyKuangChild::CanStartGuide(GameEventInfo*) { return true; }

// The counts differ as soon as a pick-up removes items, which hides the marker; the next AddMoney
// makes them equal again.
bool MoneyKuangChild::CanShowGuideWorldUI(GameEventInfo*) {
    return Count() > 0 && Count() == allcount;
}

bool MoneyKuangChild::CanShowGuideTip(GameEventInfo* gameEvent) {
    return CanShowGuideWorldUI(gameEvent);
}

engine::Vector3 MoneyKuangChild::GetGuideUIPosition(GameEventInfo*, bool isWalk) {
    return GuideTargetAnswers::Above(Root(), isWalk ? 0.f : GuideTargetAnswers::PileHeight);
}

float MoneyKuangChild::GetCameraMoveNode(GameEventInfo*, engine::Transform*& follow) {
    // An out parameter, cleared so that the caller does not keep an old target.
    follow = nullptr;
    return 0.f;
}

bool MoneyKuangChild::CanFinishGuide(GameEventInfo*) { return Count() == 0; }
