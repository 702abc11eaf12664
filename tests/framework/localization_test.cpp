/*
 * Checks the localization code from the bottom up: mapping a device language to a game language,
 * composing the shown text, the manager's guards, and two helpers that find texts in an engine
 * package or in a language table. The path through the manager is to set a helper, set a language,
 * call LoadData and then GetString. A failed lookup gives a marked text instead of an exception,
 * so the tests compare whole strings. The package and the modules are global state, which the
 * tests that touch them put back at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/localization/localization_package.h"
#include "engine/localization/system_language.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/base/loomkit_exception.h"
#include "framework/core/localization/localization_manager.h"
#include "framework/core/localization/localized_string.h"
#include "framework/core/table/i_data_table_manager.h"
#include "framework/core/table/language_config_info.h"
#include "framework/runtime/localization/default_localization_helper.h"
#include "framework/runtime/localization/localization_helper_base.h"
#include "framework/runtime/localization/package_localization_helper.h"

using Loomkit::Language;
using Loomkit::LocalizedString;
using LoomkitRuntime::LocalizationHelperBase;

// Pins the cases where no plain one-to-one mapping applies. Chinese without a script becomes
// simplified and Portuguese becomes the Portugal variant. Hindi falls back to English, but Unknown
// stays Unspecified, so a caller can still tell that the device gave no usable answer.
TEST(LocalizationHelperBase, DeviceLanguagesMapToGameLanguages) {
    using engine::SystemLanguage;
    const struct {
        SystemLanguage device;
        Language language;
    } cases[] = {
        {SystemLanguage::English, Language::English},
        {SystemLanguage::German, Language::German},
        {SystemLanguage::Chinese, Language::ChineseSimplified},
        {SystemLanguage::ChineseSimplified, Language::ChineseSimplified},
        {SystemLanguage::ChineseTraditional, Language::ChineseTraditional},
        {SystemLanguage::Portuguese, Language::PortuguesePortugal},
        {SystemLanguage::Hindi, Language::English},
        {SystemLanguage::Unknown, Language::Unspecified},
    };
    // The device value is printed as a number so that a failure tells which row broke.
    for (const auto& c : cases)
        EXPECT_EQ(LocalizationHelperBase::FromSystemLanguage(c.device), c.language)
            << static_cast<int>(c.device);
}

// Compose takes the key, a pointer to the text found for it (null when there is none) and the
// arguments. A null text gives "<NoKey>" plus the key, even when arguments are passed. Without
// arguments the text is returned unformatted, so "Level {0}" keeps its placeholder. A placeholder
// with no matching argument gives "<Error>", then the key, the text, the arguments and the reason,
// joined by commas.
TEST(LocalizedString, MissingKeysArgumentsAndBadFormats) {
    const std::string plain = "Level {0}";
    const std::string pair = "{0} of {1}";
    const std::string bad = "Level {1}";
    const std::string bad2 = "{2}";
    // Three arguments of different types, so the valid placeholder indexes run from 0 to 2.
    const std::vector<Loomkit::FormatArg> many = {1, "x", 2.5};
    const struct {
        std::string shown;
        const char* expected;
    } cases[] = {
        {LocalizedString::Compose("MaxLevel", nullptr), "<NoKey>MaxLevel"},
        {LocalizedString::Compose("LevelShow", &plain), "Level {0}"},
        {LocalizedString::Compose("LevelShow", &plain, std::vector<Loomkit::FormatArg>{3}),
         "Level 3"},
        {LocalizedString::Compose("Pair", &pair, std::vector<Loomkit::FormatArg>{1, 2}), "1 of 2"},
        {LocalizedString::Compose("Gone", nullptr, std::vector<Loomkit::FormatArg>{3}),
         "<NoKey>Gone"},
        {LocalizedString::Compose("LevelShow", &bad, std::vector<Loomkit::FormatArg>{3}),
         "<Error>LevelShow,Level {1},3,Format is invalid."},
        {LocalizedString::Compose("Pair", &bad2, std::vector<Loomkit::FormatArg>{3, "b"}),
         "<Error>Pair,{2},3,b,Format is invalid."},
    };
    for (const auto& c : cases) EXPECT_EQ(c.shown, c.expected);
    // Surplus arguments are no error: {0} takes the 1, and "x" and 2.5 go unused.
    EXPECT_EQ(LocalizedString::Compose("Many", &plain, many), "Level 1");
    // One past the last valid index, which makes the error text list all three arguments, 2.5
    // included.
    const std::string four = "{3}";
    EXPECT_EQ(LocalizedString::Compose("Many", &four, many),
              "<Error>Many,{3},1,x,2.5,Format is invalid.");
}

// Covers a manager that has no helper. SystemLanguage has its own message, while LoadData and
// GetString share another.
TEST(LocalizationManager, RefusesUnspecifiedAndWorksOnlyWithAHelper) {
    Loomkit::LocalizationManager manager;
    // Returns the message of the exception, or a fixed text when the call succeeds, so both
    // outcomes can be compared as strings. An exception of another type passes through and fails
    // the test.
    const auto message = [](auto&& call) {
        try {
            call();
        } catch (const Loomkit::LoomkitException& e) { return std::string(e.what()); }
        return std::string("no exception");
    };
    EXPECT_EQ(message([&] { manager.Language(Language::Unspecified); }), "Language is invalid.");
    // The refused assignment above left the language at its initial value.
    EXPECT_EQ(manager.Language(), Language::Unspecified);
    EXPECT_EQ(message([&] { manager.SystemLanguage(); }),
              "You must set localization helper first.");
    EXPECT_EQ(message([&] { manager.LoadData(); }), "Localization helper is invalid.");
    EXPECT_EQ(message([&] { manager.GetString("MaxLevel"); }), "Localization helper is invalid.");
}

TEST(PackageLocalizationHelper, SwitchesThePackageForEnglishAndSimplifiedChinese) {
    // The catalog folder is static state of the package and has to be set before the first
    // LoadData needs the catalogs.
    engine::LocalizationPackage::SetCatalogFolder(std::string(SALON_ASSETS_DIR) + "/Localization");
    // The manager is given only a raw pointer to the helper, so the helper is declared first and
    // is destroyed after the manager.
    LoomkitRuntime::PackageLocalizationHelper helper;
    Loomkit::LocalizationManager manager;
    manager.SetLocalizationHelper(&helper);

    manager.Language(Language::English);
    manager.LoadData();
    EXPECT_EQ(engine::LocalizationPackage::LanguageName(), "English (United States)");
    EXPECT_EQ(manager.GetString("LevelShow", 5), "Unlocks at level 5");
    EXPECT_EQ(manager.GetString("Missing"), "<NoKey>Missing");

    manager.Language(Language::ChineseSimplified);
    manager.LoadData();
    EXPECT_EQ(engine::LocalizationPackage::LanguageCode(), "zh-CN");
    EXPECT_EQ(manager.GetString("MaxLevel"), "已满级");

    // Depends on the block above: the package still holds zh-CN from there, and loading a language
    // this helper does not switch to must leave it alone.
    manager.Language(Language::ChineseTraditional);
    manager.LoadData();
    EXPECT_EQ(engine::LocalizationPackage::LanguageCode(), "zh-CN")
        << "other languages leave the package";
    // The package outlives the test, so its language and folder are put back for whatever runs
    // next.
    engine::LocalizationPackage::Reset();
    engine::LocalizationPackage::SetCatalogFolder("");
}

namespace {

// Builds a table row with both text columns filled. The caller owns it and hands it straight to
// AddDataRow.
std::unique_ptr<Loomkit::LanguageConfigInfo> Row(int id, const char* key, const char* chinese,
                                                 const char* english) {
    auto row = std::make_unique<Loomkit::LanguageConfigInfo>();
    row->ID = id;
    row->Key = key;
    row->ChineseSimplified = chinese;
    row->English = english;
    return row;
}

}  // namespace

// The helper is given no table, so the rows must be in the table manager before LoadLocalization
// runs. Languages other than simplified Chinese read the English column here, Unspecified
// included.
TEST(DefaultLocalizationHelper, ReadsTheLanguageColumnOrEnglish) {
    auto* tables = Loomkit::LoomkitEntry::GetModule<Loomkit::IDataTableManager>();
    auto* table = tables->CreateDataTable<Loomkit::LanguageConfigInfo>();
    table->AddDataRow(Row(1, "MaxLevel", "已满级", "Max level"));
    table->AddDataRow(Row(2, "LevelShow", "{0}级解锁", "Unlocks at level {0}"));
    // Repeats the key of row 1 with other texts. The first row must win, so neither "重复" nor
    // "Repeated" may show up below.
    table->AddDataRow(Row(3, "MaxLevel", "重复", "Repeated"));

    LoomkitRuntime::DefaultLocalizationHelper helper;
    const struct {
        Language language;
        const char* maxLevel;
        const char* levelShow;
    } cases[] = {
        {Language::ChineseSimplified, "已满级", "5级解锁"},
        {Language::English, "Max level", "Unlocks at level 5"},
        {Language::ChineseTraditional, "Max level", "Unlocks at level 5"},  // no such column
        {Language::Unspecified, "Max level", "Unlocks at level 5"},
    };
    // One helper is reloaded for each language, so a load must replace the earlier texts and not
    // keep or add to them.
    for (const auto& c : cases) {
        helper.LoadLocalization(c.language);
        // Three rows hold two distinct keys, and the count stays at 2 after every reload.
        EXPECT_EQ(helper.Count(), 2u);
        EXPECT_EQ(helper.GetString("MaxLevel"), c.maxLevel) << static_cast<int>(c.language);
        const std::vector<Loomkit::FormatArg> five = {5};
        EXPECT_EQ(helper.GetString("LevelShow", five), c.levelShow) << static_cast<int>(c.language);
    }
    // An unknown key gives a marked text, but an empty key is a caller error and throws.
    EXPECT_EQ(helper.GetString("Nope"), "<NoKey>Nope");
    EXPECT_THROW(helper.GetString(""), Loomkit::LoomkitException);
    // The table belongs to a module that outlives the test body. Shutting down keeps its rows away
    // from later tests, and the table pointer must not be used after this.
    Loomkit::LoomkitEntry::Shutdown();
}
