/*
 * Checks when the salon's areas may be unlocked as the world level rises. The tests set the level
 * directly through the world's LevelInfo, then read the level lock, its text and ShowCanUnlock
 * from the area entities. One test also fires the event that follows the closing of the level-up
 * panel and sees which areas react.
 */
#include <gtest/gtest.h>

#include "app/lauch.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/events/i_event_manager.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/saved/bindable_int_save.h"
#include "scene/area_entity_child.h"
#include "scene/world_entity.h"
#include "support/salon_harness.h"
#include "world/data_world.h"
#include "world/level_info.h"
#include "world/recover_show_game_event.h"
#include "world/world_info.h"

namespace {

// Every test starts from a freshly run salon, so level changes don't carry over from one test to
// the next.
class AreaEntityChildTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(salon.RunToBattle()); }
    static AreaEntityChild* Area(int id) {
        return Lauch::Entity->GetEntity<WorldEntity>()->GetStationByID<AreaEntityChild>(id);
    }
    static LevelInfo& WorldLevel() { return *Lauch::World->WorldInfo()->LevelInfo(); }
    static bool LevelLockShown(const AreaEntityChild* area) {
        return area->Bind()->LevelLock->ActiveSelf();
    }

    testsupport::SalonHarness salon;
};

TEST_F(AreaEntityChildTest, BelowItsUnlockLevelAnAreaShowsItsLevelLockAndMayNotBeUnlocked) {
    ASSERT_EQ(WorldLevel().Level().Value(), 1);
    AreaEntityChild* area = Area(1);
    ASSERT_NE(area, nullptr);
    // The levels tried below are chosen around this 3: at 2 the area must still be locked, at 3 it
    // must open, so the limit itself counts as reached.
    EXPECT_EQ(area->UnlockLevel(), 3);
    EXPECT_TRUE(LevelLockShown(area));
    EXPECT_FALSE(area->ShowCanUnlock());
    EXPECT_EQ(area->Bind()->LevelLockText->GetComponentInChildren<engine::Text>(true)->GetText(),
              "Unlocks at level 3");

    // No frame runs between setting the level and the checks, so the area has to react to the
    // change itself.
    WorldLevel().Level().Value(2);
    EXPECT_TRUE(LevelLockShown(area));
    EXPECT_FALSE(area->ShowCanUnlock());

    WorldLevel().Level().Value(3);
    EXPECT_FALSE(LevelLockShown(area));
    EXPECT_TRUE(area->ShowCanUnlock());
    // Area 2 waits for level 4.
    EXPECT_TRUE(LevelLockShown(Area(2)));
}

TEST_F(AreaEntityChildTest, TheLevelUpPanelClosingMarksOnlyAnUnlockableLockedArea) {
    AreaEntityChild* first = Area(1);
    AreaEntityChild* second = Area(2);
    // Level 3 is enough for area 1 but not for area 2, which needs 4, so one event tests both
    // outcomes.
    WorldLevel().Level().Value(3);
    auto* events = Loomkit::LoomkitEntry::GetModule<Loomkit::IEventManager>();
    events->Fire(nullptr, RecoverShowGameEvent::Create());
    salon.Step();
    EXPECT_TRUE(first->isCloseUI);
    EXPECT_FALSE(second->isCloseUI);
}

}  // namespace
