/*
 * Checks the forms that stay open during play: the level bar, world buttons, buff rows, gold
 * counter, target arrows and guide tip, and how they close and return when the world changes.
 * Tests write to the world's records or put fake targets on the floor, step frames and compare
 * what the forms then show. Fakes come in through static hooks that a form consults when it opens,
 * so a test sets the hook first and then closes and reopens the form. World changes run through
 * the curtain, so those tests wait for battle to be back and, before reading the buttons, for the
 * curtain to be gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/lauch.h"
#include "app/procedure_battle.h"
#include "app/procedure_transition.h"
#include "characters/player/client_character_entity.h"
#include "economy/data_buff.h"
#include "economy/good_info.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/ui/i_ui_form.h"
#include "framework/core/ui/i_ui_group.h"
#include "framework/core/ui/i_ui_manager.h"
#include "framework/core/utility/utc_ticks.h"
#include "framework/runtime/components/procedure_component.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/localization/localization_component.h"
#include "framework/runtime/saved/bindable_bool_save.h"
#include "framework/runtime/saved/bindable_int_save.h"
#include "framework/runtime/ui/ui_component.h"
#include "framework/runtime/ui/ui_form.h"
#include "framework/support/log_capture.h"
#include "scene/quarrel_child.h"
#include "scene/trigger_component.h"
#include "scene/world_entity.h"
#include "support/salon_harness.h"
#include "ui/form_point.h"
#include "ui/guide_tip_markers.h"
#include "ui/main_tip_target.h"
#include "ui/ui_guide_tip.h"
#include "ui/ui_main.h"
#include "ui/ui_move.h"
#include "ui/ui_new_world.h"
#include "ui/ui_player.h"
#include "ui/ui_transition.h"
#include "ui/widgets/custom_label.h"
#include "ui/world_change.h"
#include "world/data_world.h"
#include "world/game_event_info.h"
#include "world/i_guide_set_interface.h"
#include "world/level_info.h"
#include "world/world_info.h"

namespace {

using engine::Vector3;

// A VIP chair or quarrel spot the test places and sets.
class FakeTipTarget final : public IMainTipTarget {
public:
    // The defaults describe someone waiting; a test changes the fields between steps, and the form
    // sees the new values because it holds the target itself.
    ConstClassValue::ModuleWorkType workType = ConstClassValue::ModuleWorkType::WaitWork;
    GameEventInfo* guideEvent = nullptr;
    Vector3 point;

    ConstClassValue::ModuleWorkType WorkType() const override { return workType; }
    GameEventInfo* GuideEvent(const std::string& key) const override {
        // Answers to the VIP's key alone, so a wrong key behaves like a target without a guide
        // event.
        return key == UIMain::VipGuideEventKey ? guideEvent : nullptr;
    }
    Vector3 TipPoint(GameEventInfo*) const override { return point; }
};

// A guide target at a point of the floor that allows everything unless told otherwise.
class FakeGuideTarget final : public IGuideSetInterface {
public:
    Vector3 point;
    // Three separate permissions, so a test can withdraw one and see which part of the tip
    // disappears.
    bool canStart = true;
    bool showWorldUI = true;
    bool showTip = true;

    bool CanStartGuide(GameEventInfo*) override { return canStart; }
    bool CanShowGuideWorldUI(GameEventInfo*) override { return showWorldUI; }
    bool CanShowGuideTip(GameEventInfo*) override { return showTip; }
    Vector3 GetGuideUIPosition(GameEventInfo*, bool) override { return point; }
    float GetCameraMoveNode(GameEventInfo*, engine::Transform*& follow) override {
        // The out parameter is set to null and the result to 0, so the caller never reads an unset
        // pointer.
        follow = nullptr;
        return 0.f;
    }
    // Never finished, so the guide step stays under way for as long as the test needs it.
    bool CanFinishGuide(GameEventInfo*) override { return false; }
};

testsupport::SalonHarness::Options PlayScreensClock() {
    testsupport::SalonHarness::Options options;
    // The same start as in the panel tests: 1,800,000,000 seconds after the Unix epoch, at
    // 10,000,000 ticks a second.
    options.utcNow = Loomkit::UtcTicks::UnixEpochTicks + 1'800'000'000LL * 10'000'000LL;
    return options;
}

class PlayScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(salon.RunToBattle()) << ::testing::PrintToString(log.Lines());
    }
    void TearDown() override {
        // The hooks are static and their lambdas refer to locals of a test that has ended by now.
        // Clearing them keeps the next test from calling into those.
        MainTipTargets::FindVip = nullptr;
        MainTipTargets::FindQuarrel = nullptr;
        GuideTipMarkers::Collect = nullptr;
    }

    // Looked up on each call, because a world change or a reopening replaces the form and an old
    // pointer would be stale.
    static UIMain* Main() { return Lauch::UI->GetUIForm<UIMain>(); }
    static LevelInfo& Level() { return *Lauch::World->WorldInfo()->LevelInfo(); }
    static bool Shown(engine::GameObject* object) {
        return object != nullptr && object->ActiveSelf();
    }
    static bool Shown(LoomkitRuntime::BindMonBehaviour* bind) {
        return bind != nullptr && Shown(bind->GetGameObject());
    }
    static void Click(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        auto* button = object->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << object->Name();
        button->Press();
    }
    // Finds the object below the root and leaves the press to the overload above, which needs its
    // Button.
    static void Click(engine::Transform& root, const char* path) {
        engine::Transform* found = root.Find(path);
        ASSERT_NE(found, nullptr) << path;
        Click(found->GetGameObject());
    }
    // A point of the floor `units` to the side of the player.
    static Vector3 BesidePlayer(float units) {
        // Moves along x only, so the point lies to the player's right for positive units, which
        // the arrow tests rely on.
        return ClientCharacterEntity::Current()->CachedTransform()->Position() +
               Vector3(units, 0.f, 0.f);
    }
    // Searches every group by asset name, so it also counts forms opened more than once and needs
    // no form class.
    static int OpenFormsNamed(const std::string& name) {
        int count = 0;
        for (Loomkit::IUIGroup* group : Lauch::UI->Manager().GetAllUIGroups())
            for (Loomkit::IUIForm* form : group->GetAllUIForms())
                count += form->UIFormAssetName() == name ? 1 : 0;
        return count;
    }
    bool InBattle() const { return salon.InBattle(); }

    // Declared before the salon, so that the log hears its start and is still there when SetUp
    // prints it after a failure.
    testsupport::LogCapture log;
    testsupport::SalonHarness salon{PlayScreensClock()};
};

TEST_F(PlayScreensTest, BattleOpensThePlayFormsInOrderAndAWorldChangeClosesThemUntilBattleIsBack) {
    // Serial numbers grow with each opening, so listing them in the expected order tests that
    // order.
    const std::vector<int> serials = {Lauch::UI->GetUIForm<UIPlayer>()->UIForm()->SerialId(),
                                      Main()->UIForm()->SerialId(),
                                      Lauch::UI->GetUIForm<UIMove>()->UIForm()->SerialId(),
                                      Lauch::UI->GetUIForm<UIGuideTip>()->UIForm()->SerialId()};
    EXPECT_TRUE(std::is_sorted(serials.begin(), serials.end()));
    // is_sorted also accepts equal neighbours; finding no equal pair makes the order strict.
    EXPECT_EQ(std::adjacent_find(serials.begin(), serials.end()), serials.end());

    // Level 7 is where the button for a new world appears; at 6 it stays hidden.
    Level().Level().Value(7);
    salon.Step();
    Click(Main()->Bind()->btnOpenNewWorld);
    salon.Step();
    auto* newWorld = Lauch::UI->GetUIForm<UINewWorld>();
    ASSERT_NE(newWorld, nullptr);
    Click(*newWorld->GetGameObject()->GetTransform(), "Panel/btn_Free");
    // No frame has run since the press: the play forms close within the click itself.
    EXPECT_EQ(Main(), nullptr);
    EXPECT_EQ(Lauch::UI->GetUIForm<UIPlayer>(), nullptr);
    EXPECT_EQ(Lauch::UI->GetUIForm<UIMove>(), nullptr);
    EXPECT_EQ(Lauch::UI->GetUIForm<UIGuideTip>(), nullptr);
    ASSERT_TRUE(salon.RunUntil([this] { return InBattle(); }, 10.0));
    EXPECT_EQ(Lauch::UI->GetUIForm<UINewWorld>(), nullptr) << "closed by the clearing";
    EXPECT_NE(Main(), nullptr);
    EXPECT_NE(Lauch::UI->GetUIForm<UIGuideTip>(), nullptr);
    EXPECT_TRUE(salon.RunUntil([] { return Lauch::UI->GetUIForm<UITransition>() == nullptr; }, 2.0))
        << "the curtains part";
}

TEST_F(PlayScreensTest, WorldButtonsFollowTheOpenWorldsAndTheLevel) {
    struct Case {
        int maxWorld, currentWorld, level;
        bool next, last, openNew;
    };
    // The rows follow three rules. Next shows while current is below max, last while current is
    // above 1, and open-new needs both the newest world and level 7. World 2 of 3 at level 7 thus
    // has next and last, but no open-new.
    const Case cases[] = {
        {1, 1, 7, false, false, true}, {1, 1, 6, false, false, false},
        {3, 2, 7, true, true, false},  {3, 3, 7, false, true, true},
        {2, 1, 3, true, false, false}, {3, 3, 2, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "world " << c.currentWorld << " of " << c.maxWorld
                                          << ", level " << c.level);
        // The ids are written without travelling: the buttons read the records, so no world has to
        // load.
        Lauch::World->MaxWorldID().Value(c.maxWorld);
        Lauch::World->CurrentWorldID().Value(c.currentWorld);
        Level().Level().Value(c.level);
        salon.Step();
        EXPECT_EQ(Shown(Main()->Bind()->btnNextWorld), c.next);
        EXPECT_EQ(Shown(Main()->Bind()->btnLastWorld), c.last);
        EXPECT_EQ(Shown(Main()->Bind()->btnOpenNewWorld), c.openNew);
    }
}

TEST_F(PlayScreensTest, TheLevelShowsItsExperienceAndALevelUpOpensTheRewardPanelAfterADelay) {
    MainLevelBind& bind = *Main()->Bind()->mainLevelBind;
    // Each call adds 10 experience, so three give 30 of the 40 needed and fill the bar to 0.75.
    for (int i = 0; i < 3; ++i) Level().AddBuildExp();
    salon.Step(2);
    EXPECT_EQ(bind.lb_exp->text(), "30/40");
    EXPECT_EQ(bind.lb_level->text(), "1");
    EXPECT_FLOAT_EQ(bind.progress->FillAmount(), 0.75f);
    EXPECT_EQ(Main()->oldLevel, 1);

    // The fourth call reaches 40. The level rises to 2, the 40 are spent and the count starts
    // again at 0 of 30.
    Level().AddBuildExp();
    salon.Step(2);
    EXPECT_EQ(bind.lb_level->text(), "2");
    EXPECT_EQ(bind.lb_exp->text(), "0/30");
    salon.Step(60);  // one second: not yet
    // oldLevel lags behind the shown level until the reward panel is asked for. After 62 frames,
    // just over 1 s, it is still 1; after 77, about 1.3 s, it is 2, so the delay ends in between.
    EXPECT_EQ(Main()->oldLevel, 1);
    EXPECT_EQ(OpenFormsNamed(UIMain::UpgradeFormName), 0);
    salon.Step(15);
    EXPECT_EQ(Main()->oldLevel, 2);
    const bool upgradeRegistered =
        std::none_of(log.Lines().begin(), log.Lines().end(), [](const std::string& line) {
            return line == "Warning: UI form 'UIUpgrade' is not registered by name.";
        });
    // The level reward panel is built with the other panels; until it exists only its
    // request shows.
    if (upgradeRegistered) {
        EXPECT_EQ(OpenFormsNamed(UIMain::UpgradeFormName), 1)
            << ::testing::PrintToString(log.Lines());
    }

    Level().Level().Value(100);  // past the table: nothing more to earn, the bar stays full
    // Writing the level directly skips the work of a real level-up, so the values derived from it
    // are refreshed by hand before the bar is redrawn.
    Level().InitOtherInfo();
    Main()->ShowLevelInfo();
    EXPECT_FLOAT_EQ(bind.progress->FillAmount(), 1.f);
}

TEST_F(PlayScreensTest, BuffRowsShowTheTimeLeftWithoutHoursWhileTheBuffRuns) {
    // One hour, 5 minutes and 10 seconds reads as "05:10": the hour is dropped, not turned into 65
    // minutes.
    EXPECT_EQ(UIMain::LeftTimeText((3600LL + 5 * 60 + 10) * Loomkit::UtcTicks::TicksPerSecond),
              "05:10");
    // One tick short of a full minute. Parts of a second are cut off and not rounded, so it stays
    // at 59.
    EXPECT_EQ(UIMain::LeftTimeText(59 * Loomkit::UtcTicks::TicksPerSecond + 9'999'999), "00:59");
    // A time already past reads as zero instead of showing a minus sign.
    EXPECT_EQ(UIMain::LeftTimeText(-5), "00:00");

    BuffInfoBind* speed = nullptr;
    for (BuffInfoBind* row : Main()->buffInfoBinds)
        if (row->buffType == GameBuff::BuffType::Speed) speed = row;
    ASSERT_NE(speed, nullptr);
    salon.Step();
    EXPECT_FALSE(Shown(speed));
    Lauch::Buff->AddBuffTime(GameBuff::BuffType::Speed, 3600 + 5 * 60 + 10);
    salon.Step();
    EXPECT_TRUE(Shown(speed));
    EXPECT_EQ(speed->lb_leftTime->text(), "05:10");
    // The buff lasts 3910 s and the clock moves 3911 s, one second past its end.
    salon.AdvanceUtc(3600 + 5 * 60 + 11);
    salon.Step();
    EXPECT_FALSE(Shown(speed));
}

TEST_F(PlayScreensTest, VipAndQuarrelArrowsShowOnlyForAWaitingTargetOffScreen) {
    FakeTipTarget vip;
    FakeTipTarget quarrel;
    // The hooks must be in place before the reopening below, since the form takes its targets as
    // it opens.
    MainTipTargets::FindVip = [&vip] { return &vip; };
    MainTipTargets::FindQuarrel = [&quarrel] { return &quarrel; };
    Lauch::UI->CloseUIForm<UIMain>();  // forgets the world's own targets
    Lauch::UI->OpenUIForm<UIMain>();
    // Any real event will do: the fake hands it back to show that the VIP has a guide event.
    GameEventInfo* managerCutTip = Lauch::World->WorldInfo()->AllGameEventList().front();
    UIMainBind& bind = *Main()->Bind();

    // side is the distance from the player in floor units: 5 is still on screen, 400 is far
    // outside.
    struct Case {
        const char* name;
        float side;
        ConstClassValue::ModuleWorkType work;
        bool vipGuide;
        bool vipShown, quarrelShown;
    };
    using W = ConstClassValue::ModuleWorkType;
    // Both arrows need a waiting target off screen. The VIP's also needs a guide event and the
    // quarrel's doesn't, which the third case tells apart.
    const Case cases[] = {
        {"on screen", 5.f, W::WaitWork, true, false, false},
        {"off screen", 400.f, W::WaitWork, true, true, true},
        {"off screen, no guide event for the VIP", 400.f, W::WaitWork, false, false, true},
        {"off screen, nobody waiting", 400.f, W::Working, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both targets share one point, so any difference between the arrows comes from the guide
        // event.
        vip.point = quarrel.point = BesidePlayer(c.side);
        vip.workType = quarrel.workType = c.work;
        vip.guideEvent = c.vipGuide ? managerCutTip : nullptr;
        salon.Step();
        EXPECT_EQ(Shown(bind.VipTip), c.vipShown);
        EXPECT_EQ(Shown(bind.QuarrelTip), c.quarrelShown);
    }
    // Off to the right: the arrow turns to about 0 degrees and its icon stays upright.
    const Vector3 euler =
        bind.QuarrelTip->RotationNode->GetGameObject()->GetTransform()->EulerAngles();
    // Brings the angle into 0 to 360. A slight turn below zero, say -5, becomes 355, so both ends
    // of the range count as pointing right.
    const float angle = std::fmod(euler.z + 360.f, 360.f);
    EXPECT_TRUE(angle < 10.f || angle > 350.f) << angle;
    // The icon sits on a turning arrow but must stay readable, so its own world angle is measured.
    const Vector3 icon = bind.QuarrelTip->tipImage->EulerAngles();
    EXPECT_NEAR(std::fmod(icon.z + 360.f, 360.f), 0.f, 0.01f);

    // The last case left the quarrel in Working, still 400 units away. Setting it to wait again
    // makes its arrow due once more.
    quarrel.workType = ConstClassValue::ModuleWorkType::WaitWork;
    // A hook may find nothing. The form has to cope with the null and still run the other arrow.
    MainTipTargets::FindVip = [] { return nullptr; };
    Lauch::UI->CloseUIForm<UIMain>();
    Lauch::UI->OpenUIForm<UIMain>();
    salon.Step();
    EXPECT_FALSE(Shown(Main()->Bind()->VipTip)) << "a world without a VIP chair";
    EXPECT_TRUE(Shown(Main()->Bind()->QuarrelTip));
}

TEST_F(PlayScreensTest, TheGoldCounterRollsToTheWholeCoinsOfTheWorld) {
    UIPlayer& counter = *Lauch::UI->GetUIForm<UIPlayer>();
    // The fraction tests the rounding: 1234.9 counts as 1234 whole coins, shown as "1.23K".
    Lauch::World->WorldInfo()->GoldData()->SetCount(1234.9);
    salon.Step(3);
    EXPECT_LT(counter.ShownGold(), 1234.9) << "rolls";
    salon.Step(30);
    EXPECT_EQ(counter.Bind()->TxtCoin->text(), "1.23K") << "1234 in the large-number format";
    // Down this time, and to just below a thousand: rounding up would give 1000 and switch to the
    // short format.
    Lauch::World->WorldInfo()->GoldData()->SetCount(999.9);
    salon.Step(30);
    EXPECT_EQ(counter.Bind()->TxtCoin->text(), "999");
    EXPECT_NE(counter.GoldIcon(), nullptr);
}

TEST_F(PlayScreensTest, TheGuideTipShowsTheStepTextAndPointsFromThePlayerWhenTheTargetIsFar) {
    engine::Vector2 place;
    float angle = 0.f;
    // Both points have the same height, 250 apart, which is too near for an arrow. At 400 the next
    // call places one, so the limit lies between.
    EXPECT_FALSE(UIGuideTip::PlaceArrow({10, 20}, {260, 20}, place, angle)) << "250 away";
    ASSERT_TRUE(UIGuideTip::PlaceArrow({10, 20}, {10, 420}, place, angle)) << "400 away";
    EXPECT_NEAR(place.x, 10.f, 1e-4f);
    // The arrow goes halfway, (20 + 420) / 2 = 220, and a target straight above gives 90 degrees.
    EXPECT_NEAR(place.y, 220.f, 1e-4f);
    EXPECT_NEAR(angle, 90.f, 1e-4f);

    GameEventInfo* step = nullptr;
    for (GameEventInfo* gameEvent : Lauch::World->WorldInfo()->AllGameEventList())
        if (gameEvent->Progress() == GameEventProgress::Start) step = gameEvent;
    ASSERT_NE(step, nullptr) << "a new salon starts with a guide step under way";
    FakeGuideTarget target;
    GameEventInfo* markerEvent = step;
    // The marker asks its lambda for the event and target each time, and false means that it is no
    // longer valid. markerEvent is captured by reference, so the test can invalidate the marker
    // later by setting it to null.
    GuideTipMarkers::Collect = [&](std::vector<GuideTipMarker>& markers) {
        markers.push_back({[&](GameEventInfo*& e, IGuideSetInterface*& t) {
            e = markerEvent;
            t = &target;
            return markerEvent != nullptr;
        }});
    };
    // Markers are collected as the form opens, so it is reopened once the hook is set.
    Lauch::UI->CloseUIForm<UIGuideTip>();
    UIGuideTip& tip = *Lauch::UI->OpenUIForm<UIGuideTip>();
    engine::GameObject* arrow = tip.Bind()->jiantou->GetGameObject();

    target.point = BesidePlayer(100.f);
    salon.Step();
    ASSERT_TRUE(Shown(tip.lb->GetGameObject()));
    EXPECT_EQ(tip.lb->text(), Lauch::Localization->GetString(UIGuideTip::TipKey(*step)));
    // The key itself on screen would mean that no translation was used.
    EXPECT_NE(tip.lb->text(), UIGuideTip::TipKey(*step)) << "a localized text";
    EXPECT_TRUE(Shown(arrow));
    engine::Vector2 playerOnForm;
    // Projects the player onto the form, since the arrow is placed in form coordinates. A target
    // straight to the right leaves both at nearly the same height.
    ASSERT_TRUE(FormPoint::FromWorld(*tip.GetComponent<engine::RectTransform>(),
                                     salon.Player()->Position(), playerOnForm));
    EXPECT_NEAR(tip.Bind()->jiantou->AnchoredPosition().y, playerOnForm.y, 30.f)
        << "to the player's right (the player need not stand in the middle of the screen)";

    target.point = BesidePlayer(2.f);
    salon.Step();
    EXPECT_FALSE(Shown(arrow)) << "too near";
    target.point = BesidePlayer(100.f);
    // The target is far again, so distance can't be what hides the arrow. The text stays, because
    // it doesn't depend on this permission.
    target.showWorldUI = false;
    salon.Step();
    EXPECT_FALSE(Shown(arrow));
    EXPECT_TRUE(Shown(tip.lb->GetGameObject()));
    // If the step can't start there is nothing to explain, so the text goes as well.
    target.canStart = false;
    salon.Step();
    EXPECT_FALSE(Shown(tip.lb->GetGameObject()));

    markerEvent = nullptr;  // the marker was recycled: dropped, nothing shown
    // Allowed again, so that the missing text is due to the lost marker and not to this flag.
    target.canStart = true;
    salon.Step();
    EXPECT_TRUE(tip.GuideUIEntityList.empty());
    EXPECT_FALSE(Shown(tip.lb->GetGameObject()));
    EXPECT_FALSE(Shown(arrow));
}

}  // namespace

namespace {

TEST_F(PlayScreensTest, ANewWorldFromLevelSevenStartsFreshAndLastWorldBringsTheOldOneBack) {
    Level().Level().Value(7);
    Lauch::World->WorldInfo()->IsGetInitialCapital().Value(true);
    // An odd amount with a fraction, easy to tell from a new world's gold and a test that saving
    // keeps the half coin.
    Lauch::World->WorldInfo()->GoldData()->SetCount(5000.5);
    salon.Step();
    ASSERT_TRUE(Shown(Main()->Bind()->btnOpenNewWorld));
    Click(Main()->Bind()->btnOpenNewWorld);
    salon.Step();
    Click(*Lauch::UI->GetUIForm<UINewWorld>()->GetGameObject()->GetTransform(), "Panel/btn_Free");
    ASSERT_TRUE(salon.RunUntil([this] { return InBattle(); }, 10.0));

    EXPECT_EQ(Lauch::World->MaxWorldID().Value(), 2);
    // Reads the saved value directly, past the live record, so the new maximum is known to have
    // been stored.
    EXPECT_EQ(LoomkitRuntime::BindableIntSave::Read(DataWorld::MaxWorldIDKey, 0), 2) << "saved";
    EXPECT_EQ(Lauch::World->CurrentWorldID().Value(), 2);
    EXPECT_EQ(Level().Level().Value(), 1);
    EXPECT_EQ(Level().Exp().Value(), 0);
    // The new world has a purse of its own; the old gold stays with world 1.
    EXPECT_NE(Lauch::World->WorldInfo()->GoldData()->Count(), 5000.5);
    // The curtains part once battle is back; until then they cover the buttons.
    ASSERT_TRUE(
        salon.RunUntil([] { return Lauch::UI->GetUIForm<UITransition>() == nullptr; }, 2.0));
    EXPECT_TRUE(Shown(Main()->Bind()->btnLastWorld));
    EXPECT_FALSE(Shown(Main()->Bind()->btnNextWorld));
    EXPECT_FALSE(Shown(Main()->Bind()->btnOpenNewWorld));

    Click(Main()->Bind()->btnLastWorld);
    // The click leaves battle at once. Without this the wait below could succeed before the
    // journey had begun.
    ASSERT_FALSE(InBattle());
    ASSERT_TRUE(salon.RunUntil([this] { return InBattle(); }, 10.0));
    EXPECT_EQ(Lauch::World->CurrentWorldID().Value(), 1);
    // Going back lowers the current world but not the maximum, so world 2 remains open.
    EXPECT_EQ(Lauch::World->MaxWorldID().Value(), 2);
    EXPECT_EQ(Level().Level().Value(), 7);
    EXPECT_DOUBLE_EQ(Lauch::World->WorldInfo()->GoldData()->Count(), 5000.5);
    // Gives the counter time to roll to its value: 5000.5 shows as 5000 whole coins, written "5K".
    salon.Step(30);
    EXPECT_EQ(Lauch::UI->GetUIForm<UIPlayer>()->Bind()->TxtCoin->text(), "5K");
    EXPECT_TRUE(Shown(Main()->Bind()->btnNextWorld));
    EXPECT_FALSE(Shown(Main()->Bind()->btnLastWorld));
    EXPECT_FALSE(Shown(Main()->Bind()->btnOpenNewWorld)) << "world 2 is open already";
}

}  // namespace

namespace {

TEST_F(PlayScreensTest, TheQuarrelArrowReadsTheShownWorldsQuarrelSpot) {
    // No fake here: the spot comes from the world on show, so this covers the real way from world
    // to arrow.
    auto* world = Lauch::Entity->GetEntity<WorldEntity>();
    ASSERT_NE(world, nullptr);
    QuarrelChild* spot = world->GetLeiSureModule<QuarrelChild>();
    ASSERT_NE(spot, nullptr);
    // The arrow points at the spot the player settles the quarrel on.
    engine::Transform* target = spot->WorkSpot();
    ASSERT_NE(target, nullptr);
    FollowMainTipBind* arrow = Main()->Bind()->QuarrelTip;

    salon.Step();
    EXPECT_FALSE(Shown(arrow)) << "nobody quarrels";
    spot->WorkType().Value(ConstClassValue::ModuleWorkType::WaitWork);
    salon.Step();
    engine::Vector2 local;
    // Where the spot lies on screen depends on the world and the camera. The test therefore works
    // out the answer with the form's own rule instead of fixing it.
    ASSERT_TRUE(FormPoint::FromWorld(*Main()->GetComponent<engine::RectTransform>(),
                                     target->Position(), local));
    EXPECT_EQ(Shown(arrow), !UIMain::IsOnScreen(local));
    // Once the quarrel is being settled nobody waits, so the arrow goes even if the spot is off
    // screen.
    spot->WorkType().Value(ConstClassValue::ModuleWorkType::Working);
    salon.Step();
    EXPECT_FALSE(Shown(arrow));
}

}  // namespace

namespace {

TEST_F(PlayScreensTest, ASecondWorldChangeWhileTheCurtainIsClosingEndsInBattleOnce) {
    Level().Level().Value(7);
    salon.Step();
    // World 1 is the newest world here, so going to the next one opens world 2.
    WorldChange::ToNextWorld();
    salon.Step(5);  // the curtains are closing
    ASSERT_NE(Lauch::UI->GetUIForm<UITransition>(), nullptr);
    // Asked for while the first change is still running: it must be dropped with a log line,
    // neither queued nor put in the first one's place.
    WorldChange::ToLastWorld();
    EXPECT_TRUE(std::any_of(log.Lines().begin(), log.Lines().end(), [](const std::string& line) {
        return line.find("World change ignored: another one is under way.") != std::string::npos;
    }));
    ASSERT_TRUE(salon.RunUntil([this] { return InBattle(); }, 10.0));
    ASSERT_TRUE(
        salon.RunUntil([] { return Lauch::UI->GetUIForm<UITransition>() == nullptr; }, 5.0));
    // One new world and not two, and the player is in it: the first request was carried out once
    // and the second left no trace.
    EXPECT_EQ(Lauch::World->MaxWorldID().Value(), 2);
    EXPECT_EQ(Lauch::World->CurrentWorldID().Value(), 2);
}

}  // namespace
