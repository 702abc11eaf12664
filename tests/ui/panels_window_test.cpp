#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/lauch.h"
#include "economy/config/level_config_info.h"
#include "engine/app/frame_loop.h"
#include "engine/app/sdl_platform.h"
#include "engine/render/image_file.h"
#include "framework/core/localization/language.h"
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

struct Panel {
    const char* name;
    std::any (*userData)();
};

// Every panel drawn over the salon in a real 540 x 960 window, in both languages; the frames
// are kept as SALON_PANELS_SCREENSHOT<panel>_<language>.png when that is set.
class PanelsWindowTest : public ::testing::TestWithParam<Loomkit::Language> {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();  // the GL driver keeps allocations of its own
#endif
        ASSERT_TRUE(window.Open("Salon panels", {540, 960}, false));
        ASSERT_TRUE(salon.RunToBattle());
        Lauch::Localization->Language(GetParam());
        Lauch::Localization->LoadData();
    }
    void TearDown() override {
#if defined(__SANITIZE_ADDRESS__)
        if (std::getenv("DISPLAY") != nullptr) __lsan_enable();
#endif
    }
    std::string Shot(const std::string& name) {
        const char* keep = std::getenv("SALON_PANELS_SCREENSHOT");
        const std::string language = GetParam() == Loomkit::Language::English ? "en" : "zh";
        const std::string file = name + "_" + language + ".png";
        const std::string path = keep != nullptr ? std::string(keep) + file : folder.File(file);
        for (int i = 0; i < 30; ++i) engine::FrameLoop::RunFrame(window);
        return window.Screenshot(path) ? path : std::string();
    }

    engine::SdlPlatform window;
    testsupport::SalonHarness salon;
    ScratchFolder folder{"salon-panels"};
};

TEST_P(PanelsWindowTest, EveryPanelDrawsOverThePlayScreen) {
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
         [] { return std::any(ConfirmMessage::Create("Open the next salon?", [] {})); }},
        {"UISetting", [] { return std::any(); }},
        {"UIMessage", [] { return std::any(std::string("Please Wait,AD not ready")); }},
    };
    int index = 0;
    for (const Panel& panel : panels) {
        SCOPED_TRACE(panel.name);
        auto* form = Lauch::UI->OpenUIFormByName(panel.name, panel.userData(), true);
        ASSERT_NE(form, nullptr);
        const std::string path = Shot(std::to_string(index++) + "_" + panel.name);
        ASSERT_FALSE(path.empty());
        const auto image = engine::ImageFile::LoadPng(path);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->Width(), 540);
        Lauch::UI->CloseUIForm(form->UIForm());
        for (int i = 0; i < 10; ++i) engine::FrameLoop::RunFrame(window);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PanelsWindowTest,
                         ::testing::Values(Loomkit::Language::English,
                                           Loomkit::Language::ChineseSimplified),
                         [](const auto& info) {
                             return info.param == Loomkit::Language::English ? "English"
                                                                             : "Chinese";
                         });

}  // namespace
