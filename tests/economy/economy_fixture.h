/*
 * Gives the economy tests a common base: an emptied store, a clock driven by a member, access to
 * the node and event modules, and recorded events. A test moves time with Advance, makes changes,
 * calls Step to deliver what was queued and then reads the copies gathered by Record. A derived
 * fixture with its own SetUp has to call this one before it uses any of that.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/prefs/player_prefs.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/data/i_data_node_manager.h"
#include "framework/core/events/event_handler.h"
#include "framework/core/events/i_event_manager.h"
#include "framework/core/utility/utc_ticks.h"
#include "framework/support/log_capture.h"
#include "support/global_state.h"

namespace economytest {

// 2026-12-30 10:00 UTC.
constexpr std::int64_t kMorning =
    Loomkit::UtcTicks::UnixEpochTicks + 1798624800LL * Loomkit::UtcTicks::TicksPerSecond;

// An empty store, a fresh framework, a UTC clock that only moves when told, and the log.
class EconomyTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::DeleteAll();
        SetNow(kMorning);
    }
    void TearDown() override { testsupport::GlobalState::Reset(); }

    void SetNow(std::int64_t ticks) {
        m_Now = ticks;
        // The clock captures this and reads m_Now at each call, so it is valid only while the
        // fixture lives.
        Loomkit::UtcTicks::SetClock([this] { return m_Now; });
    }
    void Advance(double seconds) { SetNow(m_Now + Loomkit::UtcTicks::FromSeconds(seconds)); }
    std::int64_t Now() const { return m_Now; }

    static Loomkit::IDataNodeManager& Nodes() {
        return *Loomkit::LoomkitEntry::GetModule<Loomkit::IDataNodeManager>();
    }
    static Loomkit::IEventManager& Events() {
        return *Loomkit::LoomkitEntry::GetModule<Loomkit::IEventManager>();
    }
    // Delivers the queued events.
    static void Step() { Loomkit::LoomkitEntry::Update(0, 0); }

    // Keeps every delivered event of class T (copied) until the test ends.
    template <class T>
    std::vector<T>& Record() {
        // The list sits on the heap, so the returned reference stays good when m_Recorded grows. A
        // shared_ptr<void> made from a typed one still destroys the right vector type, which lets
        // lists of different events share one container.
        auto seen = std::make_shared<std::vector<T>>();
        m_Recorded.push_back(seen);
        std::vector<T>* list = seen.get();
        Events().Subscribe(T::EventId(), Loomkit::GameEventHandler::Bind(
                                             list, [list](void*, Loomkit::GameEventArgs& e) {
                                                 // The cast relies on T::EventId() being used by
                                                 // events of class T alone.
                                                 list->push_back(static_cast<T&>(e));
                                             }));
        return *list;
    }

    testsupport::LogCapture log;

private:
    std::int64_t m_Now = 0;
    std::vector<std::shared_ptr<void>> m_Recorded;
};

}  // namespace economytest
