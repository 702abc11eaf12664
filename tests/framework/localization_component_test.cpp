#include "framework/runtime/localization_component.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/frame_loop.h"
#include "engine/app/null_platform.h"
#include "engine/core/destroy_queue.h"
#include "engine/core/game_object.h"
#include "engine/core/logger.h"
#include "engine/core/scene.h"
#include "engine/localization/device_language.h"
#include "engine/localization/localization_package.h"
#include "engine/time/time.h"
#include "framework/core/i_data_table_manager.h"
#include "framework/core/language_config_info.h"
#include "framework/core/loomkit_entry.h"
#include "framework/core/loomkit_log.h"
#include "framework/runtime/default_log_helper.h"

using Loomkit::Language;
using LoomkitRuntime::LocalizationComponent;

namespace {

class LocalizationComponentTest : public ::testing::Test {
protected:
    LocalizationComponentTest() {
        engine::Time::Reset();
        engine::Logger::SetConsole(false);
        engine::Logger::SetCapture(
            [](engine::LogLevel, std::string_view message, void* context) {
                static_cast<std::vector<std::string>*>(context)->emplace_back(message);
            },
            &lines);
        Loomkit::LoomkitLog::SetLogHelper(std::make_unique<LoomkitRuntime::DefaultLogHelper>());
        auto* table = Loomkit::LoomkitEntry::GetModule<Loomkit::IDataTableManager>()
                          ->CreateDataTable<Loomkit::LanguageConfigInfo>();
        auto row = std::make_unique<Loomkit::LanguageConfigInfo>();
        row->ID = 1;
        row->Key = "MaxLevel";
        row->ChineseSimplified = "已满级";
        row->English = "Max level";
        table->AddDataRow(std::move(row));
    }
    ~LocalizationComponentTest() override {
        engine::DeviceLanguage::Override("");
        Loomkit::LoomkitLog::SetLogHelper(nullptr);
        engine::Logger::SetCapture(nullptr, nullptr);
        engine::Logger::SetConsole(true);
        scene.reset();
        Loomkit::LoomkitEntry::Shutdown();
        engine::LocalizationPackage::Reset();
        engine::LocalizationPackage::SetCatalogFolder("");
        engine::DestroyQueue::Clear();
    }
    LocalizationComponent* Start(const std::string& helperType) {
        auto* component = engine::GameObject::Create("Localization")->AddComponent<LocalizationComponent>();
        component->m_LocalizationHelperTypeName = helperType;
        engine::FrameLoop::RunFrame(platform);
        return component;
    }

    std::vector<std::string> lines;
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("Test");
    engine::NullPlatform platform;
};

}  // namespace

TEST_F(LocalizationComponentTest, TraditionalChineseDeviceReadsTheEnglishColumn) {
    engine::DeviceLanguage::Override("zh_TW.UTF-8");
    auto* localization = Start("LoomkitRuntime::DefaultLocalizationHelper");
    EXPECT_NE(localization->GetTransform()->Find("Localization Helper"), nullptr);
    EXPECT_EQ(localization->Language(), Language::ChineseTraditional);
    localization->LoadData();
    EXPECT_EQ(localization->GetString("MaxLevel"), "Max level");
    EXPECT_EQ(localization->GetString("Nope"), "<NoKey>Nope");
    EXPECT_EQ(LocalizationComponent::Instance(), localization);
}

TEST_F(LocalizationComponentTest, UnknownDeviceLanguageIsReportedAndFallsBack) {
    engine::DeviceLanguage::Override("xx_YY");
    auto* localization = Start("LoomkitRuntime::DefaultLocalizationHelper");
    EXPECT_EQ(localization->Language(), Language::Unspecified);
    EXPECT_EQ(lines, (std::vector<std::string>{"Language is invalid."}));
    localization->LoadData();
    EXPECT_EQ(localization->GetString("MaxLevel"), "Max level");
}

TEST_F(LocalizationComponentTest, LanguageOptionPicksTheGameCatalog) {
    engine::LocalizationPackage::SetCatalogFolder(std::string(SALON_ASSETS_DIR) + "/Localization");
    engine::DeviceLanguage::Override("zh");
    auto* localization = Start("LoomkitRuntime::PackageLocalizationHelper");
    EXPECT_EQ(localization->Language(), Language::ChineseSimplified);
    localization->LoadData();
    EXPECT_EQ(localization->GetString("LevelShow", 3), "3级解锁");
}

TEST_F(LocalizationComponentTest, MissingHelperClassStopsTheStart) {
    auto* localization = Start("Nope::Helper");
    EXPECT_EQ(lines, (std::vector<std::string>{"Can not find helper type 'Nope::Helper'.",
                                               "Can not create localization helper."}));
    EXPECT_EQ(localization->Language(), Language::Unspecified);
}
