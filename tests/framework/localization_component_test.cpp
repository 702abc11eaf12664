/*
 * Checks how localized text is resolved, from the device language through a helper to a data table
 * or a catalog, and how an image finds its sprite by name. The fixture fills a table with one row
 * and captures the engine's log; its Start creates the component and runs one frame, after which a
 * test calls LoadData before it reads any string. Modules, log capture and device language are
 * global, so the destructor puts them back.
 */
#include "framework/runtime/localization/localization_component.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/frame_loop.h"
#include "engine/app/null_platform.h"
#include "engine/assets/resources.h"
#include "engine/core/destroy_queue.h"
#include "engine/core/game_object.h"
#include "engine/core/logger.h"
#include "engine/core/scene.h"
#include "engine/localization/device_language.h"
#include "engine/localization/localization_package.h"
#include "engine/prefs/player_prefs.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/base/loomkit_exception.h"
#include "framework/core/base/loomkit_log.h"
#include "framework/core/table/i_data_table_manager.h"
#include "framework/core/table/language_config_info.h"
#include "framework/core/table/sprite_config_info.h"
#include "framework/runtime/components/base_component.h"
#include "framework/runtime/components/default_log_helper.h"
#include "framework/runtime/components/event_component.h"
#include "framework/runtime/localization/localize_rich_text.h"
#include "framework/runtime/localization/localize_text.h"
#include "framework/runtime/runtime_types.h"
#include "framework/runtime/utility/runtime_extension.h"

using Loomkit::Language;
using LoomkitRuntime::LocalizationComponent;

namespace {

class LocalizationComponentTest : public ::testing::Test {
protected:
    LocalizationComponentTest() {
        LoomkitRuntime::RuntimeTypes::Register();
        engine::Time::Reset();
        engine::Logger::SetConsole(false);
        // The handler has no captures, so the vector travels as the context pointer; the
        // destructor has to detach it before lines itself is destroyed.
        engine::Logger::SetCapture(
            [](engine::LogLevel, std::string_view message, void* context) {
                static_cast<std::vector<std::string>*>(context)->emplace_back(message);
            },
            &lines);
        Loomkit::LoomkitLog::SetLogHelper(std::make_unique<LoomkitRuntime::DefaultLogHelper>());
        auto* table = Loomkit::LoomkitEntry::GetModule<Loomkit::IDataTableManager>()
                          ->CreateDataTable<Loomkit::LanguageConfigInfo>();
        auto row = std::make_unique<Loomkit::LanguageConfigInfo>();
        // Has Simplified Chinese and English text only, so other languages show which column is
        // fallen back on.
        row->ID = 1;
        row->Key = "MaxLevel";
        row->ChineseSimplified = "已满级";
        row->English = "Max level";
        table->AddDataRow(std::move(row));
        auto* framework = engine::GameObject::Create("Loomkit");
        framework->AddComponent<LoomkitRuntime::BaseComponent>();
        framework->AddComponent<LoomkitRuntime::EventComponent>();
        // Drops what building the framework logged, so that a test can compare the whole of lines
        // with its own messages.
        lines.clear();
    }
    ~LocalizationComponentTest() override {
        engine::DeviceLanguage::Override("");
        Loomkit::LoomkitLog::SetLogHelper(nullptr);
        engine::Logger::SetCapture(nullptr, nullptr);
        engine::Logger::SetConsole(true);
        // The components go while the modules they use still exist; shutting down the modules
        // comes after.
        scene.reset();
        Loomkit::LoomkitEntry::Shutdown();
        engine::LocalizationPackage::Reset();
        engine::LocalizationPackage::SetCatalogFolder("");
        engine::DestroyQueue::Clear();
        engine::PlayerPrefs::DeleteAll();
    }
    LocalizationComponent* Start(const std::string& helperType) {
        auto* component =
            engine::GameObject::Create("Localization")->AddComponent<LocalizationComponent>();
        // The helper name is read when the frame starts the component, so it has to be set between
        // AddComponent and RunFrame. The component is returned even if its start failed.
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
    // The locale maps to Traditional Chinese with its encoding suffix ignored. The component goes
    // on reporting that language, while the text comes from the English column.
    engine::DeviceLanguage::Override("zh_TW.UTF-8");
    auto* localization = Start("LoomkitRuntime::DefaultLocalizationHelper");
    EXPECT_NE(localization->GetTransform()->Find("Localization Helper"), nullptr);
    EXPECT_EQ(localization->Language(), Language::ChineseTraditional);
    localization->LoadData();
    EXPECT_EQ(localization->GetString("MaxLevel"), "Max level");
    // An unknown key yields the key itself behind a marker, not an empty text or an exception.
    EXPECT_EQ(localization->GetString("Nope"), "<NoKey>Nope");
    EXPECT_EQ(LocalizationComponent::Instance(), localization);

    // A text read after the framework shut down is a clear error, not a freed module.
    Loomkit::LoomkitEntry::Shutdown();
    EXPECT_THROW(localization->GetString("MaxLevel"), Loomkit::LoomkitException);
}

TEST_F(LocalizationComponentTest, UnknownDeviceLanguageIsReportedAndFallsBack) {
    engine::DeviceLanguage::Override("xx_YY");
    auto* localization = Start("LoomkitRuntime::DefaultLocalizationHelper");
    // The unknown locale is logged once and leaves the language unspecified; lookups still work
    // and use the English column.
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
    // The fixture's table has no such key, so the text comes from the catalog, with 3 put in by
    // formatting.
    EXPECT_EQ(localization->GetString("LevelShow", 3), "3级解锁");
}

TEST_F(LocalizationComponentTest, MissingHelperClassStopsTheStart) {
    auto* localization = Start("Nope::Helper");
    // The start ends with these two messages and picks no language, so Language keeps its
    // unspecified value.
    EXPECT_EQ(lines, (std::vector<std::string>{"Can not find helper type 'Nope::Helper'.",
                                               "Can not create localization helper."}));
    EXPECT_EQ(localization->Language(), Language::Unspecified);
}

TEST_F(LocalizationComponentTest, TextBehavioursShowTheKeyWhenEnabled) {
    auto* table = Loomkit::LoomkitEntry::GetModule<Loomkit::IDataTableManager>()
                      ->GetDataTable<Loomkit::LanguageConfigInfo>();
    auto row = std::make_unique<Loomkit::LanguageConfigInfo>();
    row->ID = 2;
    row->Key = "Padded";
    // The outer blanks and the line break tell the two behaviours apart: LocalizeText trims them,
    // LocalizeRichText keeps them, and both leave the tags alone.
    row->ChineseSimplified = "  <b>满</b>\n";
    row->English = "  <b>Max</b>\n";
    table->AddDataRow(std::move(row));
    engine::DeviceLanguage::Override("en");
    auto* localization = Start("LoomkitRuntime::DefaultLocalizationHelper");
    localization->LoadData();

    auto* plainObject = engine::GameObject::Create("plain");
    auto* plain = plainObject->AddComponent<engine::Text>();
    // The behaviour reads its key when it is enabled, so the object is switched off until the key
    // has been set.
    plainObject->SetActive(false);
    auto* localize = plainObject->AddComponent<LoomkitRuntime::LocalizeText>();
    localize->dictionaryKey = "Padded";
    auto* richObject = engine::GameObject::Create("rich");
    auto* rich = richObject->AddComponent<engine::Text>();
    richObject->SetActive(false);
    richObject->AddComponent<LoomkitRuntime::LocalizeRichText>()->dictionaryKey = "Padded";
    auto* emptyObject = engine::GameObject::Create("empty");
    auto* empty = emptyObject->AddComponent<engine::Text>();
    empty->SetText("kept");
    emptyObject->AddComponent<LoomkitRuntime::LocalizeText>();

    plainObject->SetActive(true);
    richObject->SetActive(true);
    EXPECT_EQ(plain->GetText(), "<b>Max</b>");
    EXPECT_EQ(rich->GetText(), "  <b>Max</b>\n");
    EXPECT_EQ(empty->GetText(), "kept") << "an empty key changes nothing";

    localization->Language(Language::ChineseSimplified);
    localization->LoadData();
    // The text is looked up on enabling, so the object is switched off and on to pick up the new
    // language, after LoadData has loaded it.
    plainObject->SetActive(false);
    plainObject->SetActive(true);
    EXPECT_EQ(plain->GetText(), "<b>满</b>");
}

TEST_F(LocalizationComponentTest, SetImageReportsAnUnknownName) {
    auto* image = engine::GameObject::Create("icon")->AddComponent<engine::Image>();
    // The fixture creates no sprite table, and this is treated like an unknown name: one logged
    // line and no sprite, without a throw.
    LoomkitRuntime::RuntimeExtension::SetImage(image, "upgradeIcon_1");
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{"imageName:upgradeIcon_1 is not find in SpriteConfigInfo"}));
    EXPECT_EQ(image->GetSprite(), nullptr);

    auto* sprites = Loomkit::LoomkitEntry::GetModule<Loomkit::IDataTableManager>()
                        ->CreateDataTable<Loomkit::SpriteConfigInfo>();
    auto row = std::make_unique<Loomkit::SpriteConfigInfo>();
    row->ID = 1;
    row->ImageName = "MoneyIcon";
    row->ImageSprite = "Sprites/MoneyIcon";
    sprites->AddDataRow(std::move(row));
    // The resource root is global; the copy taken here restores it right after the load, before
    // the assert can end the test early.
    const std::string root = engine::Resources::Root();
    engine::Resources::SetRoot(SALON_ASSETS_DIR);
    LoomkitRuntime::RuntimeExtension::SetImage(image, "MoneyIcon");
    engine::Resources::SetRoot(root);
    ASSERT_NE(image->GetSprite(), nullptr);
    // Still the one line from the failed lookup: the successful one logs nothing.
    EXPECT_EQ(lines.size(), 1u);
}
