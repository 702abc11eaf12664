/*
 * Keeps one saved amount of a good and announces each change to it. The owner key and the kind
 * form a single string that serves as both node name and save key. AddCount and SetCount store the
 * new value first and then fire the event, so listeners that read Count see the updated amount.
 */
#include "economy/good_info.h"

#include <cmath>

#include "economy/show_goods_change_event_args.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/events/i_event_manager.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/core/utility/big_number.h"
#include "framework/core/utility/enum_text.h"
#include "framework/core/utility/utility_text.h"

std::string GoodInfo::KeyOf(const std::string& goodKey, GoodType type) {
    std::string key;
    WriteKey(key, goodKey, type);
    return key;
}

// For owner key "Shop" and kind Gold this writes "Good_Shop_Gold". Saved amounts are found by this
// text, so changing the format would lose them.
void GoodInfo::WriteKey(std::string& out, std::string_view goodKey, GoodType type) {
    out.assign("Good_").append(goodKey).append("_");
    // The view avoids building a temporary string; a kind without a listed name falls back to
    // Name.
    if (const std::string_view name = Loomkit::EnumText::NameView(type); !name.empty()) {
        out.append(name);
    } else {
        out.append(Loomkit::EnumText::Name(type));
    }
}

GoodInfo* GoodInfo::Create(const std::string& key, GoodType type, double defaultCount) {
    return Create(key, type, defaultCount, nullptr);
}

GoodInfo* GoodInfo::Create(const std::string& key, GoodType type, double defaultCount,
                           Loomkit::DataNode* parentNode) {
    const std::string saveKey = KeyOf(key, type);
    auto* info = Loomkit::DataNodeVariable::Create<GoodInfo>(saveKey, parentNode);
    info->m_GoodKey = key;
    info->m_GoodType = type;
    info->m_CountInfo = LoomkitRuntime::BindableDoubleSave::Create(saveKey, defaultCount);
    info->m_Events = Loomkit::LoomkitEntry::GetModule<Loomkit::IEventManager>();
    return info;
}

void GoodInfo::AddCount(double count, const std::string& changeType) {
    m_CountInfo->Value(Count() + count);
    // The event carries the change, not the total: going from 100 to 70 sends -30. SetCount sends
    // the new total instead, and the change type "Set" tells the two apart.
    FireChange(count, changeType);
}

void GoodInfo::SetCount(double count) {
    m_CountInfo->Value(count);
    FireChange(count, "Set");
}

void GoodInfo::FireChange(double count, const std::string& changeType) {
    m_Events->Fire(this,
                   ShowGoodsChangeEventArgs::Create(m_GoodKey, count, m_GoodType, changeType));
}

std::string GoodInfo::CountText() const {
    // Rounding down keeps the display from promising more than is there: 99.9 shows as 99.
    return Loomkit::BigNumber(std::floor(Count())).ToString();
}

std::string GoodInfo::ToDataString() const {
    return Loomkit::Utility::Text::Format("{0}_{1}", Loomkit::EnumText::Name(m_GoodType), Count());
}

void GoodInfo::Clear() {
    // The saved value belongs to this object and returns to the pool with it. The null check
    // covers a record that never received one.
    if (m_CountInfo) Loomkit::ReferencePool::Release(m_CountInfo);
    m_CountInfo = nullptr;
    m_GoodType = GoodType::None;
    m_GoodKey.clear();
    m_Events = nullptr;
    Loomkit::DataNodeVariable::Clear();
}
