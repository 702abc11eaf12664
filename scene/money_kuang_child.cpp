#include "scene/money_kuang_child.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "scene/guide_target_answers.h"

namespace {

const engine::Color kMoneyGreen{0.36f, 0.78f, 0.45f, 1.f};
const engine::Color kMoneyDark{0.27f, 0.66f, 0.37f, 1.f};

}  // namespace

void MoneyKuangChild::OnShow(const std::any& userData) {
    EntityChildViewBindBehaviour::OnShow(userData);
    const auto* setup = std::any_cast<Setup>(&userData);
    m_ItemValue = setup != nullptr && setup->ItemValue > 0 ? setup->ItemValue : 10.0;
    if (setup != nullptr) AddMoney(setup->StartMoney);
    m_LaidOutCount = Count();
}

void MoneyKuangChild::Clear() {
    for (const auto& item : m_Items) {
        // At once: a pile cleared while its world is being destroyed must not leave the items
        // queued for a later destroy.
        if (engine::GameObject* alive = item.Get()) engine::Object::DestroyImmediate(alive);
    }
    m_Items.clear();
    m_LaidOutCount = 0;
    m_ItemValue = 10.0;
    m_OnEmptied = nullptr;
    EntityChildViewBindBehaviour::Clear();
}

void MoneyKuangChild::AddMoney(double money) {
    if (money <= 0 || Root() == nullptr) return;
    const int items = static_cast<int>(std::ceil(money / m_ItemValue - 1e-9));
    for (int i = 0; i < items; ++i) AddItem();
}

double MoneyKuangChild::TakeOne() {
    if (m_Items.empty()) return 0;
    if (engine::GameObject* top = m_Items.back().Get()) engine::Object::Destroy(top);
    m_Items.pop_back();
    if (m_Items.empty() && m_OnEmptied) {
        auto emptied = std::move(m_OnEmptied);
        m_OnEmptied = nullptr;
        emptied();
    }
    return m_ItemValue;
}

engine::Vector3 MoneyKuangChild::LocalSlot(int index) const {
    const int rows = Bind() != nullptr && Bind()->lineCount > 0 ? Bind()->lineCount : 1;
    const int columns = Bind() != nullptr && Bind()->lieCount > 0 ? Bind()->lieCount : 1;
    const int perLayer = rows * columns;
    const int layer = index / perLayer;
    const int inLayer = index % perLayer;
    const float x =
        (static_cast<float>(inLayer % columns) - (columns - 1) * 0.5f) * (ItemWidth + 0.2f);
    const float z =
        (static_cast<float>(inLayer / columns) - (rows - 1) * 0.5f) * (ItemLength + 0.2f);
    return {x, ItemHeight * (static_cast<float>(layer) + 0.5f), z};
}

void MoneyKuangChild::AddItem() {
    engine::GameObject* item = engine::GameObject::Create("Money", Root());
    // Alternate shades so that the layers of a stack read apart.
    const int rows = Bind() != nullptr && Bind()->lineCount > 0 ? Bind()->lineCount : 1;
    const int columns = Bind() != nullptr && Bind()->lieCount > 0 ? Bind()->lieCount : 1;
    const bool dark = (Count() / (rows * columns)) % 2 == 1;
    item->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cube,
                                             dark ? kMoneyDark : kMoneyGreen);
    item->GetTransform()->LocalPosition(LocalSlot(Count()));
    item->GetTransform()->LocalScale({ItemWidth, ItemHeight * 0.85f, ItemLength});
    m_Items.push_back(item);
}

bool MoneyKuangChild::CanStartGuide(GameEventInfo*) { return true; }

bool MoneyKuangChild::CanShowGuideWorldUI(GameEventInfo*) {
    return Count() > 0 && Count() == m_LaidOutCount;
}

bool MoneyKuangChild::CanShowGuideTip(GameEventInfo* gameEvent) {
    return CanShowGuideWorldUI(gameEvent);
}

engine::Vector3 MoneyKuangChild::GetGuideUIPosition(GameEventInfo*, bool isWalk) {
    return GuideTargetAnswers::Above(Root(), isWalk ? 0.f : 12.f);
}

float MoneyKuangChild::GetCameraMoveNode(GameEventInfo*, engine::Transform*& follow) {
    follow = nullptr;
    return 0.f;
}

bool MoneyKuangChild::CanFinishGuide(GameEventInfo*) { return Count() == 0; }
