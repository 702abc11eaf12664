#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay/bot_report.h"
#include "app/autoplay/bot_sight.h"
#include "scene/money_kuang_child.h"
#include "support/prepared_save.h"
#include "support/salon_harness.h"

namespace {

// With the guide at the cashier desk's unlock step the desk's spot (50) is the only one shown;
// the money lying in a station's pile is the player's as much as the purse.
TEST(BotReport, MoneyLyingInPilesCountsAsThePlayersForWhatIsAffordable) {
    struct Case {
        int purse;
        double piled;
        bool affordable;
    };
    const Case cases[] = {
        {0, 0, false}, {0, 60, true}, {50, 0, true}, {30, 10, false}, {30, 20, true},
    };
    for (const Case& c : cases) {
        const std::string what =
            "purse " + std::to_string(c.purse) + ", piled " + std::to_string(c.piled);
        testsupport::SalonHarness::Options options;
        options.prepareSave = testsupport::PreparedSave(
            "--world 1 --row 5 --take-start-money --gold " + std::to_string(c.purse));
        testsupport::SalonHarness salon(options);
        ASSERT_TRUE(salon.RunToBattle()) << what;
        const std::vector<MoneyKuangChild*> piles = BotSight{}.InWorld<MoneyKuangChild>();
        ASSERT_FALSE(piles.empty()) << what;
        if (c.piled > 0) piles.front()->ShowMoneyInfo(c.piled);
        salon.Step(10);
        EXPECT_EQ(BotReport::SomethingAffordable(BotSight{}), c.affordable) << what;
    }
}

}  // namespace
