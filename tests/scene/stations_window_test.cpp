/*
 * Plays through the salon's stations in a real window and keeps pictures of the main moments. The
 * fixture opens the window, and each test builds its own salon, from a prepared save or a new one.
 * The test then drives the player with the harness while Frames runs the frame loop on the window,
 * so the game is drawn as well as updated. Washing leads to a pile of pay and cutting leads to
 * hair on the floor, and each has to be cleared by walking the player onto it. Shot reports a
 * failed picture as an empty path, which the tests assert against.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "economy/good_info.h"
#include "engine/app/frame_loop.h"
#include "engine/app/sdl_platform.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/image_file.h"
#include "engine/render/mesh_renderer.h"
#include "framework/runtime/saved/bindable_bool_save.h"
#include "scene/money_kuang_child.h"
#include "scene/rubbish_work_child.h"
#include "station_fixture.h"
#include "support/scratch_folder.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

using stationtest::CustomerHooks;
using stationtest::Record;
using stationtest::World;
using ModuleWorkType = ConstClassValue::ModuleWorkType;

// The stations at work in a real 540 x 960 window: a customer (a test hook) washed and cut by
// the player, the pay collected, the hair cleared, and a new save's starting pile collected.
// The frames are kept as SALON_STATIONS_SCREENSHOT<name>.png when that is set.
class StationsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip leaves SetUp here, so neither the leak check is switched off nor the window
        // opened.
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();  // the GL driver keeps allocations of its own
#endif
        ASSERT_TRUE(window.Open("Salon stations", {540, 960}, false));
    }
    void TearDown() override {
#if defined(__SANITIZE_ADDRESS__)
        // TearDown runs after a skipped SetUp too. The same condition keeps each enable paired
        // with a disable.
        if (std::getenv("DISPLAY") != nullptr) __lsan_enable();
#endif
    }

    // Door, washing station 1 and cutting station 1 bought: the save of guide row 5, written
    // by scripts/make_save.py through salon-save import.
    static testsupport::SalonHarness::Options PreparedSave() {
        testsupport::SalonHarness::Options options;
        options.saveFile = true;
        options.prepareSave = [] {
            const std::string path = engine::PlayerPrefs::Path();
            // The save is rewritten by another process, so it is closed for that time and opened
            // again afterwards to read the new contents.
            engine::PlayerPrefs::Close();
            // The single quotes keep paths with spaces in one piece. The script's error output is
            // dropped, so a failure shows as a non-zero status together with the command.
            const std::string command = "python3 '" + std::string(SALON_SOURCE_DIR) +
                                        "/scripts/make_save.py' --world 1 --row 5 --save '" + path +
                                        "' --salon-save '" + SALON_BIN_DIR +
                                        "/salon-save' 2>/dev/null";
            EXPECT_EQ(std::system(command.c_str()), 0) << command;
            engine::PlayerPrefs::Open(path);
        };
        return options;
    }

    void Frames(testsupport::SalonHarness& salon, int count) {
        (void)salon;
        // Runs the frame loop on the window instead of stepping the harness, so that each frame is
        // drawn and can be captured.
        for (int i = 0; i < count; ++i) engine::FrameLoop::RunFrame(window);
    }
    std::string Shot(testsupport::SalonHarness& salon, const std::string& name) {
        // One more frame first, so that the picture shows the state the test has just reached.
        Frames(salon, 1);
        const char* keep = std::getenv("SALON_STATIONS_SCREENSHOT");
        const std::string file = name + ".png";
        // The variable is put in front of the name as it is, with no separator: "out/a_" and
        // "7_starting_pile" give "out/a_7_starting_pile.png". Without it the picture goes to the
        // scratch folder.
        const std::string path = keep != nullptr ? std::string(keep) + file : folder.File(file);
        return window.Screenshot(path) ? path : std::string();
    }
    bool RunUntil(testsupport::SalonHarness& salon, const std::function<bool()>& done,
                  int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frames(salon, 1);
        }
        // Asked once more after the last frame, so a condition that this frame fulfils still
        // counts.
        return done();
    }
    // A customer stand-in the camera can see: a capsule on the seat.
    static void MakeVisible(LoomkitRuntime::EntityLogic* customer) {
        // Made a child of the customer, so the capsule goes wherever the customer is moved.
        engine::GameObject* body = engine::GameObject::Create("Body", customer->CachedTransform());
        body->GetTransform()->LocalPosition({0.f, 2.f, 0.f});
        body->GetTransform()->LocalScale({1.6f, 2.f, 1.6f});
        body->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Capsule,
                                                 engine::Color{0.95f, 0.6f, 0.4f, 1.f});
    }
    // Marks and piles may sit above the floor; the player is sent to the point below them at
    // height 0.
    static engine::Vector3 Ground(engine::Transform* point) {
        const engine::Vector3 at = point->Position();
        return {at.x, 0.f, at.z};
    }

    engine::SdlPlatform window;
    ScratchFolder folder{"salon-stations"};
};

TEST_F(StationsWindowTest, ThePlayerWashesAndCutsACustomerCollectsThePayAndClearsTheHair) {
    testsupport::SalonHarness salon(PreparedSave());
    ASSERT_TRUE(salon.RunToBattle());
    // Its constructor registers an entity group with the running game, so it is made only after
    // the salon has reached battle.
    CustomerHooks hooks;
    WashHairEntityChild* wash = World()->GetStationByID<WashHairEntityChild>(1);
    CutHairEntityChild* cut = World()->GetStationByID<CutHairEntityChild>(1);
    ASSERT_TRUE(wash->Unlocked());
    ASSERT_TRUE(cut->Unlocked());
    Frames(salon, 30);

    // The customer waits in the washing chair; the player steps onto the work spot.
    auto* washed = hooks.NewCustomer(wash->GetCustomerStand("sit").Position);
    MakeVisible(washed);
    // The order matters: the chair is reserved first, and the arrival then makes the station wait
    // for a worker.
    wash->AddCustomer(washed);
    wash->CustomArrive();
    ASSERT_TRUE(salon.DrivePlayerTo(Ground(wash->Bind()->TouchWork->GetTransform()), 20.0, 0.4f));
    ASSERT_TRUE(RunUntil(
        salon, [&] { return wash->WorkType().Value() == ModuleWorkType::Working; }, 60));
    Frames(salon, 150);  // 2.5 s of 5
    // 150 frames are 2.5 s of the 5 s wash, so one half; the margin of 0.1 stands for half a
    // second.
    EXPECT_NEAR(wash->Progress(), 0.5f, 0.1f);
    ASSERT_FALSE(Shot(salon, "1_washing_bar_half").empty());
    // About 150 frames of work are left, so 200 leave some room.
    ASSERT_TRUE(RunUntil(
        salon, [&] { return wash->WorkType().Value() == ModuleWorkType::Finished; }, 200));
    Frames(salon, 30);
    EXPECT_EQ(wash->moneyChild->Count(), 3);
    ASSERT_FALSE(Shot(salon, "2_washing_paid_into_pile").empty());
    wash->CustomLeave();

    // Onto the pile: the notes fly to the player and are credited.
    const double gold = Record()->GoldData()->Count();
    ASSERT_TRUE(salon.DrivePlayerTo(Ground(wash->moneyChild->Root()), 20.0, 0.4f));
    Frames(salon, 8);
    ASSERT_FALSE(Shot(salon, "3_pile_flying_to_player").empty());
    ASSERT_TRUE(RunUntil(
        salon, [&] { return wash->moneyChild->Count() == 0; }, 120));
    // The pile counts as empty while its notes are still in the air. They are credited in this
    // second: the 3 notes come to 30 in all.
    Frames(salon, 60);
    EXPECT_DOUBLE_EQ(Record()->GoldData()->Count() - gold, 30.0);

    // A cut leaves hair; the player clears it.
    auto* shorn = hooks.NewCustomer(cut->GetCustomerStand("sit").Position);
    MakeVisible(shorn);
    cut->AddCustomer(shorn);
    cut->CustomArrive();
    ASSERT_TRUE(salon.DrivePlayerTo(Ground(cut->Bind()->TouchWork->GetTransform()), 20.0, 0.4f));
    ASSERT_TRUE(RunUntil(
        salon, [&] { return cut->WorkType().Value() == ModuleWorkType::Finished; }, 400));
    // The customer gets up and goes; the hair stays on the floor.
    cut->CustomLeave();
    Lauch::Entity->HideEntity(shorn);
    // The customer has gone, yet the station takes no work until the hair is cleared; only then
    // does it return to Leisure.
    EXPECT_EQ(cut->WorkType().Value(), ModuleWorkType::CanNotWork);
    Frames(salon, 20);
    ASSERT_FALSE(Shot(salon, "4_cutting_left_hair").empty());
    RubbishWorkChild* rubbish = cut->rubbishWorkChild;
    ASSERT_TRUE(
        salon.DrivePlayerTo(Ground(rubbish->Bind()->TouchWork->GetTransform()), 20.0, 0.4f));
    Frames(salon, 60);
    ASSERT_FALSE(Shot(salon, "5_clearing_hair").empty());
    ASSERT_TRUE(RunUntil(
        salon, [&] { return cut->WorkType().Value() == ModuleWorkType::Leisure; }, 200));
    Frames(salon, 20);
    EXPECT_FALSE(rubbish->Bind()->HairRubbish->ActiveSelf());
    ASSERT_FALSE(Shot(salon, "6_hair_cleared").empty());
}

TEST_F(StationsWindowTest, ANewSavesStartingPileIsCollected) {
    // Default options give a new save, whose starting pile has not been collected yet.
    testsupport::SalonHarness salon;
    ASSERT_TRUE(salon.RunToBattle());
    MoneyKuangChild* pile = World()->InitMoneyChild;
    ASSERT_NE(pile, nullptr);
    Frames(salon, 30);
    ASSERT_FALSE(Shot(salon, "7_starting_pile").empty());
    ASSERT_TRUE(salon.DrivePlayerTo(Ground(pile->Root()), 30.0, 0.5f));
    Frames(salon, 40);
    ASSERT_FALSE(Shot(salon, "8_starting_pile_collecting").empty());
    ASSERT_TRUE(RunUntil(
        salon, [&] { return pile->Count() == 0; }, 600));
    // Time for the last notes to land before the record is read.
    Frames(salon, 90);
    EXPECT_TRUE(Record()->IsGetInitialCapital().Value());
    ASSERT_FALSE(Shot(salon, "9_starting_pile_collected").empty());
}

}  // namespace
