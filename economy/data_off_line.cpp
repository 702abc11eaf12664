/*
 * Measures how long the game was closed and keeps the saved last-seen time current. Load binds the
 * saved value and takes the offline span once; after that OnUpdate overwrites the stored time on
 * each frame the start test allows. The span has to be read before the first refresh, or it would
 * come out close to zero.
 */
#include "economy/data_off_line.h"

#include <limits>

#include "economy/saved_node.h"
#include "framework/core/base/loomkit_log.h"
#include "framework/core/utility/utc_ticks.h"

DataOffLine::DataOffLine() : m_IsStartTime([] { return false; }) {}

void DataOffLine::Init() {
    Loomkit::LoomkitLog::Info("Init DataOffLine");
    isStartRefreshLoginTime = false;
}

void DataOffLine::Load() {
    Loomkit::LoomkitLog::Info("Load DataOffLine");
    IsLoaded(true);
    m_OfflineTime = SavedNode::GetOrCreate<LoomkitRuntime::BindableLongSave>(OffLineKey, OffLineKey,
                                                                             std::int64_t{0});
    m_OfflineSec = GetOfflineSec();
    isStartRefreshLoginTime = true;
    // Replaces whatever test was set earlier, so a caller of AddStartAction has to set its own
    // after Load.
    m_IsStartTime = [] { return true; };
}

void DataOffLine::OnUpdate(float, float) {
    if (isStartRefreshLoginTime && m_IsStartTime && m_IsStartTime()) RefreshLastLoginTime();
}

std::int64_t DataOffLine::GetOfflineSec() const {
    const std::int64_t stored = m_OfflineTime ? m_OfflineTime->Value() : 0;
    if (stored == 0) return 0;
    std::int64_t span = 0;
    // An edited store can hold a time so far off that the span does not fit.
    if (__builtin_sub_overflow(Loomkit::UtcTicks::Now(), stored, &span))
        return std::numeric_limits<std::int64_t>::min();
    // Integer division drops the part second: 2.5 seconds gives 2. A stored time ahead of the
    // clock gives a negative result.
    return span / Loomkit::UtcTicks::TicksPerSecond;
}

void DataOffLine::RefreshLastLoginTime() {
    if (m_OfflineTime) m_OfflineTime->Value(Loomkit::UtcTicks::Now());
}
