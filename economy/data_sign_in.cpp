/*
 * Tracks one sign-in per UTC day with two saved values: the time of the last sign-in and a count
 * within the current cycle. The state is worked out from the time on each call, and the day to
 * show is derived from state and count together. Load must run before the other calls, as they
 * read the saved values directly.
 */
#include "economy/data_sign_in.h"

#include "economy/config/sign_in_config_info.h"
#include "economy/saved_node.h"
#include "framework/core/base/loomkit_log.h"
#include "framework/core/table/i_data_table_manager.h"
#include "framework/core/utility/utc_ticks.h"

void DataSignIn::Init() { Loomkit::LoomkitLog::Info("Init DataSignIn"); }

void DataSignIn::Load() {
    Loomkit::LoomkitLog::Info("Load DataSignIn");
    lastSigninTimeInfo = SavedNode::GetOrCreate<LoomkitRuntime::BindableLongSave>(
        "lastSigininTime", "lastSigininTime", std::int64_t{0});
    signinCountInfo =
        SavedNode::GetOrCreate<LoomkitRuntime::BindableIntSave>("SiginDayInfo", "SiginDayInfo", 0);
    IsLoaded(true);
}

DataSignIn::SiginState DataSignIn::GetSiginState() const {
    // Compares day numbers, not elapsed hours: a sign-in at 23:59 UTC no longer counts as today at
    // 00:01.
    const bool today = Loomkit::UtcTicks::DayNumber(lastSigninTimeInfo->Value()) ==
                       Loomkit::UtcTicks::DayNumber(Loomkit::UtcTicks::Now());
    return today ? SiginState::SignIned : SiginState::Init;
}

int DataSignIn::CurrentSiginDay() const {
    const int count = signinCountInfo->Value();
    if (GetSiginState() == SiginState::Init) return count + 1;
    // A count of 0 after signing in means the cycle has just wrapped. With 7 rows, signing in at
    // count 6 stores 0, and this shows day 7.
    return count == 0 ? SigninDayCount() : count;
}

void DataSignIn::Siginin() {
    if (GetSiginState() == SiginState::SignIned)
        Loomkit::LoomkitLog::Warning("已经签到过不能在签到");
    lastSigninTimeInfo->Value(Loomkit::UtcTicks::Now());
    const int next = signinCountInfo->Value() + 1;
    signinCountInfo->Value(next >= SigninDayCount() ? 0 : next);
}

// Makes today count as not signed in but leaves the count, so the day shown moves on to count + 1.
void DataSignIn::ClearSignin() { lastSigninTimeInfo->Value(0); }

int DataSignIn::SigninDayCount() {
    const auto* table = Loomkit::LoomkitEntry::GetModule<Loomkit::IDataTableManager>()
                            ->GetDataTable<SignInConfigInfo>();
    return table ? table->Count() : 0;
}
