/*
 * Tests how the device language is chosen and how translation catalogs are loaded. A locale name
 * maps to a language, and a fixed precedence decides which source supplies that name. A catalog is
 * a JSON file named after the language code, and it replaces the current one only if it loads.
 * Environment, command line and catalog state belong to the whole process, so the tests tidy up
 * after themselves.
 */
#include "engine/localization/localization_package.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/app/command_line.h"
#include "engine/localization/device_language.h"
#include "support/scratch_folder.h"

using engine::DeviceLanguage;
using engine::LocalizationPackage;
using engine::SystemLanguage;

TEST(DeviceLanguage, ReadsLocaleNames) {
    // For Chinese, the script decides before the region: zh-Hant-CN is Traditional although zh_CN
    // is Simplified, and a bare zh stays undecided. "C" and "POSIX" count as English, but an
    // unrecognised code such as xx_YY gives Unknown.
    const struct {
        const char* locale;
        SystemLanguage language;
    } cases[] = {
        {"en_US.UTF-8", SystemLanguage::English},
        {"de_DE@euro", SystemLanguage::German},
        {"zh", SystemLanguage::Chinese},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh-Hant-CN", SystemLanguage::ChineseTraditional},
        {"pt_BR", SystemLanguage::Portuguese},
        {"nb_NO", SystemLanguage::Norwegian},
        {"C", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"", SystemLanguage::English},
        {"xx_YY", SystemLanguage::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeviceLanguage::FromLocale(c.locale), c.language) << c.locale;
}

TEST(DeviceLanguage, LcAllThenLcMessagesThenLangAndTheOverrideFirst) {
    // All three variables are set first and then removed from the strongest down, so each check
    // shows which one takes over. The final 1 overwrites a value inherited from the shell.
    setenv("LANG", "fr_FR.UTF-8", 1);
    setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    setenv("LC_ALL", "zh_TW.UTF-8", 1);
    EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::ChineseTraditional);
    unsetenv("LC_ALL");
    EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::Japanese);
    unsetenv("LC_MESSAGES");
    EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::French);
    engine::CommandLine::Current().language = "zh";
    EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::Chinese) << "--language beats the locale";
    // An explicit override beats even the command line, which still says "zh" here.
    DeviceLanguage::Override("en");
    EXPECT_EQ(DeviceLanguage::Current(), SystemLanguage::English);
    DeviceLanguage::Override("");
    engine::CommandLine::Current().language.clear();
    unsetenv("LANG");
}

TEST(LocalizationPackage, LoadsTheGameCatalogs) {
    LocalizationPackage::SetCatalogFolder(std::string(SALON_ASSETS_DIR) + "/Localization");
    LocalizationPackage::SetLanguage("English (United States)", "en-US");
    // A missing key gives a null pointer, so this has to stop the test before the next line
    // dereferences it.
    ASSERT_NE(LocalizationPackage::GetTranslation("MaxLevel"), nullptr);
    EXPECT_EQ(*LocalizationPackage::GetTranslation("MaxLevel"), "Max level");
    const std::size_t english = LocalizationPackage::Count();
    LocalizationPackage::SetLanguage("Chinese (Simplified)", "zh-CN");
    EXPECT_EQ(LocalizationPackage::LanguageCode(), "zh-CN");
    // A key added to only one of the two catalogs makes the counts differ and fails here.
    EXPECT_EQ(LocalizationPackage::Count(), english) << "both catalogs have the same keys";
    EXPECT_EQ(LocalizationPackage::GetTranslation("NoSuchKey"), nullptr);
    LocalizationPackage::Reset();
    LocalizationPackage::SetCatalogFolder("");
}

TEST(LocalizationPackage, BadCatalogsNameTheFileAndKeepTheLanguage) {
    ScratchFolder folder("localization-catalogs");
    ScratchFolder::Write(folder.File("en-US.json"), R"({"Hello": "Hello"})");
    ScratchFolder::Write(folder.File("broken.json"), R"({"Hello": )");
    ScratchFolder::Write(folder.File("number.json"), R"({"Count": 3})");
    LocalizationPackage::SetCatalogFolder(folder.Path().string());
    LocalizationPackage::SetLanguage("English", "en-US");
    // One case per stage of loading: no such file, text that ends before its value, and valid JSON
    // whose value is a number. The file name starts each expected message, and a substring search
    // allows for a folder in front of it.
    const struct {
        const char* code;
        const char* message;
    } cases[] = {
        {"missing", "missing.json: localization catalog not found"},
        {"broken", "broken.json: not valid JSON"},
        {"number", "number.json: key 'Count' must map to a text"},
    };
    for (const auto& c : cases) {
        try {
            LocalizationPackage::SetLanguage("X", c.code);
            // Unlike FAIL, this doesn't return, so the remaining cases and the clean-up below
            // still run.
            ADD_FAILURE() << c.code;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // The failed load must leave the language set before the loop in place.
        EXPECT_EQ(LocalizationPackage::LanguageCode(), "en-US");
    }
    LocalizationPackage::Reset();
    LocalizationPackage::SetCatalogFolder("");
}
