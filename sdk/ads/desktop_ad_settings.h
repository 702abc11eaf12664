#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class JsonValue;
}

namespace Kivrano {

// How the desktop ad network behaves: the shipped values come from the asset
// "SDKBundle/DesktopAdNetwork", a run may change them with `--ads key=value,...`.
// The keys are the same in both places.
struct DesktopAdSettings {
    static constexpr const char* AssetPath = "SDKBundle/DesktopAdNetwork";

    float fill = 1.f;             // share of loads answered with an ad, 0..1
    float latency = 1.5f;         // seconds from a load request to its answer
    float failShow = 0.f;         // share of shows that fail, 0..1
    float countdown = 5.f;        // seconds a full-screen ad runs before it is watched
    bool instant = false;         // no screen: every ad runs to its end at once (headless)
    bool autoClose = false;       // the ad closes by itself once its countdown has ended
    double revenueInter = 0.004;  // currency units per impression
    double revenueReward = 0.012;
    double revenueBanner = 0.0005;
    std::string currency = "USD";

    // One setting by its key; throws std::invalid_argument naming `source` and the key.
    void Set(std::string_view key, std::string_view value, const std::string& source);
    // "fill=0.9,latency=1.5,fail-show=0" over these settings.
    void Apply(std::string_view list, const std::string& source);
    // The members of a JSON object over these settings.
    void Apply(const engine::JsonValue& object, const std::string& source);
    static std::vector<std::string> Keys();

    // The shipped asset (when there is one), instant when headless, closing by itself for the
    // bot, then the run's `--ads`.
    static DesktopAdSettings ForThisRun();
};

}  // namespace Kivrano
