/*
 * Checks how the SDK settings are read from JSON. One test parses an empty object to pin the
 * defaults, one loads the asset that ships with the game, and one feeds single good and bad
 * values. Bad input is expected to throw an error that names both the asset and the field, so that
 * whoever edits the asset can find the mistake.
 */
#include <gtest/gtest.h>

#include "engine/json/json_value.h"
#include "sdk/bundle/sdk_bundle_settings.h"
#include "sdk_fixture.h"

namespace {

using Kivrano::SDKBundleSettings;
using Kivrano::SDKBundleSettingsError;

// The two names serve different readers: the first labels errors in the JSON syntax, the second
// appears in errors about the settings' fields.
SDKBundleSettings ParseText(const std::string& text) {
    return SDKBundleSettings::Parse(engine::JsonValue::Parse(text, "Settings.json"),
                                    "SDKBundle/Settings.json");
}

// No field is required, so an empty object parses. The switches that start as true are
// enableOpenIntervalTime and consentRequired; a missing key must not turn them off.
TEST(SDKBundleSettingsTest, AnEmptyAssetHoldsTheDefaults) {
    const SDKBundleSettings s = ParseText("{}");
    EXPECT_FALSE(s.enableFPS);
    EXPECT_TRUE(s.enableOpenIntervalTime);
    EXPECT_FLOAT_EQ(s.firstOpenInterstitialIntervalTime, 180.f);
    EXPECT_FLOAT_EQ(s.OpenInterstitialIntervalTime, 60.f);
    EXPECT_FLOAT_EQ(s.interstitialIntervalTime, 10.f);
    // Joined with or, so a single switch that is on by default fails the check.
    EXPECT_FALSE(s.enableMediationAdReview || s.enableDevMode || s.enableBanner ||
                 s.enableIOSBanner);
    EXPECT_EQ(s.bannerBGColor, engine::Color::white());
    EXPECT_TRUE(s.mediationSdkKey.empty() && s.AttributionAPIkey.empty() &&
                s.AttributionSecretkey.empty() && s.socialAppId.empty());
    EXPECT_FALSE(s.EditorIdfa.has_value());
    EXPECT_TRUE(s.consentRequired);
}

TEST(SDKBundleSettingsTest, TheShippedAssetNamesEveryFieldAndNoKeyValue) {
    // The load below resolves its path against this root, so the root is set first.
    engine::Resources::SetRoot(SALON_ASSETS_DIR);
    const engine::TextAsset* asset = engine::Resources::Load(SDKBundleSettings::ResourcePath);
    ASSERT_NE(asset, nullptr);
    const engine::JsonValue json = engine::JsonValue::Parse(asset->text, asset->path);
    // Looked up in the raw JSON rather than in the parsed settings, because a field left out of
    // the asset would silently take its default there. The list is kept by hand: a new field is
    // checked only once it is added here. consentRequired has a default but is not in the list.
    const char* fields[] = {"enableFPS",
                            "analyticsAndroidGameKey",
                            "analyticsAndroidSecretKey",
                            "analyticsIosGameKey",
                            "analyticsIosSecretKey",
                            "socialAppId",
                            "clientToken",
                            "enableOpenIntervalTime",
                            "firstOpenInterstitialIntervalTime",
                            "OpenInterstitialIntervalTime",
                            "interstitialIntervalTime",
                            "mediationSdkKey",
                            "enableMediationAdReview",
                            "enableDevMode",
                            "enableBanner",
                            "enableIOSBanner",
                            "androidAdsAppID",
                            "androidRewardAdUnitID",
                            "androidInterstitialAdUnitID",
                            "androidBannerAdUnitID",
                            "iOSAdsAppID",
                            "iOSRewardAdUnitID",
                            "iOSInterstitialAdUnitID",
                            "iOSBannerAdUnitID",
                            "bannerBGColor",
                            "AttributionAPIkey",
                            "AttributionSecretkey",
                            "EditorIdfa"};
    for (const char* field : fields) EXPECT_NE(json.Find(field), nullptr) << field;
    // Goes through the real loading path as well, so the shipped asset must also pass the field
    // checks.
    const auto settings = SDKBundleSettings::Load();
    ASSERT_NE(settings, nullptr);
    // Deployment secrets are supplied with a release, never committed.
    EXPECT_EQ(settings->mediationSdkKey, "");
    EXPECT_EQ(settings->AttributionAPIkey, "");
    EXPECT_EQ(settings->AttributionSecretkey, "");
    EXPECT_FALSE(settings->androidRewardAdUnitID.empty());
}

TEST(SDKBundleSettingsTest, ValuesAreReadAndBadOnesNamed) {
    const SDKBundleSettings s = ParseText(
        R"({"enableFPS": true, "interstitialIntervalTime": 4.5, "socialAppId": "app",
            "bannerBGColor": "#FF000080", "EditorIdfa": "idfa"})");
    EXPECT_TRUE(s.enableFPS);
    EXPECT_FLOAT_EQ(s.interstitialIntervalTime, 4.5f);
    EXPECT_EQ(s.socialAppId, "app");
    EXPECT_FLOAT_EQ(s.bannerBGColor.r, 1.f);
    // The colour is written as red, green, blue, alpha. Alpha 80 in hex is 128 of 255, about
    // 0.502, hence the tolerance.
    EXPECT_NEAR(s.bannerBGColor.a, 0.5f, 0.01f);
    // The field is optional: absent and present are different states, as the defaults test shows.
    EXPECT_EQ(s.EditorIdfa.value_or(""), "idfa");

    // In turn: an unknown key that differs only in letter case, a number for a switch, a text for
    // a number, a colour given as an array, and a number for a text. No conversion is attempted,
    // not even from "10" to 10. The expected names include their JSON quotes, so the message must
    // quote the key as written.
    const struct {
        const char* text;
        const char* named;
    } bad[] = {
        {R"({"enableFps": true})", "\"enableFps\""},
        {R"({"enableFPS": 1})", "\"enableFPS\": expected true or false"},
        {R"({"interstitialIntervalTime": "10"})", "\"interstitialIntervalTime\""},
        {R"({"bannerBGColor": [1, 1]})", "\"bannerBGColor\""},
        {R"({"mediationSdkKey": 5})", "\"mediationSdkKey\": expected a text"},
    };
    for (const auto& c : bad) {
        try {
            ParseText(c.text);
            // Reached only when the parse returned without throwing.
            ADD_FAILURE() << c.text;
        } catch (const SDKBundleSettingsError& error) {
            // The asset name comes from ParseText's second argument.
            EXPECT_NE(std::string(error.what()).find("SDKBundle/Settings.json"), std::string::npos);
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
    }
}

}  // namespace
