/*
 * Loads the shipped sign-in and spin tables from JSON and checks the two data classes that use
 * them. The fixture fills the table manager during set-up, so a test builds a data object, calls
 * Init and then Load, and starts asking it questions. The sign-in tests move the fixture's clock
 * to pass from day to day, while the spin test seeds the random generator. Results are compared
 * both through the object and through the keys it leaves in PlayerPrefs.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "economy/config/sign_in_config_info.h"
#include "economy/config/spin_config_info.h"
#include "economy/data_sign_in.h"
#include "economy/data_spin.h"
#include "economy/economy_fixture.h"
#include "economy/economy_types.h"
#include "engine/core/random.h"
#include "framework/core/table/i_data_table_manager.h"
#include "framework/runtime/data/data_table_asset.h"
#include "framework/runtime/data/data_table_loader.h"

namespace {

using economytest::EconomyTest;
using Loomkit::UtcTicks;

class SignInSpinTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        EconomyTypes::Register();
        for (const char* file : {"SignInConfig", "SpinConfig"}) {
            // The asset lives for one pass of the loop, so the address given to the loader is
            // valid only until that pass ends.
            const auto asset = LoomkitRuntime::DataTableAsset::ReadFile(
                std::string(SALON_ASSETS_DIR) + "/Config/" + file + ".json");
            LoomkitRuntime::DataTableLoader::LoadDataTable(Tables(), &asset);
        }
    }
    static Loomkit::IDataTableManager& Tables() {
        return *Loomkit::LoomkitEntry::GetModule<Loomkit::IDataTableManager>();
    }
};

TEST_F(SignInSpinTest, TheTablesLoadAsTheGameShipsThem) {
    const auto* signIn = Tables().GetDataTable<SignInConfigInfo>();
    ASSERT_NE(signIn, nullptr);
    EXPECT_EQ(signIn->Count(), 7);
    EXPECT_EQ(signIn->GetDataRow(7)->RewardID, 17);
    const auto* spin = Tables().GetDataTable<SpinConfigInfo>();
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->Count(), 8);
    EXPECT_EQ(spin->GetDataRow(8)->RewardEnum, GoodType::Gold);
    EXPECT_DOUBLE_EQ(spin->GetDataRow(8)->RewardValue, 1000);
    EXPECT_FLOAT_EQ(spin->GetDataRow(8)->Angle, 315);
}

TEST_F(SignInSpinTest, SignInsCycleThroughTheTableAndTheLastDayShowsUntilTomorrow) {
    DataSignIn signIn;
    signIn.Init();
    signIn.Load();
    struct Day {
        int dayBefore;  // CurrentSiginDay before signing in
        int countAfter;
        int dayAfter;
    };
    // The seventh row is the turning point: signing in on day 7 wraps the count to 0, yet the
    // shown day stays 7 for the rest of that day. The eighth row then starts again at day 1 with a
    // count of 1.
    const Day days[] = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4},
                        {5, 5, 5}, {6, 6, 6}, {7, 0, 7}, {1, 1, 1}};
    for (const Day& day : days) {
        EXPECT_EQ(signIn.GetSiginState(), DataSignIn::SiginState::Init);
        EXPECT_EQ(signIn.CurrentSiginDay(), day.dayBefore);
        signIn.Siginin();
        EXPECT_EQ(signIn.GetSiginState(), DataSignIn::SiginState::SignIned);
        EXPECT_EQ(signIn.SigninCount(), day.countAfter);
        // Twelve hours after signing in is still the same day; the second twelve bring the state
        // back to Init, which the next pass checks first.
        Advance(12 * 3600);
        EXPECT_EQ(signIn.CurrentSiginDay(), day.dayAfter) << "later the same day";
        Advance(12 * 3600);
    }
    // The eight sign-ins leave the count at 1, and the last one happened before the final two
    // half-day steps, so its saved time lies 86400 seconds' worth of ticks behind Now().
    EXPECT_EQ(engine::PlayerPrefs::GetInt("SiginDayInfo"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetString("lastSigininTime"),
              std::to_string(Now() - 24 * 3600 * UtcTicks::TicksPerSecond));
}

TEST_F(SignInSpinTest, SigningInTwiceADayWarnsButStillCounts) {
    DataSignIn signIn;
    signIn.Init();
    signIn.Load();
    signIn.Siginin();
    signIn.Siginin();
    // The second call on the same day logs the warning but still raises the count from 1 to 2.
    EXPECT_EQ(signIn.SigninCount(), 2);
    EXPECT_EQ(log.Lines().back(), "Warning: 已经签到过不能在签到");
    signIn.ClearSignin();
    EXPECT_EQ(signIn.GetSiginState(), DataSignIn::SiginState::Init);
}

TEST_F(SignInSpinTest, SpinRewardsComeFromTheWholeTableAndTheFirstSpinFlagIsKept) {
    DataSpin spin;
    spin.Init();
    spin.Load();
    EXPECT_TRUE(spin.IsFirstSpin());
    // A missing key reads as a first spin, and asking does not write it.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("spinIsFirst"));
    spin.IsFirstSpin(false);
    // The fallback of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("spinIsFirst", -1), 0);
    EXPECT_EQ(spin.GetSpinConfigInfo(3)->RewardValue, 150);
    EXPECT_EQ(spin.GetSpinConfigInfo(9), nullptr);
    // The fixed seed makes the 400 draws repeatable. The set drops repeats, so equality demands
    // that all eight IDs turn up and that no other does.
    engine::Random::InitState(1);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) seen.insert(spin.GetReward()->ID);
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
