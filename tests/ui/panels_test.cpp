/*
 * Plays the salon headlessly through a harness, opens its panels by name, presses their buttons
 * and checks both what they display and what they change in the world's records. A test gets a
 * salon already in battle, hands user data to a panel as a std::any, presses buttons by transform
 * path and then steps frames, because closings, ads and rewards finish over later frames. Two
 * event handlers on the fixture gather what the panels announce, so a test can tell a reward paid
 * once from one paid twice. Expected values such as 100 gold or "02:30" come from the game's
 * tables and from a clock that the tests set and advance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/lauch.h"
#include "economy/config/level_config_info.h"
#include "economy/data_buff.h"
#include "economy/data_system.h"
#include "economy/good_info.h"
#include "economy/grow_updata_with_good.h"
#include "economy/show_fly_good_effect_event_arg.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/utility/utc_ticks.h"
#include "framework/runtime/components/event_component.h"
#include "framework/runtime/data/data_table_component.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/saved/bindable_bool_save.h"
#include "framework/runtime/saved/bindable_float_save.h"
#include "framework/runtime/saved/bindable_long_save.h"
#include "framework/runtime/sound/sound_component.h"
#include "framework/runtime/ui/ui_component.h"
#include "framework/runtime/utility/coin_component.h"
#include "framework/support/log_capture.h"
#include "sdk/advertising/data_advertising.h"
#include "support/salon_harness.h"
#include "ui/confirm_message.h"
#include "ui/hire_off_card_bind.h"
#include "ui/hire_off_card_child.h"
#include "ui/ui_ad_reward.h"
#include "ui/ui_confirm_message.h"
#include "ui/ui_effect.h"
#include "ui/ui_hire.h"
#include "ui/ui_message.h"
#include "ui/ui_robot.h"
#include "ui/ui_setting.h"
#include "ui/ui_upgrade.h"
#include "ui/widgets/btn_take_text_component.h"
#include "ui/widgets/custom_label.h"
#include "ui/widgets/text_task_image_component.h"
#include "world/ad_reward_info_data.h"
#include "world/data_world.h"
#include "world/get_ad_reward_event_arg.h"
#include "world/hr_room_info.h"
#include "world/recover_show_game_event.h"
#include "world/world_info.h"

namespace {

using BtnState = BtnTakeTextComponent::BtnState;
using Loomkit::UtcTicks;

// The start time is 1,800,000,000 seconds after the Unix epoch, written in ticks of which
// 10,000,000 make a second. A fixed start keeps countdown labels the same on every run. The save
// file option belongs here because the settings test restarts the salon and expects its switches
// to be remembered.
testsupport::SalonHarness::Options FixedClock() {
    testsupport::SalonHarness::Options options;
    options.utcNow = UtcTicks::UnixEpochTicks + 1'800'000'000LL * 10'000'000LL;
    options.saveFile = true;
    return options;
}

// The log is declared before the salon, so it already listens while the harness is built and is
// destroyed after it. The counters start at zero for each test, since gtest builds a new fixture
// object per test.
class PanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so tests may use the Lauch
        // components without checking them. Subscribing has to wait until this call has brought
        // the event component up.
        ASSERT_TRUE(salon.RunToBattle()) << ::testing::PrintToString(log.Lines());
        Subscribe();
    }
    // Kept apart from SetUp because a restart of the salon needs the same subscriptions again.
    void Subscribe() {
        Lauch::Event->Subscribe(RecoverShowGameEvent::EventId(),
                                Loomkit::GameEventHandler::Bind<&PanelsTest::OnRecover>(this));
        Lauch::Event->Subscribe(GetAdRewardEventArg::EventId(),
                                Loomkit::GameEventHandler::Bind<&PanelsTest::OnAdReward>(this));
    }
    void TearDown() override {
        // TearDown also runs after a failed SetUp, when there may be no event component. The
        // handlers are bound to this fixture, so they have to be taken off before it is destroyed.
        if (Lauch::Event == nullptr) return;
        Lauch::Event->Unsubscribe(RecoverShowGameEvent::EventId(),
                                  Loomkit::GameEventHandler::Bind<&PanelsTest::OnRecover>(this));
        Lauch::Event->Unsubscribe(GetAdRewardEventArg::EventId(),
                                  Loomkit::GameEventHandler::Bind<&PanelsTest::OnAdReward>(this));
    }
    void OnRecover(void*, RecoverShowGameEvent&) { ++recovered; }
    // Values are kept in order rather than summed, so a reward announced twice shows as two
    // entries.
    void OnAdReward(void*, GetAdRewardEventArg& e) { adRewards.push_back(e.RewardValue); }

    // The path is relative to the given root, and the button is pressed directly, without a
    // pointer position. A failed ASSERT returns from this helper only: the calling test is marked
    // as failed but runs on.
    static void Click(engine::Transform* root, const char* path) {
        ASSERT_NE(root, nullptr);
        engine::Transform* found = root->Find(path);
        ASSERT_NE(found, nullptr) << path;
        auto* button = found->GetGameObject()->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->Press();
    }
    // Null counts as not shown. EXPECT_FALSE(Shown(x)) therefore also holds when x is missing,
    // which is why tests check that the panel itself exists first.
    static bool Shown(engine::GameObject* object) { return object && object->ActiveSelf(); }
    static bool Shown(LoomkitRuntime::BindMonBehaviour* b) {
        return b && Shown(b->GetGameObject());
    }
    static double Gold() { return Lauch::World->WorldInfo()->GoldData()->Count(); }
    static const LevelConfigInfo* LevelRow(int level) {
        return Lauch::DataTable->GetDataTableRow<LevelConfigInfo>(level);
    }
    // The std::any holds exactly a const LevelConfigInfo*, the type that std::any_cast has to name
    // to get it back. With a null row the any is still not empty: it holds a null pointer of that
    // type.
    static UIUpgrade* OpenUpgrade(const LevelConfigInfo* row) {
        return dynamic_cast<UIUpgrade*>(
            Lauch::UI->OpenUIFormByName("UIUpgrade", std::any(row), true));
    }
    // Runs the salon until a reward ad has loaded and gives false if the limit of 20 passes first.
    // Tests call it before pressing an ad button, and again after an ad was used up, since the
    // next one has to load.
    bool WaitAdReady() {
        return salon.RunUntil([] { return Lauch::Advertising->RewardADReady(); }, 20.0);
    }
    // Counts visible rows instead of using the list's size, because hidden rows stay in the list.
    static int ShownRows(const std::vector<UpgradeUnlockBind*>& rows) {
        int n = 0;
        for (auto* row : rows) n += Shown(row) ? 1 : 0;
        return n;
    }

    testsupport::LogCapture log;
    testsupport::SalonHarness salon{FixedClock()};
    int recovered = 0;
    std::vector<double> adRewards;
};

TEST_F(PanelsTest, TheLevelRewardIsTakenOnceOrTwiceByAdAndClosingLetsTheMarkersShowAgain) {
    // Later amounts are measured from this balance, so the test doesn't depend on what a new salon
    // starts with.
    const double start = Gold();
    UIUpgrade* panel = OpenUpgrade(LevelRow(1));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Bind()->lb_Level->text(), "2") << "row 1 opens on reaching level 2";
    // No frame runs between the two presses, so the second one reaches a panel that is still there
    // but already closing. Paying on both would leave start + 200.
    Click(panel->GetTransform(), "Panel/btn_free");
    Click(panel->GetTransform(), "Panel/btn_free");  // pressed again during the close
    salon.Step(30);
    EXPECT_DOUBLE_EQ(Gold(), start + 100) << "row 1 pays 100 gold, once";
    EXPECT_EQ(recovered, 1);
    EXPECT_EQ(Lauch::UI->GetUIForm<UIUpgrade>(), nullptr);

    // The ad button needs a loaded ad to show, so the wait comes before the panel is opened.
    ASSERT_TRUE(WaitAdReady());
    panel = OpenUpgrade(LevelRow(2));
    EXPECT_EQ(panel->Bind()->lb_Level->text(), "3") << "the next opening shows the next row";
    Click(panel->GetTransform(), "Panel/btn_ad");
    salon.Step(30);
    // The total is start + 100 + 400 = start + 500. The comparison allows only rounding error, so
    // gold from elsewhere during these frames would fail it too.
    EXPECT_DOUBLE_EQ(Gold(), start + 100 + 2 * 200) << "row 2's 200 gold, doubled, once";
    // One more than after the first panel: taking the reward by ad announces the closing once,
    // just as the free button does.
    EXPECT_EQ(recovered, 2);
}

TEST_F(PanelsTest, UnlockAndRewardRowsFollowTheRowAndAPanelWithoutARowOnlyCloses) {
    // Three ids give three entries in the list, the 0 included. Its row is hidden rather than left
    // out, so list positions still match positions in the config row.
    UIUpgrade* panel = OpenUpgrade(LevelRow(3));  // unlocks [5, 0, 6]
    ASSERT_EQ(panel->upgradeUnlockBindList.size(), 3u);
    EXPECT_TRUE(Shown(panel->upgradeUnlockBindList[0]));
    EXPECT_FALSE(Shown(panel->upgradeUnlockBindList[1])) << "id 0 hides its row";
    EXPECT_TRUE(Shown(panel->upgradeUnlockBindList[2]));
    EXPECT_EQ(panel->upgradeUnlockBindList[0]->lb_content->text(), "HR room");
    EXPECT_EQ(panel->upgradeRewardBindList.front()->lb_count->text(), "+400");
    const auto at = [&](std::size_t row) {
        return panel->upgradeUnlockBindList[row]
            ->GetGameObject()
            ->GetComponent<engine::RectTransform>()
            ->AnchoredPosition()
            .y;
    };
    // Row 2 lies a single step from row 0. Had the hidden row 1 kept its place, the difference
    // would be two steps.
    EXPECT_FLOAT_EQ(at(2) - at(0), UIUpgrade::UnlockRowStep.y) << "the hidden row takes no room";

    // Opened while the panel for row 3 is still up. Going from two visible rows to one shows that
    // rows of the earlier opening don't linger.
    panel = OpenUpgrade(LevelRow(4));  // unlocks [7]
    EXPECT_EQ(ShownRows(panel->upgradeUnlockBindList), 1);
    EXPECT_EQ(panel->upgradeUnlockBindList[0]->lb_content->text(), "New area");

    const double start = Gold();
    // A null row leaves nothing to pay, so both reward buttons give way to the no-reward label and
    // btnClose is the way out.
    panel = OpenUpgrade(nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(ShownRows(panel->upgradeUnlockBindList), 0);
    EXPECT_FALSE(Shown(panel->Bind()->btn_free));
    EXPECT_FALSE(Shown(panel->Bind()->btn_ad));
    EXPECT_TRUE(Shown(panel->Bind()->lb_NoReward));
    for (auto* row : panel->upgradeRewardBindList) EXPECT_FALSE(Shown(row));
    Click(panel->GetTransform(), "Panel/btnClose");
    salon.Step(30);
    // Exact equality suits this double, because closing without a reward must not touch the
    // balance at all.
    EXPECT_EQ(Gold(), start);
    // The panel was opened three times but closed by a button once. Opening it over itself has not
    // raised the event.
    EXPECT_EQ(recovered, 1);
}

TEST_F(PanelsTest, HireCardsShowCostCooldownAndMaximumAsTheirRecordsStand) {
    // References into the world's records: the test writes to them directly and expects the open
    // panel to follow.
    HRRoomInfo& hr = *Lauch::World->WorldInfo()->HRRoomInfo();
    GrowUpdataWithGood& hire = *hr.Level_HireInfo();
    ASSERT_TRUE(WaitAdReady());
    auto* panel = dynamic_cast<UIHire*>(Lauch::UI->OpenUIFormByName("UIHire"));
    ASSERT_NE(panel, nullptr);
    // The card is picked by its type, so the test doesn't rely on the order of the three cards.
    HireOffCardBind* card = nullptr;
    for (HireOffCardBind* c : panel->hireOffCardList)
        if (c->Type == HireOfficeType::Hire) card = c;
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(panel->hireOffCardList.size(), 3u);
    // Both lambdas read the label at the time of the call, so the same one serves before and after
    // a step.
    const auto levelText = [&] {
        return card->btn_Level->m_TextTaskImageComponent->lb_Text->text();
    };
    const auto adText = [&] { return card->btn_Ad->m_TextTaskImageComponent->lb_Text->text(); };

    // One set of records and the look expected from it. The two buttons are judged apart: the
    // level button by level and gold, the ad button by cooldown, ad and level.
    struct Case {
        const char* name;
        int level;
        double gold;
        double cooldownSeconds;  // from now; <= 0 none
        bool adReady;
        BtnState levelState, adState;
        std::string adLabel;
    };
    const int max = hire.MaxLevel();
    // At level 1 the next level costs 200, so 0 gold gives NoEnough. The ad button uses Max for
    // three reasons: a running cooldown, no loaded ad, or the top level. Only the cooldown changes
    // its label, 150 s reading as "02:30"; without an ad it is grey but still says "Free".
    const Case cases[] = {
        {"affordable", 0, 1e9, 0, true, BtnState::Init, BtnState::Init, "Free"},
        {"too poor", 1, 0, 0, true, BtnState::NoEnough, BtnState::Init, "Free"},
        {"cooling down", 1, 0, 150, true, BtnState::NoEnough, BtnState::Max, "02:30"},
        {"cooldown over", 1, 0, -1, true, BtnState::NoEnough, BtnState::Init, "Free"},
        {"no ad ready", 0, 1e9, 0, false, BtnState::Init, BtnState::Max, "Free"},
        {"max level", max, 1e9, 0, true, BtnState::Max, BtnState::Max, "Free"},
    };
    // The cases share one open panel and run in order, so each sets level, gold, cooldown and ad
    // anew rather than inherit them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hire.CurrentLevel().Value(c.level);
        Lauch::World->WorldInfo()->GoldData()->SetCount(c.gold);
        // The record holds the moment the cooldown ends, in ticks, with 0 for no cooldown at all.
        // The case with -1 stores a moment one second in the past: not zero, yet over, so it must
        // look like 0.
        hr.Hire_AdTimeInfo()->Value(
            c.cooldownSeconds == 0
                ? 0
                : UtcTicks::Now() +
                      static_cast<std::int64_t>(c.cooldownSeconds * UtcTicks::TicksPerSecond));
        if (c.adReady) {
            ASSERT_TRUE(WaitAdReady());
        } else {
            // Showing an ad uses up the loaded one. The case after this waits for a new ad before
            // it checks anything.
            Lauch::Advertising->ShowRewardAD(nullptr, false);  // the next one is still loading
        }
        salon.Step(2);
        EXPECT_EQ(card->btn_Level->m_BtnState, c.levelState);
        EXPECT_EQ(card->btn_Ad->m_BtnState, c.adState);
        EXPECT_EQ(adText(), c.adLabel);
        // The price is checked at level 1 and the closing text at the top level; for level 0 the
        // label is left unchecked.
        if (c.level == max) { EXPECT_EQ(levelText(), "Max level"); }
        if (c.level == 1) { EXPECT_EQ(levelText(), "200"); }
    }

    // A free level by ad, then the cooldown of 150 s counts down on the greyed button.
    hire.CurrentLevel().Value(0);
    hr.Hire_AdTimeInfo()->Value(0);
    ASSERT_TRUE(WaitAdReady());
    salon.Step();
    // The path starts at the card, not at the panel, so the press goes to the ad button of this
    // card.
    Click(card->GetTransform(), "btn_Ad");
    salon.Step(10);
    EXPECT_EQ(hire.Level(), 1);
    // Without a loaded ad the button would be grey for that reason. Waiting first leaves the
    // cooldown as the cause of the Max state.
    ASSERT_TRUE(WaitAdReady());
    salon.Step();
    EXPECT_EQ(card->btn_Ad->m_BtnState, BtnState::Max);
    EXPECT_EQ(adText(), "02:30");
    // 150 s less 60 s leaves 90 s, shown as "01:30". The next 91 s go one second past the end,
    // which frees the button again.
    salon.AdvanceUtc(60);
    salon.Step();
    EXPECT_EQ(adText(), "01:30");
    salon.AdvanceUtc(91);
    salon.Step();
    EXPECT_EQ(card->btn_Ad->m_BtnState, BtnState::Init);
    // Looks for the text anywhere in the key, so the key may have more around it.
    EXPECT_EQ(hr.Hire_AdTimeInfo()->SaveKey().find("HR_Hire_AdTimeInfo") != std::string::npos,
              true);
}

TEST_F(PanelsTest, TheRobotPanelShowsTheShareLeftAndRefillsFreeOnceThenByAd) {
    // 90 s of 300 s is a share of 0.3. Time below zero counts as an empty robot instead of a
    // negative share, and 300 s is written as whole minutes.
    EXPECT_FLOAT_EQ(UIRobot::LeftShare(90, 300), 0.3f);
    EXPECT_FLOAT_EQ(UIRobot::LeftShare(-5, 300), 0.f);
    EXPECT_EQ(UIRobot::AllTimeText(300), "5min");
    WorldInfo& world = *Lauch::World->WorldInfo();
    world.RobotLeftTime().Value(90.f);
    // False means the free refill is still to be had. Taking it sets the record to true, and from
    // then on the panel offers the ad button instead.
    world.isFirstUseRobot().Value(false);
    auto* panel = dynamic_cast<UIRobot*>(Lauch::UI->OpenUIFormByName("UIRobot"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Bind()->lb_progress->text(), "30%");
    EXPECT_FLOAT_EQ(panel->Bind()->progress->FillAmount(), 0.3f);
    EXPECT_EQ(panel->Bind()->lb_AllTime->text(), "5min");
    EXPECT_TRUE(Shown(panel->Bind()->btn_Free));
    EXPECT_FALSE(Shown(panel->Bind()->btn_Ad));
    Click(panel->GetTransform(), "Panel/btn_Free");
    // Checked before a frame runs, because the robot drains with time and the value would no
    // longer be exactly 300.
    EXPECT_FLOAT_EQ(world.RobotLeftTime().Value(), 300.f);
    EXPECT_TRUE(world.isFirstUseRobot().Value());
    salon.Step(30);

    // A little below zero, as a last frame could leave it: the label has to read "0%", not a
    // negative number.
    world.RobotLeftTime().Value(-3.f);
    ASSERT_TRUE(WaitAdReady());
    panel = dynamic_cast<UIRobot*>(Lauch::UI->OpenUIFormByName("UIRobot"));
    EXPECT_EQ(panel->Bind()->lb_progress->text(), "0%");
    EXPECT_FALSE(Shown(panel->Bind()->btn_Free));
    EXPECT_TRUE(Shown(panel->Bind()->btn_Ad));
    Click(panel->GetTransform(), "Panel/btn_Ad");
    // Ten frames are about 0.17 s, which fits the 0.2 s allowed below for what the robot has used
    // since the refill.
    salon.Step(10);
    // Full again, less what the robot ran since (it drains while parked too).
    EXPECT_NEAR(world.RobotLeftTime().Value(), 300.f, 0.2f);
}

TEST_F(PanelsTest, AdOffersShowWhatTheyGiveAndGrantItAfterTheAd) {
    ASSERT_TRUE(WaitAdReady());
    const double start = Gold();
    // The offer's kind and amount travel to the panel in the user data. For money the amount is
    // gold, so 1500 is written as "1.5K" and there is no duration to show.
    auto* offer = dynamic_cast<UIAdReward*>(Lauch::UI->OpenUIFormByName(
        "UIAdReward",
        std::any(AdRewardInfoData::Create(ConstClassValue::AdRewardType::Money, 1500))));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Bind()->lb_Title->text(), "Free money");
    EXPECT_EQ(offer->Bind()->lb_Content->text(), "Watch a video to get 1.5K");
    EXPECT_FALSE(Shown(offer->Bind()->text_time->GetGameObject()));
    Click(offer->GetTransform(), "Panel/btn_ad");
    salon.Step(30);
    EXPECT_DOUBLE_EQ(Gold(), start + 1500);
    // Exactly one entry: the reward was announced once, with the same amount that was added to the
    // gold.
    EXPECT_EQ(adRewards, std::vector<double>{1500});
    EXPECT_EQ(Lauch::UI->GetUIForm<UIAdReward>(), nullptr);

    ASSERT_TRUE(WaitAdReady());
    offer = dynamic_cast<UIAdReward*>(Lauch::UI->OpenUIFormByName(
        "UIAdReward",
        std::any(AdRewardInfoData::Create(ConstClassValue::AdRewardType::Speed, 300))));
    // For the speed offer the same number is a duration, 300 s, so the time label appears and
    // reads "5min".
    EXPECT_TRUE(Shown(offer->Bind()->text_time->GetGameObject()));
    EXPECT_EQ(offer->Bind()->text_time->lb_Text->text(), "5min");
    EXPECT_EQ(offer->Bind()->lb_Content->text(), "Walk 50% faster");
    // Shows that the buff isn't running beforehand, so the check after the ad can be put down to
    // the ad.
    EXPECT_FALSE(Lauch::Buff->CheckActive(GameBuff::BuffType::Speed));
    Click(offer->GetTransform(), "Panel/btn_ad");
    salon.Step(10);  // the reward comes a moment after the ad
    EXPECT_TRUE(Lauch::Buff->CheckActive(GameBuff::BuffType::Speed));
    // The end time is absolute, so the present is taken off and the ticks are turned into seconds.
    // The tolerance of one second leaves room for the frames run since the grant.
    const std::int64_t left = Lauch::Buff->GetEndTime(GameBuff::BuffType::Speed) - UtcTicks::Now();
    EXPECT_NEAR(static_cast<double>(left) / UtcTicks::TicksPerSecond, 300.0, 1.0);
}

TEST_F(PanelsTest, SettingsSwitchSoundAndVibrationSurviveARestartAndSoundOffSilencesEffectsOnly) {
    auto* panel = dynamic_cast<UISetting*>(Lauch::UI->OpenUIFormByName("UISetting"));
    ASSERT_NE(panel, nullptr);
    // On and off are two separate objects, and a switch shows one and hides the other. Both are
    // checked, so that neither both nor none can be visible.
    EXPECT_TRUE(Shown(panel->Bind()->Sound_on));
    EXPECT_FALSE(Shown(panel->Bind()->Sound_off));
    Click(panel->GetTransform(), "Panel/Btn_Sound");
    Click(panel->GetTransform(), "Panel/Btn_vibration");
    EXPECT_FALSE(Lauch::SystemSet->IsSound());
    EXPECT_FALSE(Lauch::SystemSet->Vibration());
    EXPECT_FALSE(Shown(panel->Bind()->Sound_on));
    EXPECT_TRUE(Shown(panel->Bind()->Sound_off));
    EXPECT_TRUE(Shown(panel->Bind()->Vibration_off));

    // The panel pointer belongs to the salon before the restart and is fetched anew below. The
    // subscriptions are renewed as well, and TearDown later removes them from the new event
    // component.
    salon.Restart();
    ASSERT_TRUE(salon.RunToBattle());
    Subscribe();
    EXPECT_FALSE(Lauch::SystemSet->IsSound());
    EXPECT_FALSE(Lauch::SystemSet->Vibration());
    panel = dynamic_cast<UISetting*>(Lauch::UI->OpenUIFormByName("UISetting"));
    EXPECT_TRUE(Shown(panel->Bind()->Sound_off));
    EXPECT_TRUE(Shown(panel->Bind()->Vibration_off));

    // The cast is to a reference, so any other backend throws std::bad_cast and fails the test at
    // this point.
    auto& silent = dynamic_cast<engine::SilentAudioBackend&>(engine::AudioSystem::Backend());
    // Drops what sounded while the salon started, leaving just the two sounds asked for next.
    silent.ClearSounded();
    Lauch::Sound->PlaySound("coin", DataSystem::SoundEffectName);
    Lauch::Sound->PlaySound("levelUp", DataSystem::BackGroundSoundName);
    salon.Step();
    EXPECT_EQ(silent.Sounded(), std::vector<std::string>{"levelUp"}) << "music keeps playing";

    // Turning the switch on again lets the same effect through, so its silence before came from
    // the setting and not from a missing sound.
    Click(panel->GetTransform(), "Panel/Btn_Sound");
    silent.ClearSounded();
    Lauch::Sound->PlaySound("coin", DataSystem::SoundEffectName);
    salon.Step();
    EXPECT_EQ(silent.Sounded(), std::vector<std::string>{"coin"});
}

TEST_F(PanelsTest, ToastsPopInHoldAndFadeAndAnEmptyOneNeverShows) {
    // An empty string is valid user data of the right type, but leaves nothing to read, so no
    // toast may be left after 20 frames.
    Lauch::UI->OpenUIFormByName("UIMessage", std::any(std::string()), true);
    salon.Step(20);
    EXPECT_EQ(Lauch::UI->GetUIForm<UIMessage>(), nullptr);

    // The second toast opens 66 frames after the first, before the first has run out. It must
    // start its own fade from below full opacity.
    for (const char* text : {"first", "second"}) {
        auto* toast = dynamic_cast<UIMessage*>(
            Lauch::UI->OpenUIFormByName("UIMessage", std::any(std::string(text)), true));
        ASSERT_NE(toast, nullptr);
        EXPECT_EQ(toast->Message(), text);
        // After 6 frames, 0.1 s, the toast is still fading in. After 66 frames, 1.1 s, it is in
        // the part where it holds full opacity.
        salon.Step(6);
        EXPECT_GT(toast->Alpha(), 0.f);
        EXPECT_LT(toast->Alpha(), 1.f);
        salon.Step(60);
        EXPECT_FLOAT_EQ(toast->Alpha(), 1.f);
    }
    // With the 66 frames from the loop this makes 208 frames since the second opening, about 3.5 s
    // and so well past the toast's 2.4 s.
    salon.Step(60 * 2 + 12 + 10);
    EXPECT_EQ(Lauch::UI->GetUIForm<UIMessage>(), nullptr) << "2.4 s after the second opening";
}

TEST_F(PanelsTest, TheConfirmDialogRunsTheChosenActionOnceAndGivesItsMessageBack) {
    std::vector<std::string> ran;
    // Each call creates a new message with callbacks that write to ran. They hold it by reference,
    // so it is declared before the dialogs and outlives their use.
    const auto open = [&] {
        return dynamic_cast<UIConfirmMessage*>(Lauch::UI->OpenUIFormByName(
            "UIConfirmMessage",
            std::any(ConfirmMessage::Create(
                "Sure?", [&] { ran.push_back("yes"); }, [&] { ran.push_back("no"); })),
            true));
    };
    UIConfirmMessage* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Bind()->lb_message->text(), "Sure?");
    Click(dialog->GetTransform(), "Panel/btnConfirm");
    // The second press comes before any frame has run and must not add another "yes".
    Click(dialog->GetTransform(), "Panel/btnConfirm");
    salon.Step(30);
    dialog = open();
    Click(dialog->GetTransform(), "Panel/btnClose");
    salon.Step(30);
    EXPECT_EQ(ran, (std::vector<std::string>{"yes", "no"}));
    // After closing, the dialog no longer refers to the message it was opened with.
    EXPECT_EQ(dialog->Message(), nullptr);

    // Opened with an empty std::any, so there is no message to take. The panel reports this in the
    // log, and the whole line is compared, prefix included.
    Lauch::UI->OpenUIFormByName("UIConfirmMessage", {}, true);
    EXPECT_NE(std::find(log.Lines().begin(), log.Lines().end(), "Error: m_ConfirmMessage is null"),
              log.Lines().end())
        << ::testing::PrintToString(log.Lines());
}

TEST_F(PanelsTest, TheEffectsOverlayFliesOneIconPerCountOfGoldDiamondOrExperience) {
    // The test doesn't open the overlay itself. It has to be there already, because it acts on
    // events and not on being opened.
    auto* overlay = Lauch::UI->GetUIForm<UIEffect>();
    ASSERT_NE(overlay, nullptr) << "opened at preload";
    // Counts the live coin entities, whatever kind of goods they stand for.
    const auto flying = [] {
        std::vector<LoomkitRuntime::CoinComponent*> coins;
        Lauch::Entity->GetEntities(coins);
        return static_cast<int>(coins.size());
    };
    // Three requests for 10, 2 and 5 icons. GoodType::None has no icon to fly, so the count is 10
    // + 2 = 12 and not 17.
    Lauch::Event->Fire(
        nullptr, ShowFlyGoodEffectEventArg::Create(GoodType::Gold, {100, 100}, {400, 900}, 10));
    Lauch::Event->Fire(nullptr,
                       ShowFlyGoodEffectEventArg::Create(GoodType::Exp, {100, 100}, {400, 900}, 2));
    Lauch::Event->Fire(
        nullptr, ShowFlyGoodEffectEventArg::Create(GoodType::None, {100, 100}, {400, 900}, 5));
    salon.Step();
    EXPECT_EQ(flying(), 12);
    // Together with the step before this is 71 frames, about 1.2 s, a little over the second the
    // icons have for landing.
    salon.Step(70);
    EXPECT_EQ(flying(), 0) << "all landed within 1 s";
}

}  // namespace
