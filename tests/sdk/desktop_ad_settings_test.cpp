/*
 * Checks how the ad network's settings are read from a key=value list and from JSON, and how the
 * two combine for a run. Apply changes a settings object in place and throws std::invalid_argument
 * on a bad value, with a message that starts with the source name it was given. ForThisRun reads
 * the process-wide command line and resources, so the test that calls it has to put both back.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/app/command_line.h"
#include "engine/assets/resources.h"
#include "engine/json/json_value.h"
#include "sdk/ads/desktop_ad_settings.h"

using Kivrano::DesktopAdSettings;

TEST(DesktopAdSettingsTest, AListOfKeysChangesOnlyThoseSettings) {
    DesktopAdSettings settings;
    // The space after the first comma is deliberate input: blanks between entries must be
    // accepted.
    settings.Apply("fill=0.9, latency=0.25,fail-show=0.5,auto-close=1,currency=EUR", "--ads");
    EXPECT_FLOAT_EQ(settings.fill, 0.9f);
    EXPECT_FLOAT_EQ(settings.latency, 0.25f);
    EXPECT_FLOAT_EQ(settings.failShow, 0.5f);
    EXPECT_TRUE(settings.autoClose);
    EXPECT_EQ(settings.currency, "EUR");
    EXPECT_FLOAT_EQ(settings.countdown, DesktopAdSettings{}.countdown);
    EXPECT_DOUBLE_EQ(settings.revenueReward, DesktopAdSettings{}.revenueReward);
}

TEST(DesktopAdSettingsTest, BadValuesAreRefusedNamingTheSourceAndTheKey) {
    const struct {
        const char* list;
        const char* message;
    } cases[] = {
        {"fill=1.5", "--ads: 'fill' must be from 0 to 1"},
        {"fill=lots", "--ads: 'fill' must be a number, got 'lots'"},
        {"latency=-1", "--ads: 'latency' must be 0 or more"},
        {"instant=yes", "--ads: 'instant' must be 0 or 1"},
        {"currency=usd", "--ads: 'currency' must be a three-letter currency code"},
        {"fill", "--ads: 'fill' must be key=value"},
        {"speed=2", "--ads: 'speed' is not a setting of the ad network"},
    };
    for (const auto& c : cases) {
        DesktopAdSettings settings;
        try {
            settings.Apply(c.list, "--ads");
            ADD_FAILURE() << c.list << " was accepted";
        } catch (const std::invalid_argument& error) {
            // rfind with position 0 matches only at the start, so this is a prefix test and the
            // message may go on after the expected text.
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u)
                << c.list << ": " << error.what();
        }
    }
}

TEST(DesktopAdSettingsTest, TheShippedAssetUsesTheSameKeysAsTheCommandLine) {
    const engine::JsonValue shipped = engine::JsonValue::ReadFile(
        std::string(SALON_ASSETS_DIR) + "/SDKBundle/DesktopAdNetwork.json");
    DesktopAdSettings settings;
    settings.Apply(shipped, "DesktopAdNetwork.json");
    EXPECT_GT(settings.fill, 0.f);
    EXPECT_GT(settings.countdown, 0.f);

    const engine::JsonValue bad = engine::JsonValue::Parse(R"({"fill": "x"})", "test");
    EXPECT_THROW(settings.Apply(bad, "test.json"), std::invalid_argument);
}

TEST(DesktopAdSettingsTest, ARunTakesTheAssetThenItsOwnKindThenItsCommandLine) {
    // A copy, not a reference: the loop changes the shared command line, and later tests need the
    // old values back.
    const engine::CommandLine saved = engine::CommandLine::Current();
    engine::Resources::SetRoot(SALON_ASSETS_DIR);
    const struct {
        bool autoplay;
        const char* ads;
        bool autoClose;
        float fill;
    } cases[] = {
        {false, "", false, 0.9f},
        {true, "", true, 0.9f},
        {true, "auto-close=0,fill=0", false, 0.f},
    };
    // In the last case the asset gives fill 0.9, autoplay turns auto-close on, and the list then
    // sets them to 0 and off, so the later source wins.
    for (const auto& c : cases) {
        engine::CommandLine::Current().autoplay = c.autoplay;
        engine::CommandLine::Current().ads = c.ads;
        const DesktopAdSettings settings = DesktopAdSettings::ForThisRun();
        EXPECT_EQ(settings.autoClose, c.autoClose) << c.ads;
        EXPECT_FLOAT_EQ(settings.fill, c.fill) << c.ads;
        EXPECT_TRUE(settings.instant) << "a run without a window skips through its ads";
    }
    engine::CommandLine::Current() = saved;
    engine::Resources::UnloadAll();
}
