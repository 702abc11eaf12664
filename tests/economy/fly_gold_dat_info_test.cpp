/*
 * Checks that a reward announces a state change through the event queue, and only if the new state
 * differs from the current one.
 */
#include "economy/fly_gold_dat_info.h"

#include <gtest/gtest.h>

#include <vector>

#include "economy/show_fly_gold_state_change_event.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/events/i_event_manager.h"
#include "framework/core/pool/reference_pool.h"

namespace {

TEST(FlyGoldDatInfoTest, OnlyRealChangesAreAnnouncedAndTheyAreQueued) {
    auto* events = Loomkit::LoomkitEntry::GetModule<Loomkit::IEventManager>();
    std::vector<FlyState> seen;
    int token = 0;
    const auto handler =
        Loomkit::GameEventHandler::Bind(&token, [&](void*, Loomkit::GameEventArgs& e) {
            // The event leads to the reward itself, so this reads the state at delivery time, not
            // at the time of the change.
            seen.push_back(static_cast<ShowFlyGoldStateChangeEvent&>(e).Data()->State());
        });
    events->Subscribe(ShowFlyGoldStateChangeEvent::EventId(), handler);

    FlyGoldDatInfo* info = FlyGoldDatInfo::Create(7, 3.0f);
    EXPECT_EQ(info->State(), FlyState::Flying);
    // The reward is already Flying, so this call must queue nothing; the final list holds a single
    // Show.
    info->State(FlyState::Flying);
    info->State(FlyState::Show);
    EXPECT_TRUE(seen.empty());
    Loomkit::LoomkitEntry::Update(0, 0);
    EXPECT_EQ(seen, std::vector<FlyState>{FlyState::Show});

    // The handler refers to the local list, so it is unsubscribed before the function returns.
    events->Unsubscribe(ShowFlyGoldStateChangeEvent::EventId(), handler);
    Loomkit::ReferencePool::Release(info);
    Loomkit::LoomkitEntry::Shutdown();
}

}  // namespace
