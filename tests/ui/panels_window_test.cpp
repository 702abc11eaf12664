/*
 * Draws the panels over the running salon in a real window, once in English and once in Chinese,
 * and checks that a screenshot of each can be written and, for the panels in the table, read back.
 * SetUp opens the window, then sets the language, then builds the salon, an order that matters
 * because the salon takes its language at the start. The test opens a panel, runs frames until it
 * has settled, takes the shot and closes it before the next. Pictures are not compared with a
 * reference; they can be kept for a look by eye.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/lauch.h"
#include "economy/config/level_config_info.h"
#include "economy/show_fly_good_effect_event_arg.h"
#include "engine/app/command_line.h"
#include "engine/app/frame_loop.h"
#include "engine/app/sdl_platform.h"
#include "engine/render/image_file.h"
#include "framework/core/localization/language.h"
#include "framework/runtime/components/event_component.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/data/data_table_component.h"
#include "framework/runtime/localization/localization_component.h"
#include "framework/runtime/ui/ui_component.h"
#include "support/salon_harness.h"
#include "support/scratch_folder.h"
#include "ui/confirm_message.h"
#include "world/ad_reward_info_data.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// User data comes from a function, not a stored value, so it is created just when the panel opens.
// By then the salon runs and its tables and texts can be read. The lambdas capture nothing, which
// lets them convert to this plain function pointer.
struct Panel {
    const char* name;
    std::any (*userData)();
};

// Gold and experience icons in flight from the middle of the screen to their counters.
void FlyGoldAndExperience() {
    auto* events = LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::EventComponent>();
    ASSERT_NE(events, nullptr);
    // No count is passed, so the event's default number of icons flies.
    events->Fire(nullptr, ShowFlyGoodEffectEventArg::Create(GoodType::Gold, {270, 480}, {60, 905}));
    events->Fire(nullptr, ShowFlyGoodEffectEventArg::Create(GoodType::Exp, {270, 480}, {310, 905}));
}

// Every panel drawn over the salon in a real 540 x 960 window, in both languages; the frames
// are kept as SALON_PANELS_SCREENSHOT<panel>_<language>.png when that is set.
class PanelsWindowTest : public ::testing::TestWithParam<Loomkit::Language> {
protected:
    void SetUp() override {
        // Skipping here skips the test body, but TearDown still runs, with no salon built and leak
        // checking untouched.
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();  // the GL driver keeps allocations of its own
#endif
        ASSERT_TRUE(window.Open("Salon panels", {540, 960}, false));
        // The language of the run from its start, as --language gives it, so that the play
        // screen under the panels speaks it too.
        engine::CommandLine::Current().language =
            GetParam() == Loomkit::Language::English ? "en" : "zh";
        // Built here and not as a plain member, since a member would start before the language was
        // set.
        salon = std::make_unique<testsupport::SalonHarness>();
        ASSERT_TRUE(salon->RunToBattle());
        ASSERT_EQ(Lauch::Localization->Language(), GetParam());
    }
    void TearDown() override {
        // The salon goes first, while the window is still open.
        salon.reset();
        // The command line is shared by the whole process, so a language left in it would reach
        // later tests.
        engine::CommandLine::Current().language = m_SavedLanguage;
#if defined(__SANITIZE_ADDRESS__)
        // Enabling has to match the disabling in SetUp, which a skipped test never reached; hence
        // the same condition.
        if (std::getenv("DISPLAY") != nullptr) __lsan_enable();
#endif
    }
    // Gives the path of the written picture, or an empty string if it could not be written.
    std::string Shot(const std::string& name) {
        const char* keep = std::getenv("SALON_PANELS_SCREENSHOT");
        const std::string language = GetParam() == Loomkit::Language::English ? "en" : "zh";
        const std::string file = name + "_" + language + ".png";
        // The variable is put straight in front of the name as a prefix, so a folder needs its
        // closing slash: "shots/" gives shots/0_UIUpgrade_en.png. Without it the picture goes to
        // the scratch folder.
        const std::string path = keep != nullptr ? std::string(keep) + file : folder.File(file);
        // Thirty frames give opening animations time to settle before the shot.
        for (int i = 0; i < 30; ++i) engine::FrameLoop::RunFrame(window);
        return window.Screenshot(path) ? path : std::string();
    }

    // Read when the fixture is constructed, before SetUp overwrites the value.
    std::string m_SavedLanguage = engine::CommandLine::Current().language;
    engine::SdlPlatform window;
    std::unique_ptr<testsupport::SalonHarness> salon;
    ScratchFolder folder{"salon-panels"};
};

TEST_P(PanelsWindowTest, EveryPanelDrawsOverThePlayScreen) {
    // UIUpgrade comes twice, with a reward row and with a null one, as the two look different. The
    // null is cast so that the any still holds the pointer type the panel expects.
    const Panel panels[] = {
        {"UIUpgrade",
         [] { return std::any(Lauch::DataTable->GetDataTableRow<LevelConfigInfo>(3)); }},
        {"UIUpgrade", [] { return std::any(static_cast<const LevelConfigInfo*>(nullptr)); }},
        {"UIHire", [] { return std::any(); }},
        {"UIRobot", [] { return std::any(); }},
        {"UIAdReward",
         [] {
             return std::any(AdRewardInfoData::Create(ConstClassValue::AdRewardType::Speed, 300));
         }},
        {"UIConfirmMessage",
         [] {
             return std::any(ConfirmMessage::Create(
                 Lauch::Localization->GetString("NewWorld_Content"), [] {}));
         }},
        {"UISetting", [] { return std::any(); }},
        {"UIMessage", [] { return std::any(Lauch::Localization->GetString("AdNotReady")); }},
    };
    int index = 0;
    for (const Panel& panel : panels) {
        SCOPED_TRACE(panel.name);
        auto* form = Lauch::UI->OpenUIFormByName(panel.name, panel.userData(), true);
        ASSERT_NE(form, nullptr);
        // The running number keeps the two UIUpgrade pictures apart, as 0_UIUpgrade and
        // 1_UIUpgrade.
        const std::string path = Shot(std::to_string(index++) + "_" + panel.name);
        ASSERT_FALSE(path.empty());
        const auto image = engine::ImageFile::LoadPng(path);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->Width(), 540);
        // Closing takes some frames; running them now keeps this panel out of the next picture.
        Lauch::UI->CloseUIForm(form->UIForm());
        for (int i = 0; i < 10; ++i) engine::FrameLoop::RunFrame(window);
    }
    // The effects overlay stays open; its icons fly on request.
    FlyGoldAndExperience();
    // After eight panels the index is 8, so this picture sorts last.
    EXPECT_FALSE(Shot(std::to_string(index) + "_UIEffect").empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, PanelsWindowTest,
                         ::testing::Values(Loomkit::Language::English,
                                           Loomkit::Language::ChineseSimplified),
                         [](const auto& info) {
                             // gtest builds the test name from this text, and such names may not
                             // contain spaces or dashes.
                             return info.param == Loomkit::Language::English ? "English"
                                                                             : "Chinese";
                         });

}  // namespace
