/*
 * Turns text into ad network settings through one table, kEntries, which ties each key to its
 * check and its setter. Both Apply overloads, one for a comma-separated list and one for a JSON
 * object, reduce each item to a key and a text and hand them to Set. Set checks the value and then
 * stores it. A bad item throws std::invalid_argument, and the items before it stay applied.
 * ForThisRun stacks the sources, a later one overriding an earlier one.
 */
#include "sdk/ads/desktop_ad_settings.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/app/application.h"
#include "engine/app/command_line.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/json/json_value.h"

namespace Kivrano {
namespace {

enum class Kind { Share, Seconds, Flag, Money, Currency };

// The setter gets the checked number and the raw text; only the currency setter reads the text.
struct Entry {
    const char* key;
    Kind kind;
    void (*set)(DesktopAdSettings& settings, double number, std::string_view text);
};

// The row order is also the order of Keys() and of the known keys in the error for an unknown one.
const Entry kEntries[] = {
    {"fill", Kind::Share,
     [](DesktopAdSettings& s, double n, std::string_view) { s.fill = static_cast<float>(n); }},
    {"latency", Kind::Seconds,
     [](DesktopAdSettings& s, double n, std::string_view) { s.latency = static_cast<float>(n); }},
    {"fail-show", Kind::Share,
     [](DesktopAdSettings& s, double n, std::string_view) { s.failShow = static_cast<float>(n); }},
    {"countdown", Kind::Seconds,
     [](DesktopAdSettings& s, double n, std::string_view) { s.countdown = static_cast<float>(n); }},
    {"instant", Kind::Flag,
     [](DesktopAdSettings& s, double n, std::string_view) { s.instant = n != 0; }},
    {"auto-close", Kind::Flag,
     [](DesktopAdSettings& s, double n, std::string_view) { s.autoClose = n != 0; }},
    {"revenue-inter", Kind::Money,
     [](DesktopAdSettings& s, double n, std::string_view) { s.revenueInter = n; }},
    {"revenue-reward", Kind::Money,
     [](DesktopAdSettings& s, double n, std::string_view) { s.revenueReward = n; }},
    {"revenue-banner", Kind::Money,
     [](DesktopAdSettings& s, double n, std::string_view) { s.revenueBanner = n; }},
    {"currency", Kind::Currency,
     [](DesktopAdSettings& s, double, std::string_view t) { s.currency = std::string(t); }},
};

[[noreturn]] void Fail(const std::string& source, std::string_view key, const std::string& what) {
    throw std::invalid_argument(source + ": '" + std::string(key) + "' " + what);
}

double Number(std::string_view text, const std::string& source, std::string_view key) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so '1.5s' is refused. The finite check is needed because
    // from_chars also accepts 'inf' and 'nan'.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
        !std::isfinite(value))
        Fail(source, key, "must be a number, got '" + std::string(text) + "'");
    return value;
}

double Checked(const Entry& entry, std::string_view text, const std::string& source) {
    switch (entry.kind) {
        case Kind::Share: {
            const double n = Number(text, source, entry.key);
            if (n < 0 || n > 1) Fail(source, entry.key, "must be from 0 to 1");
            return n;
        }
        // Neither may be negative, but only seconds have an upper limit: 600 passes, 601 does not.
        case Kind::Seconds:
        case Kind::Money: {
            const double n = Number(text, source, entry.key);
            if (n < 0) Fail(source, entry.key, "must be 0 or more");
            if (entry.kind == Kind::Seconds && n > 600) Fail(source, entry.key, "is at most 600");
            return n;
        }
        // Other spellings such as 'TRUE' or 'yes' throw. Fail does not return, so control cannot
        // run on into the Currency case.
        case Kind::Flag:
            if (text == "1" || text == "true") return 1;
            if (text == "0" || text == "false") return 0;
            Fail(source, entry.key, "must be 0 or 1");
        // Only the form is checked: 'usd' and 'EURO' are refused, 'ABC' passes. The 0 returned is
        // a filler that the setter ignores.
        case Kind::Currency:
            if (text.size() != 3) Fail(source, entry.key, "must be a three-letter currency code");
            for (char c : text)
                if (c < 'A' || c > 'Z')
                    Fail(source, entry.key, "must be a three-letter currency code");
            return 0;
    }
    return 0;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

void DesktopAdSettings::Set(std::string_view key, std::string_view value,
                            const std::string& source) {
    for (const Entry& entry : kEntries) {
        if (key != entry.key) continue;
        // This throws before the setter runs, so a refused value leaves the old one in place.
        const double number = Checked(entry, value, source);
        entry.set(*this, number, value);
        return;
    }
    std::string known;
    for (const Entry& entry : kEntries)
        known += (known.empty() ? "" : ", ") + std::string(entry.key);
    Fail(source, key, "is not a setting of the ad network (known: " + known + ")");
}

// For 'fill=0.9, latency=2,' the first pass takes 'fill=0.9' and leaves ' latency=2,'; the second
// trims and sets the latency and leaves nothing, which ends the loop. A key given twice keeps its
// last value. A flag needs its value too: 'instant' alone throws.
void DesktopAdSettings::Apply(std::string_view list, const std::string& source) {
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view item = Trim(list.substr(0, comma));
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
        if (item.empty()) continue;
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos)
            throw std::invalid_argument(source + ": '" + std::string(item) + "' must be key=value");
        Set(Trim(item.substr(0, equals)), Trim(item.substr(equals + 1)), source);
    }
}

// Values go back to text so that JSON passes the same checks as the command line: true becomes
// '1', which the Flag check accepts. Null, arrays and nested objects throw.
void DesktopAdSettings::Apply(const engine::JsonValue& object, const std::string& source) {
    if (!object.IsObject()) throw std::invalid_argument(source + ": expected a JSON object");
    for (const auto& [key, value] : object.Members()) {
        std::string text;
        if (value.IsBool()) {
            text = value.AsBool() ? "1" : "0";
        } else if (value.IsInteger()) {
            text = std::to_string(value.AsInteger());
        } else if (value.IsNumber()) {
            text = std::to_string(value.AsNumber());
        } else if (value.IsString()) {
            text = value.AsString();
        } else {
            Fail(source, key, "must be a number, a flag or a text");
        }
        Set(key, text, source);
    }
}

std::vector<std::string> DesktopAdSettings::Keys() {
    std::vector<std::string> keys;
    for (const Entry& entry : kEntries) keys.emplace_back(entry.key);
    return keys;
}

DesktopAdSettings DesktopAdSettings::ForThisRun() {
    DesktopAdSettings settings;
    // Without the asset, the defaults of the struct stay.
    if (const engine::TextAsset* asset = engine::Resources::Load(AssetPath)) {
        const std::string source = std::string(AssetPath) + ".json";
        settings.Apply(engine::JsonValue::Parse(asset->text, source), source);
    }
    // Nobody watches a headless run, and the bot does not close ads.
    if (engine::Application::Headless()) settings.instant = true;
    if (engine::CommandLine::Current().autoplay) settings.autoClose = true;
    // Applied last so that the command line wins: 'instant=0' clears the flag even in a headless
    // run.
    settings.Apply(engine::CommandLine::Current().ads, "--ads");
    return settings;
}

}  // namespace Kivrano
