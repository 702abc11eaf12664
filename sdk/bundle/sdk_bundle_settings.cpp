/*
 * Turns the JSON object of a settings asset into an SDKBundleSettings. Load finds the asset and
 * parses its text; Parse looks each key up in the table built by Fields and lets Reader check the
 * value's type and write it through the matched pointer. A key left out keeps its default. The
 * first bad key or value throws, so a caller never receives half-read settings.
 */
#include "sdk/bundle/sdk_bundle_settings.h"

#include <variant>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/json/json_parse_error.h"
#include "engine/json/json_value.h"

namespace Kivrano {
namespace {

using FieldTarget =
    std::variant<bool*, float*, std::string*, engine::Color*, std::optional<std::string>*>;

// One JSON key tied to the member it fills; the pointer's type also picks the check the value must
// pass.
struct Field {
    const char* name;
    FieldTarget target;
};

// The pointers go into s, so the list is usable only while that object lives and stays in place.
// Keys match exactly, capitals included, and a member not listed here cannot be set from an asset.
std::vector<Field> Fields(SDKBundleSettings& s) {
    return {
        {"enableFPS", &s.enableFPS},
        {"analyticsAndroidGameKey", &s.analyticsAndroidGameKey},
        {"analyticsAndroidSecretKey", &s.analyticsAndroidSecretKey},
        {"analyticsIosGameKey", &s.analyticsIosGameKey},
        {"analyticsIosSecretKey", &s.analyticsIosSecretKey},
        {"socialAppId", &s.socialAppId},
        {"clientToken", &s.clientToken},
        {"enableOpenIntervalTime", &s.enableOpenIntervalTime},
        {"firstOpenInterstitialIntervalTime", &s.firstOpenInterstitialIntervalTime},
        {"OpenInterstitialIntervalTime", &s.OpenInterstitialIntervalTime},
        {"interstitialIntervalTime", &s.interstitialIntervalTime},
        {"mediationSdkKey", &s.mediationSdkKey},
        {"enableMediationAdReview", &s.enableMediationAdReview},
        {"enableDevMode", &s.enableDevMode},
        {"enableBanner", &s.enableBanner},
        {"enableIOSBanner", &s.enableIOSBanner},
        {"androidAdsAppID", &s.androidAdsAppID},
        {"androidRewardAdUnitID", &s.androidRewardAdUnitID},
        {"androidInterstitialAdUnitID", &s.androidInterstitialAdUnitID},
        {"androidBannerAdUnitID", &s.androidBannerAdUnitID},
        {"iOSAdsAppID", &s.iOSAdsAppID},
        {"iOSRewardAdUnitID", &s.iOSRewardAdUnitID},
        {"iOSInterstitialAdUnitID", &s.iOSInterstitialAdUnitID},
        {"iOSBannerAdUnitID", &s.iOSBannerAdUnitID},
        {"bannerBGColor", &s.bannerBGColor},
        {"AttributionAPIkey", &s.AttributionAPIkey},
        {"AttributionSecretkey", &s.AttributionSecretkey},
        {"EditorIdfa", &s.EditorIdfa},
        {"consentRequired", &s.consentRequired},
    };
}

// For a text under enableFPS in a.json the message reads a.json: "enableFPS": expected true or
// false.
[[noreturn]] void Fail(const std::string& file, const std::string& key, const char* expected) {
    throw SDKBundleSettingsError(file + ": \"" + key + "\": expected " + expected);
}

// Visitor with one overload for each FieldTarget alternative; a new alternative without one does
// not compile. It holds references, so it is made for a single visit and not kept.
struct Reader {
    const engine::JsonValue& value;
    const std::string& file;
    const std::string& key;

    void operator()(bool* target) const {
        if (!value.IsBool()) Fail(file, key, "true or false");
        *target = value.AsBool();
    }
    void operator()(float* target) const {
        if (!value.IsNumber()) Fail(file, key, "a number of seconds");
        *target = static_cast<float>(value.AsNumber());
    }
    void operator()(std::string* target) const {
        if (!value.IsString()) Fail(file, key, "a text");
        *target = value.AsString();
    }
    void operator()(std::optional<std::string>* target) const {
        // Null is accepted here and clears the value; an empty text is stored and still counts as
        // present.
        if (value.IsNull()) {
            target->reset();
            return;
        }
        if (!value.IsString()) Fail(file, key, "a text or null");
        *target = value.AsString();
    }
    void operator()(engine::Color* target) const {
        if (value.IsString() && engine::Color::TryParseHtmlString(value.AsString(), *target))
            return;
        const auto& items = value.Items();
        if (!value.IsArray() || items.size() != 4) Fail(file, key, "[r, g, b, a] or \"#RRGGBBAA\"");
        // The four numbers are collected before the colour is assigned, so a bad third item leaves
        // the target as it was.
        float channels[4];
        for (std::size_t i = 0; i < 4; ++i) {
            if (!items[i].IsNumber()) Fail(file, key, "[r, g, b, a] of numbers");
            channels[i] = static_cast<float>(items[i].AsNumber());
        }
        *target = engine::Color(channels[0], channels[1], channels[2], channels[3]);
    }
};

}  // namespace

SDKBundleSettings SDKBundleSettings::Parse(const engine::JsonValue& json, const std::string& file) {
    if (!json.IsObject()) Fail(file, "/", "an object of settings");
    SDKBundleSettings settings;
    const std::vector<Field> fields = Fields(settings);
    for (const auto& [key, value] : json.Members()) {
        const Field* field = nullptr;
        for (const Field& candidate : fields)
            if (key == candidate.name) field = &candidate;
        // Without this a misspelt key would silently leave its default in force.
        if (field == nullptr) Fail(file, key, "one of the SDK settings (unknown key)");
        std::visit(Reader{value, file, key}, field->target);
    }
    return settings;
}

std::unique_ptr<SDKBundleSettings> SDKBundleSettings::Load(std::string_view path) {
    const engine::TextAsset* asset = engine::Resources::Load(path);
    if (asset == nullptr) return nullptr;
    // Errors thrown by Parse itself pass through unchanged; JSON parse errors are rewrapped, so
    // callers handle one exception type for a malformed asset.
    try {
        return std::make_unique<SDKBundleSettings>(
            Parse(engine::JsonValue::Parse(asset->text, asset->path), asset->path));
    } catch (const engine::JsonParseError& error) { throw SDKBundleSettingsError(error.what()); }
}

}  // namespace Kivrano
