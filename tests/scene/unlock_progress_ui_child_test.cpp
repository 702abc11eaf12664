/*
 * Starts the salon game from saves prepared at a chosen guide row and checks that walking the
 * player onto an unlock ring buys what the ring offers. The options carry a hook that writes
 * generated keys into PlayerPrefs; the harness then runs to battle, the player is driven to a
 * spot, and the world record is polled until the result shows. The lookups go through the global
 * Lauch, so the tests use them only after RunToBattle has succeeded.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "app/lauch.h"
#include "economy/good_info.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/json/json_value.h"
#include "engine/prefs/player_prefs.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/saved/bindable_bool_save.h"
#include "framework/runtime/saved/bindable_int_save.h"
#include "scene/cashier_desk_entity_child.h"
#include "scene/cut_hair_entity_child.h"
#include "scene/door_entity_child.h"
#include "scene/wash_hair_entity_child.h"
#include "scene/world_entity.h"
#include "support/salon_harness.h"
#include "world/data_world.h"
#include "world/level_info.h"
#include "world/world_info.h"

namespace {

// The keys scripts/make_save.py writes for a save standing at a guide row.
std::string PreparedKeys(const std::string& arguments) {
    const std::string command =
        "python3 '" + std::string(SALON_SOURCE_DIR) + "/scripts/make_save.py' " + arguments;
    // pclose runs on each way out of the function. If popen fails the pointer is null: the deleter
    // is then not called, the loop is skipped and the result is an empty string.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string text;
    std::array<char, 4096> chunk{};
    // fgets takes at most 4095 characters at a time, so a longer line arrives in pieces that the
    // appending joins up again.
    while (pipe != nullptr && fgets(chunk.data(), chunk.size(), pipe.get()) != nullptr)
        text += chunk.data();
    return text;
}

// Each entry must hold both a type and a value, as both are dereferenced directly. A type other
// than int or float is stored as a string.
void WriteKeys(const std::string& json) {
    const engine::JsonValue keys = engine::JsonValue::Parse(json, "make_save.py");
    for (const auto& [key, entry] : keys.Members()) {
        const std::string& type = entry.Find("type")->AsString();
        const engine::JsonValue& value = *entry.Find("value");
        if (type == "int")
            engine::PlayerPrefs::SetInt(key, static_cast<int>(value.AsInteger()));
        else if (type == "float")
            engine::PlayerPrefs::SetFloat(key, static_cast<float>(value.AsNumber()));
        else
            engine::PlayerPrefs::SetString(key, value.AsString());
    }
}

testsupport::SalonHarness::Options AtRow(int row, int gold, bool startMoneyTaken) {
    testsupport::SalonHarness::Options options;
    // The script runs here, while the options are being built. The hook captures its text by
    // value, so it stays valid after this function has returned.
    const std::string keys =
        PreparedKeys("--world 1 --row " + std::to_string(row) + " --gold " + std::to_string(gold));
    options.prepareSave = [keys, startMoneyTaken] {
        WriteKeys(keys);
        // Written after the generated keys, so that the argument decides the flag even if the
        // script wrote the same key.
        engine::PlayerPrefs::SetInt("<Root>.World1.InitialCapital", startMoneyTaken ? 1 : 0);
    };
    return options;
}

WorldEntity* ShownWorld() { return Lauch::Entity->GetEntity<WorldEntity>(); }
WorldInfo& WorldRecord() { return *Lauch::World->WorldInfo(); }
double Gold() { return WorldRecord().GoldData()->Count(); }

// The ring must already be showing, so a station that is not yet on offer fails at once instead of
// being walked to. The result is true only if the player arrives and the station then reports
// itself unlocked in time.
template <class TStation>
bool BuyByStandingOn(testsupport::SalonHarness& salon, TStation* station) {
    if (station == nullptr || !station->Bind()->UnlockUIBind->UI->ActiveSelf()) return false;
    const engine::Vector3 ring = station->UnlockPoint()->Position();
    if (!salon.DrivePlayerTo(ring, 30.0, 1.0f)) return false;
    return salon.RunUntil([station] { return station->Unlocked(); }, 10.0);
}

TEST(UnlockProgressUIChildGuideTest, FromTheDoorStepThePlayerTakesTheStartingMoneyAndOpensTheDoor) {
    testsupport::SalonHarness salon(AtRow(2, 0, false));
    ASSERT_TRUE(salon.RunToBattle());
    DoorEntityChild* door = ShownWorld()->GetEntityChild<DoorEntityChild>();
    ASSERT_NE(door, nullptr);
    ASSERT_NE(ShownWorld()->InitMoneyChild, nullptr);
    EXPECT_TRUE(door->Bind()->UnlockUIBind->UI->ActiveSelf());

    ASSERT_TRUE(salon.DrivePlayerTo(ShownWorld()->Bind()->InitMoney->GetTransform()->Position(),
                                    30.0, 1.0f));
    ASSERT_TRUE(salon.RunUntil([] { return WorldRecord().IsGetInitialCapital().Value(); }, 20.0));
    // The extra frames let credits still under way arrive before the exact sum is compared.
    salon.Step(60);
    EXPECT_DOUBLE_EQ(Gold(), 400.0);
    // The door's ring is already showing while the money is collected, so this makes sure that
    // none of the 400 has gone into it yet.
    EXPECT_DOUBLE_EQ(door->Data->UnlockInfo()->GetGold().Value(), 0.0);

    ASSERT_TRUE(BuyByStandingOn(salon, door));
    EXPECT_TRUE(door->Bind()->Unlock->ActiveSelf());
    EXPECT_FALSE(door->Bind()->UnlockUIBind->UI->ActiveSelf());
    // The door takes 20: 400 - 20 = 380.
    EXPECT_DOUBLE_EQ(Gold(), 380.0);
}

TEST(UnlockProgressUIChildGuideTest, WashingCuttingAndTheDeskBoughtInTurnBringWorldLevelTwo) {
    struct Step {
        int row;
        const char* bought;
    };
    for (const Step& step : {Step{3, "washing 1"}, Step{4, "cutting 1"}, Step{5, "the desk"}}) {
        // Each step has its own harness and its own save with 1000 gold. It is destroyed at the
        // end of the pass, so no step builds on the purchase before it.
        testsupport::SalonHarness salon(AtRow(step.row, 1000, true));
        ASSERT_TRUE(salon.RunToBattle());
        bool bought = false;
        if (step.row == 3)
            bought = BuyByStandingOn(salon, ShownWorld()->GetStationByID<WashHairEntityChild>(1));
        if (step.row == 4)
            bought = BuyByStandingOn(salon, ShownWorld()->GetStationByID<CutHairEntityChild>(1));
        if (step.row == 5)
            bought = BuyByStandingOn(salon, ShownWorld()->GetEntityChild<CashierDeskEntityChild>());
        EXPECT_TRUE(bought) << step.bought;
        // Buying the washing or the cutting station leaves the world at level 1; only the desk at
        // row 5 raises it to 2.
        EXPECT_EQ(WorldRecord().LevelInfo()->Level().Value(), step.row == 5 ? 2 : 1) << step.bought;
    }
}

}  // namespace
