/*
 * Counts uses per UTC day in three saved values derived from one save key. Create takes a pooled
 * object, binds the values and runs CheckData at once, so a count left from an earlier day is
 * already cleared when the caller gets it. An object held past midnight needs CheckData again
 * before its count is read or raised.
 */
#include "economy/day_reset_data.h"

#include "framework/core/base/type.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/core/utility/utc_ticks.h"
#include "framework/core/utility/utility_text.h"
#include "framework/core/utility/utility_time.h"

DayResetData* DayResetData::Create(const std::string& saveKey, int maxCount) {
    auto* data = Loomkit::ReferencePool::Acquire<DayResetData>();
    data->m_saveKey = saveKey;
    data->m_MaxCount = maxCount;
    data->m_CurrentCount = LoomkitRuntime::BindableIntSave::Create(saveKey + "Count", 0);
    data->m_LastTime = LoomkitRuntime::BindableLongSave::Create(saveKey + "LastTime", 0);
    data->m_LastRecrdTime = LoomkitRuntime::BindableLongSave::Create(saveKey + "LastRecrdTime ", 0);
    data->CheckData();
    return data;
}

void DayResetData::CheckData() {
    if (!Loomkit::Utility::Time::IsNeedReset(m_LastTime->Value())) return;
    m_CurrentCount->Value(0);
    // Stamps the reset itself, so further checks on the same day leave the count alone.
    m_LastTime->Value(Loomkit::UtcTicks::Now());
}

void DayResetData::AddUseCount() {
    // Neither the limit nor the day is tested here, so call CheckData and CanUse first. Otherwise
    // 3 uses from yesterday become 4 today, and the new stamp stops the next check from resetting
    // them.
    m_CurrentCount->Value(CurrentCount() + 1);
    const std::int64_t now = Loomkit::UtcTicks::Now();
    m_LastTime->Value(now);
    // Changes on a use only, whereas m_LastTime also moves on a reset.
    m_LastRecrdTime->Value(now);
}

const Loomkit::Type& DayResetData::Type() const { return Loomkit::Type::Of<DayResetData>(); }

std::string DayResetData::ToString() const {
    return Loomkit::Utility::Text::Format("{0}/{1}", CurrentCount(), m_MaxCount);
}

void DayResetData::Clear() {
    for (Loomkit::IReference* value : {static_cast<Loomkit::IReference*>(m_CurrentCount),
                                       static_cast<Loomkit::IReference*>(m_LastTime),
                                       static_cast<Loomkit::IReference*>(m_LastRecrdTime)}) {
        // The saved values are pooled objects owned by this one, so they go back to the pool
        // before the pointers are dropped.
        if (value) Loomkit::ReferencePool::Release(value);
    }
    m_CurrentCount = nullptr;
    m_LastTime = nullptr;
    m_LastRecrdTime = nullptr;
    m_saveKey.clear();
    m_MaxCount = 0;
}
