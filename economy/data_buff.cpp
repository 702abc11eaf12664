/*
 * Keeps timed buffs as saved end times in the data node tree. Load registers three buffs through
 * AddBuffInfo, which sets up the node, the end time and the ratio function of each. From then on
 * AddBuffTime moves the end forward and CheckActive compares it with the clock, so nothing has to
 * count down. Asking about an unregistered buff logs an error and gives false or zero.
 */
#include "economy/data_buff.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/core/base/loomkit_entry.h"
#include "framework/core/base/loomkit_log.h"
#include "framework/core/data/i_data_node_manager.h"
#include "framework/core/fsm/var_string.h"
#include "framework/core/utility/enum_text.h"
#include "framework/core/utility/utc_ticks.h"
#include "framework/core/utility/utility_text.h"

namespace GameBuff {

namespace {

// Adds without wrapping: an end time edited far into the future stays the far future.
std::int64_t SaturatingAdd(std::int64_t a, double b) {
    // NaN would slip past both range tests below and reach the cast, where the result is
    // undefined.
    if (std::isnan(b)) return a;
    const long double sum = static_cast<long double>(a) + b;
    // Casting a sum outside the 64-bit range is undefined, so the limits are tested first. Where
    // long double is no wider than double, the maximum rounds up to 2^63, which is why equality
    // must count as too large.
    if (sum >= static_cast<long double>(std::numeric_limits<std::int64_t>::max()))
        return std::numeric_limits<std::int64_t>::max();
    if (sum <= static_cast<long double>(std::numeric_limits<std::int64_t>::min()))
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(sum);
}

}  // namespace

void DataBuff::Init() {
    Loomkit::LoomkitLog::Info("Init DataBuff");
    // These are emptied together because AddBuffInfo goes by the name list alone; a name left
    // there would keep its buff out of the cleared maps.
    m_BuffList.clear();
    m_BuffRatioDict.clear();
    m_BuffEndTimeDict.clear();
}

void DataBuff::Load() {
    Loomkit::LoomkitLog::Info("Load DataBuff");
    IsLoaded(true);
    AddBuffInfo(BuffType::NoAD, [this] { return GetBuffRatioValue(BuffType::NoAD); });
    AddBuffInfo(BuffType::Speed, [] { return 0.5f; });
    AddBuffInfo(BuffType::Auto, [] { return 0.5f; });
}

void DataBuff::AddBuffInfo(BuffType buffType, RatioFunction ratioFunction) {
    const std::string name = Loomkit::EnumText::Name(buffType);
    // A second registration is ignored along with its ratio function, so the first one stays in
    // force.
    if (std::find(m_BuffList.begin(), m_BuffList.end(), name) != m_BuffList.end()) return;
    auto* nodes = Loomkit::LoomkitEntry::GetModule<Loomkit::IDataNodeManager>();
    Loomkit::DataNode* buffNode =
        nodes->GetOrAddNode(Loomkit::Utility::Text::Format(BuffStr, name));
    buffNode->SetData(Loomkit::VarString::Create(name));
    Loomkit::DataNode* endNode = buffNode->GetOrAddChild(BuffEndTimeStr);
    // The full node name serves as the key, and the starting value 0 lies far in the past, so a
    // buff that was never bought is inactive.
    auto* endTime = LoomkitRuntime::BindableLongSave::Create(endNode->FullName(), 0);
    endNode->SetData(endTime);
    m_BuffList.push_back(name);
    m_BuffRatioDict[buffType] = std::move(ratioFunction);
    // The map and the node refer to the same object, so a new end time is seen through both.
    m_BuffEndTimeDict[buffType] = endTime;
}

bool DataBuff::IsRegistered(BuffType buffType) const {
    return m_BuffEndTimeDict.count(buffType) != 0;
}

bool DataBuff::CheckActive(BuffType buffType) const {
    if (!IsRegistered(buffType)) {
        Loomkit::LoomkitLog::Error("CheckActive not find buffType:{0}",
                                   Loomkit::EnumText::Name(buffType));
        return false;
    }
    // The comparison is strict: at the end tick itself the buff is already over.
    return Loomkit::UtcTicks::Now() < m_BuffEndTimeDict.at(buffType)->Value();
}

float DataBuff::GetBuffRatio(BuffType buffType) const {
    const auto ratio = m_BuffRatioDict.find(buffType);
    // An empty function would throw when called, so it is treated like a missing one.
    if (ratio == m_BuffRatioDict.end() || !ratio->second) {
        Loomkit::LoomkitLog::Error("not find buffName:" + Loomkit::EnumText::Name(buffType));
        return 0;
    }
    return ratio->second();
}

std::int64_t DataBuff::GetEndTime(BuffType buffType) const {
    if (!IsRegistered(buffType)) {
        Loomkit::LoomkitLog::Error("not find buffType:{0}", Loomkit::EnumText::Name(buffType));
        return 0;
    }
    return m_BuffEndTimeDict.at(buffType)->Value();
}

void DataBuff::AddBuffTime(BuffType buffType, double seconds) {
    if (!IsRegistered(buffType)) {
        Loomkit::LoomkitLog::Error("AddBuffTime not find buffType:{0}",
                                   Loomkit::EnumText::Name(buffType));
        return;
    }
    LoomkitRuntime::BindableLongSave* endTime = m_BuffEndTimeDict.at(buffType);
    // With 30 seconds left, adding 60 ends the buff 90 seconds from now. If it ran out an hour
    // ago, it ends 60 seconds from now, since the past hour is not made up.
    const std::int64_t from = std::max(Loomkit::UtcTicks::Now(), endTime->Value());
    endTime->Value(
        SaturatingAdd(from, seconds * static_cast<double>(Loomkit::UtcTicks::TicksPerSecond)));
}

float DataBuff::GetBuffRatioValue(BuffType buffType) const {
    if (buffType == BuffType::Speed || buffType == BuffType::Auto) return 0.5f;
    Loomkit::LoomkitLog::Error("not find buffName:{0}", Loomkit::EnumText::Name(buffType));
    return 0;
}

}  // namespace GameBuff
